/*
 * Paints a SessionDistribution as cells over a mid-colour fill, so the 2-pixel gaps between cells
 * show as grid lines. Clicks are turned into cell coordinates for OnSelectCell. Row 0 takes the
 * height given with the distribution, and the other rows take the cell height.
 */
#include "solution/distribution_grid.h"

#include <QMouseEvent>
#include <QPainter>

#include "frames/distribution_cell_painter.h"

namespace zuriplan {
namespace {
constexpr int kLine = 2;
}

DistributionGrid::DistributionGrid(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

void DistributionGrid::SetDistribution(SessionDistribution distribution, int firstRowHeight) {
  distribution_ = std::move(distribution);
  firstRowHeight_ = firstRowHeight;
  updateGeometry();
  update();
}

int DistributionGrid::RowTop(int row) const {
  // With firstRowHeight 9 and cells 9 high, row 2 starts at 9 + 2 + 1 * 11 = 22.
  return row == 0 ? 0 : firstRowHeight_ + kLine + (row - 1) * (cellHeight_ + kLine);
}

QSize DistributionGrid::sizeHint() const {
  const int rows = std::max(distribution_.Rows, 1);
  // At least one column and one row are assumed, so an empty distribution still gets a size. The
  // height is the top of the row after the last.
  return {std::max(distribution_.Columns, 1) * (cellWidth_ + kLine), RowTop(rows)};
}

void DistributionGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(QRect(QPoint(0, 0), sizeHint()),
                   palette().color(QPalette::Mid));  // the grid lines
  const SessionDistribution& d = distribution_;
  for (int row = 0; row < d.Rows; ++row)
    for (int column = 0; column < d.Columns; ++column) {
      const DistributionCell& cell = d.At(row, column);
      const QRect area(column * (cellWidth_ + kLine), RowTop(row),
                       cellWidth_ + (cell.Widened ? kLine : 0), RowHeight(row));
      PaintDistributionCell(painter, area, cell, showSubjects_);
    }
}

bool DistributionGrid::CellAt(QPoint position, int& row, int& column) const {
  // A click on a grid line falls to the cell on its left.
  column = position.x() / (cellWidth_ + kLine);
  // A y below every row leaves row equal to Rows, so the function returns false.
  for (row = 0; row < distribution_.Rows; ++row)
    if (position.y() < RowTop(row + 1)) break;
  return column >= 0 && column < distribution_.Columns && row < distribution_.Rows;
}

void DistributionGrid::mousePressEvent(QMouseEvent* event) {
  int row = 0, column = 0;
  if (CellAt(event->position().toPoint(), row, column) && OnSelectCell) OnSelectCell(row, column);
}

void DistributionGrid::mouseDoubleClickEvent(QMouseEvent*) {
  if (OnDoubleClick) OnDoubleClick();
}

}  // namespace zuriplan
