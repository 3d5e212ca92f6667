// Draws a cell's paint plan with a Qt painter, in the plan's order.
#pragma once

#include <QFont>
#include <QPoint>
#include <array>

#include "model/settings.h"
#include "solution/paint_plan.h"

class QPainter;

namespace zuriplan {

// fonts: the ten item fonts, then the font of the other texts. offset moves the plan's
// coordinates onto the painter's.
void DrawPaintPlan(QPainter& painter, const PaintPlan& plan,
                   const std::array<QFont, kCellItemSlots + 1>& fonts, QPoint offset);

}  // namespace zuriplan
