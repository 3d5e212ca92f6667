/*
 * Keeps one width per column and one height per row, index 0 being the fixed column and row, and
 * derives every position from their running sums, so content edges, scroll ranges and hit tests
 * all follow any size change at once. Each setter resizes or refills these vectors, then holds the
 * current cell inside the grid, refreshes the scroll bars and repaints. Painting, hit testing and
 * scrolling the current cell into view all go through CellRect, which shifts only non-fixed cells
 * by the scroll values. A left press near a fixed line starts a drag that mouse moves turn into
 * size changes until release.
 */
#include "platform/ui/draw_grid.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <numeric>

namespace zuriplan {
namespace {

// Width and height of every new column and row, including the two of each that the constructor
// creates.
constexpr int kDefaultSize = 64;
constexpr int kLineGrip = 3;  // pixels either side of a line that start resizing
constexpr int kMinimumSize = 4;
const QColor kGridLine(128, 128, 128);

}  // namespace

// Starts with two columns and two rows, the fixed one plus one data cell each, so the initial
// current cell {1, 1} exists.
DrawGrid::DrawGrid(QWidget* parent)
    : QAbstractScrollArea(parent),
      widths_(2, kDefaultSize),
      heights_(2, kDefaultSize),
      background_(Qt::white) {
  setFocusPolicy(Qt::StrongFocus);
  // Tracking lets mouseMoveEvent change the cursor over the fixed lines while no button is held.
  viewport()->setMouseTracking(true);
  UpdateScrollBars();
}

void DrawGrid::SetColumnCount(int count) {
  // At least the fixed column remains; new columns get kDefaultSize, and SetCurrent pulls the
  // current cell back inside when columns were removed.
  widths_.resize(std::max(count, 1), kDefaultSize);
  SetCurrent(current_);
  UpdateScrollBars();
  viewport()->update();
}

void DrawGrid::SetRowCount(int count) {
  heights_.resize(std::max(count, 1), kDefaultSize);
  SetCurrent(current_);
  UpdateScrollBars();
  viewport()->update();
}

void DrawGrid::SetColumnWidth(int column, int width) {
  if (column < 0 || column >= ColumnCount()) return;
  widths_[column] = std::max(width, 0);
  UpdateScrollBars();
  viewport()->update();
}

void DrawGrid::SetRowHeight(int row, int height) {
  if (row < 0 || row >= RowCount()) return;
  heights_[row] = std::max(height, 0);
  UpdateScrollBars();
  viewport()->update();
}

void DrawGrid::SetDataColumnWidths(int width) {
  std::fill(widths_.begin() + 1, widths_.end(), std::max(width, 0));
  UpdateScrollBars();
  viewport()->update();
}

void DrawGrid::SetDataRowHeights(int height) {
  std::fill(heights_.begin() + 1, heights_.end(), std::max(height, 0));
  UpdateScrollBars();
  viewport()->update();
}

void DrawGrid::SetBackground(const QColor& colour) {
  background_ = colour;
  viewport()->update();
}

void DrawGrid::SetCurrent(GridCell cell) {
  // With only the fixed column left, min(1, 0) makes the range 0..0, so the cell falls on column 0
  // instead of past the end; otherwise it is held to 1..count-1, e.g. column 9 of a 5-column grid
  // becomes 4.
  cell.Column = std::clamp(cell.Column, std::min(1, ColumnCount() - 1), ColumnCount() - 1);
  cell.Row = std::clamp(cell.Row, std::min(1, RowCount() - 1), RowCount() - 1);
  if (cell == current_) return;
  // The old cell is repainted where it stands before the move, the new one after ScrollIntoView
  // may have scrolled it.
  viewport()->update(CellRect(current_));
  current_ = cell;
  ScrollIntoView(cell);
  viewport()->update(CellRect(current_));
}

// Sums the widths before the column, so column 0 starts at 0 and ColumnLeft(ColumnCount()) is the
// content width; widths 50, 64, 64 give column 2 a left of 114.
int DrawGrid::ColumnLeft(int column) const {
  return std::accumulate(widths_.begin(), widths_.begin() + column, 0);
}

int DrawGrid::RowTop(int row) const {
  return std::accumulate(heights_.begin(), heights_.begin() + row, 0);
}

int DrawGrid::ContentWidth() const { return ColumnLeft(ColumnCount()); }
int DrawGrid::ContentHeight() const { return RowTop(RowCount()); }

// A fixed index ignores the scroll bar of its own axis, so the fixed row stays at the top while
// its cells still scroll sideways; an out-of-range cell gives an empty rectangle.
QRect DrawGrid::CellRect(GridCell cell) const {
  if (cell.Column < 0 || cell.Column >= ColumnCount() || cell.Row < 0 || cell.Row >= RowCount())
    return {};
  const int x = ColumnLeft(cell.Column) - (cell.Column > 0 ? horizontalScrollBar()->value() : 0);
  const int y = RowTop(cell.Row) - (cell.Row > 0 ? verticalScrollBar()->value() : 0);
  return {x, y, widths_[cell.Column], heights_[cell.Row]};
}

std::optional<GridCell> DrawGrid::CellAt(QPoint position) const {
  // Positions inside the fixed size map to index 0 unscrolled; beyond it the scroll is added and
  // sizes summed until an edge passes. Widths 50, 64, 64 with scroll 30: x 60 becomes 90, column 1
  // (50..114). Landing in index 0 after scrolling, or past the last edge, gives -1.
  const auto find = [](int at, int fixed, int scroll, const std::vector<int>& sizes) -> int {
    if (at < 0) return -1;
    if (at < fixed) return 0;
    int edge = 0;
    at += scroll;
    for (int i = 0; i < static_cast<int>(sizes.size()); ++i) {
      edge += sizes[i];
      if (at < edge) return i == 0 ? -1 : i;
    }
    return -1;
  };
  const int column = find(position.x(), widths_[0], horizontalScrollBar()->value(), widths_);
  const int row = find(position.y(), heights_[0], verticalScrollBar()->value(), heights_);
  if (column < 0 || row < 0) return std::nullopt;
  return GridCell{column, row};
}

bool DrawGrid::IsCut(GridCell cell) const {
  // An empty rectangle (out of range or zero size), or one not wholly in the viewport, counts as
  // cut.
  const QRect rect = CellRect(cell);
  const QRect visible = viewport()->rect();
  if (rect.isEmpty() || !visible.contains(rect)) return true;
  // A scrolled cell under the fixed row or column is cut too.
  return (cell.Column > 0 && rect.left() < widths_[0]) ||
         (cell.Row > 0 && rect.top() < heights_[0]);
}

// Ranges let the last column and row end at the viewport's far edge; a page is the viewport less
// the fixed size, a step the first data column's width or half the first data row's height, 20
// with no data.
void DrawGrid::UpdateScrollBars() {
  const QSize view = viewport()->size();
  horizontalScrollBar()->setRange(0, std::max(0, ContentWidth() - view.width()));
  horizontalScrollBar()->setPageStep(std::max(1, view.width() - widths_[0]));
  horizontalScrollBar()->setSingleStep(widths_.size() > 1 ? std::max(1, widths_[1]) : 20);
  verticalScrollBar()->setRange(0, std::max(0, ContentHeight() - view.height()));
  verticalScrollBar()->setPageStep(std::max(1, view.height() - heights_[0]));
  verticalScrollBar()->setSingleStep(heights_.size() > 1 ? std::max(1, heights_[1] / 2) : 20);
}

void DrawGrid::ScrollIntoView(GridCell cell) {
  const QSize view = viewport()->size();
  // A start hidden under the fixed column or row is scrolled to meet the fixed edge, else an end
  // past the far edge is scrolled to meet it, so a cell wider than the view shows its end. Fixed
  // 50, left 114, scroll 100: 14 < 50, value becomes 64.
  const auto bring = [](QScrollBar* bar, int start, int size, int fixed, int visible) {
    if (start - bar->value() < fixed)
      bar->setValue(start - fixed);
    else if (start + size - bar->value() > visible)
      bar->setValue(start + size - visible);
  };
  // Fixed cells never scroll, so a fixed column or row leaves that axis alone.
  if (cell.Column > 0)
    bring(horizontalScrollBar(), ColumnLeft(cell.Column), widths_[cell.Column], widths_[0],
          view.width());
  if (cell.Row > 0)
    bring(verticalScrollBar(), RowTop(cell.Row), heights_[cell.Row], heights_[0], view.height());
}

// Scroll ranges depend on the viewport size, so they are recomputed after the base class has
// resized it.
void DrawGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

void DrawGrid::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), background_);
  // The background is filled before OnPaintBegin, and all cells come after it.
  if (OnPaintBegin) OnPaintBegin();
  const QRect visible = viewport()->rect();
  // Scrolled cells first, then the fixed row and column over them, the corner last.
  const auto paintCell = [&](int column, int row, const QRect& clip) {
    const QRect rect = CellRect({column, row});
    if (!rect.intersects(clip)) return;
    painter.save();
    painter.setClipRect(rect.intersected(clip));
    painter.setPen(kGridLine);
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    // The cell paints after its own lines and after those of the cells above and to its left,
    // and may paint over them: a cell that continues its neighbour then joins it.
    painter.setClipRect(rect.adjusted(-1, -1, 0, 0).intersected(clip));
    if (OnDrawCell) OnDrawCell(painter, {column, row}, rect.adjusted(0, 0, -1, -1));
    painter.restore();
  };
  // The scrolled cells' band begins after the fixed column's width and the fixed row's height.
  const QRect scrolled(widths_[0], heights_[0], visible.width(), visible.height());
  for (int row = 1; row < RowCount(); ++row)
    for (int column = 1; column < ColumnCount(); ++column) paintCell(column, row, scrolled);
  // The fixed row clips to the band beside the fixed column and the fixed column to the band below
  // the fixed row, leaving the corner to cell (0, 0).
  for (int column = 1; column < ColumnCount(); ++column)
    paintCell(column, 0, QRect(widths_[0], 0, visible.width(), heights_[0]));
  for (int row = 1; row < RowCount(); ++row)
    paintCell(0, row, QRect(0, heights_[0], widths_[0], visible.height()));
  paintCell(0, 0, visible);
}

void DrawGrid::keyPressEvent(QKeyEvent* event) {
  // A false answer stops the key here: the grid neither moves nor passes it to the base class.
  if (OnKeyDown && !OnKeyDown(event->key())) return;
  GridCell to = current_;
  // A page is the number of rows of the first data row's height that fit below the fixed row:
  // viewport 300, fixed row 20, rows 64 give 4.
  const int page = std::max(
      1, (viewport()->height() - heights_[0]) / std::max(1, RowCount() > 1 ? heights_[1] : 1));
  switch (event->key()) {
    case Qt::Key_Left:
      --to.Column;
      break;
    case Qt::Key_Right:
      ++to.Column;
      break;
    case Qt::Key_Up:
      --to.Row;
      break;
    case Qt::Key_Down:
      ++to.Row;
      break;
    case Qt::Key_PageUp:
      to.Row -= page;
      break;
    case Qt::Key_PageDown:
      to.Row += page;
      break;
    case Qt::Key_Home:
      to.Column = 1;
      break;
    case Qt::Key_End:
      to.Column = ColumnCount() - 1;
      break;
    default:
      // Other keys go to the scroll area, which may scroll without moving the current cell.
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  // Keys never land on the fixed column or row; SetCurrent still holds the result within a grid
  // that has only fixed ones.
  to.Column = std::clamp(to.Column, 1, std::max(1, ColumnCount() - 1));
  to.Row = std::clamp(to.Row, 1, std::max(1, RowCount() - 1));
  // OnSelectCell is asked only for a real move and may refuse it.
  if (to != current_ && (!OnSelectCell || OnSelectCell(to))) SetCurrent(to);
}

std::optional<int> DrawGrid::ColumnLineAt(QPoint position) const {
  // Only positions within the fixed row's height count; each column's right edge, scrolled as
  // drawn, matches within kLineGrip either side, the first match winning.
  if (position.y() >= heights_[0]) return std::nullopt;
  for (int column = 0; column < ColumnCount(); ++column) {
    const int right = CellRect({column, 0}).right() + 1;
    if (std::abs(position.x() - right) <= kLineGrip) return column;
  }
  return std::nullopt;
}

std::optional<int> DrawGrid::RowLineAt(QPoint position) const {
  if (position.x() >= widths_[0]) return std::nullopt;
  for (int row = 0; row < RowCount(); ++row) {
    const int bottom = CellRect({0, row}).bottom() + 1;
    if (std::abs(position.y() - bottom) <= kLineGrip) return row;
  }
  return std::nullopt;
}

// Line drags come before selecting a cell and consume the press, so OnMouseDown is skipped for
// them; clicks on fixed cells select nothing but still reach OnMouseDown, as do other buttons.
void DrawGrid::mousePressEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    if (const auto column = ColumnLineAt(position)) {
      sizing_ = *column;
      sizingColumn_ = true;
      return;
    }
    if (const auto row = RowLineAt(position)) {
      sizing_ = *row;
      sizingColumn_ = false;
      return;
    }
    if (const auto cell = CellAt(position); cell && cell->Column > 0 && cell->Row > 0)
      SetCurrent(*cell);
  }
  if (OnMouseDown) OnMouseDown(event->button(), position);
}

void DrawGrid::mouseMoveEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  // During a drag the new size is the pointer's distance from the line's cell's left or top edge,
  // never below kMinimumSize; otherwise only the cursor changes.
  if (sizing_ >= 0) {
    if (sizingColumn_)
      SetColumnWidth(sizing_, std::max(kMinimumSize, position.x() - CellRect({sizing_, 0}).left()));
    else
      SetRowHeight(sizing_, std::max(kMinimumSize, position.y() - CellRect({0, sizing_}).top()));
    return;
  }
  const bool onLine = ColumnLineAt(position) || RowLineAt(position);
  // A column line wins over a row line where both match, as near the corner cell.
  viewport()->setCursor(ColumnLineAt(position) ? Qt::SplitHCursor
                        : onLine               ? Qt::SplitVCursor
                                               : Qt::ArrowCursor);
}

// Releasing any button after a drag ends it without calling OnMouseUp.
void DrawGrid::mouseReleaseEvent(QMouseEvent* event) {
  const bool sized = sizing_ >= 0;
  sizing_ = -1;
  if (!sized && OnMouseUp) OnMouseUp(event->button(), event->position().toPoint());
}

void DrawGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  if (OnDoubleClick) OnDoubleClick(event->position().toPoint());
}

void DrawGrid::keyReleaseEvent(QKeyEvent* event) {
  // Auto-repeated releases are skipped, so OnKeyUp is heard once per key held down.
  if (OnKeyUp && !event->isAutoRepeat()) OnKeyUp(event->key());
  QAbstractScrollArea::keyReleaseEvent(event);
}

void DrawGrid::contextMenuEvent(QContextMenuEvent* event) {
  // Without a handler the base class gets the event as usual.
  if (!OnContextMenu) {
    QAbstractScrollArea::contextMenuEvent(event);
    return;
  }
  QPoint position = event->pos();
  // A keyboard request places the pop-up at the centre of the current cell's visible part, or at
  // the viewport's corner when that cell is out of view.
  if (event->reason() != QContextMenuEvent::Mouse) {
    const QRect cell = CellRect(current_).intersected(viewport()->rect());
    position = cell.isEmpty() ? QPoint(0, 0) : cell.center();
  }
  OnContextMenu(position);
  // Accepting keeps the event from travelling on to the parent widgets.
  event->accept();
}

}  // namespace zuriplan
