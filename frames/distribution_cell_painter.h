// One cell of a distribution grid DGConex, painted alike by the connection panel, the session
// editor and the session information panel.
#pragma once

#include "frames/connection_distribution.h"

class QPainter;
class QRect;

namespace zuriplan {

// Fills the cell's area (already widened over the line to its right when the cell goes on) and,
// with `withText`, writes its text one pixel from the left edge in the cell's text colour.
void PaintDistributionCell(QPainter& painter, const QRect& area, const DistributionCell& cell,
                           bool withText);

}  // namespace zuriplan
