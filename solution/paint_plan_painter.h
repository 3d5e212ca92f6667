// Draws a cell's paint plan with a Qt painter, in the plan's order; a timetable grid's shape, and
// its cells through their plans.
#pragma once

#include <QFont>
#include <QPoint>
#include <array>

#include "model/settings.h"
#include "solution/paint_plan.h"
#include "solution/timetable_painting.h"

class QPainter;
class QRect;

namespace zuriplan {

class DrawGrid;

// fonts: the ten item fonts, then the font of the other texts. offset moves the plan's
// coordinates onto the painter's.
void DrawPaintPlan(QPainter& painter, const PaintPlan& plan,
                   const std::array<QFont, kCellItemSlots + 1>& fonts, QPoint offset);

// Gives the grid the columns, rows and sizes of the geometry.
void ShapeTimetableGrid(DrawGrid& grid, const GridGeometry& geometry);

// Paints the cell (column, row) of the view's grid at rect, the cell inside its grid lines; plan
// is scratch space kept between cells.
void DrawTimetableCell(QPainter& painter, const TimetableView& view, int column, int row,
                       const QRect& rect, RowLetters& letters, PaintPlan& plan,
                       const std::array<QFont, kCellItemSlots + 1>& fonts);

}  // namespace zuriplan
