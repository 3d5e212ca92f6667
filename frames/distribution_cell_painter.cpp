/*
 * Paints one DGConex cell with Qt, converting the cell's Windows-style colours and its
 * Windows-1252 text into what QPainter takes.
 */
#include "frames/distribution_cell_painter.h"

#include <QPainter>

#include "platform/text/cp1252.h"
#include "platform/ui/windows_colour.h"

namespace zuriplan {

void PaintDistributionCell(QPainter& painter, const QRect& area, const DistributionCell& cell,
                           bool withText) {
  painter.fillRect(area, WindowsColour(static_cast<uint32_t>(cell.Fill)));
  // The fill is always drawn; the text is skipped when it is not wanted or is empty.
  if (!withText || cell.Text.empty()) return;
  painter.setPen(WindowsColour(static_cast<uint32_t>(cell.TextColour)));
  // QString::fromStdString reads UTF-8, hence the conversion from Windows-1252 first.
  painter.drawText(area.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(Cp1252ToUtf8(cell.Text)));
}

}  // namespace zuriplan
