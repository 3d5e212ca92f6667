// A grid whose cells its owner paints: one fixed row and one fixed column that stay in view while
// the rest scrolls, column widths and row heights set by the owner or by dragging the lines in
// the fixed row and column, grid lines over the background, and a current cell that the arrow
// keys and clicks move. Sizes are device-independent pixels.
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace zuriplan {

// A cell of the grid: column and row, the fixed ones being 0.
struct GridCell {
  int Column = 0;
  int Row = 0;

  bool operator==(const GridCell&) const = default;
};

class DrawGrid : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit DrawGrid(QWidget* parent = nullptr);

  // Painting one cell: its rectangle in the viewport inside its grid lines, which lie along its
  // right and bottom edges. The painter clips to the rectangle and the grid lines around it; the
  // painting may cover those lines (a cell joined to its neighbour).
  std::function<void(QPainter& painter, GridCell cell, const QRect& rect)> OnDrawCell;
  // Called before the cells of a repaint are drawn.
  std::function<void()> OnPaintBegin;
  // Asked before a key moves the current cell: false keeps it where it is.
  std::function<bool(GridCell to)> OnSelectCell;
  // A mouse button pressed over the viewport, after a click on a cell made it current.
  std::function<void(Qt::MouseButton button, QPoint position)> OnMouseDown;
  // A key pressed, before the grid moves its current cell: false cancels the grid's own move.
  std::function<bool(int key)> OnKeyDown;
  // A key released, after the grid's move.
  std::function<void(int key)> OnKeyUp;
  // A mouse button released over the viewport (not after sizing a line).
  std::function<void(Qt::MouseButton button, QPoint position)> OnMouseUp;
  // The second press of a double click; it is no press of its own.
  std::function<void(QPoint position)> OnDoubleClick;
  // A pop-up asked for, with its place in the viewport: the pointer's for the mouse, the current
  // cell's for the keyboard, where the eyes are and the pointer may not be.
  std::function<void(QPoint position)> OnContextMenu;

  void SetColumnCount(int count);
  void SetRowCount(int count);
  int ColumnCount() const { return static_cast<int>(widths_.size()); }
  int RowCount() const { return static_cast<int>(heights_.size()); }
  void SetColumnWidth(int column, int width);
  void SetRowHeight(int row, int height);
  int ColumnWidth(int column) const { return widths_.at(column); }
  int RowHeight(int row) const { return heights_.at(row); }
  // Every column from 1 on, and every row from 1 on.
  void SetDataColumnWidths(int width);
  void SetDataRowHeights(int height);

  GridCell Current() const { return current_; }
  // Moves the current cell to a data cell and scrolls it into view; out-of-range values are
  // held to the grid.
  void SetCurrent(GridCell cell);

  // The cell under a viewport position, none outside the cells.
  std::optional<GridCell> CellAt(QPoint position) const;
  // The cell's rectangle in the viewport as it is scrolled now.
  QRect CellRect(GridCell cell) const;
  // Whether the visible area cuts the cell, or hides it entirely.
  bool IsCut(GridCell cell) const;

  void SetBackground(const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // The x of a column's left edge in content coordinates (before scrolling).
  int ColumnLeft(int column) const;
  int RowTop(int row) const;
  int ContentWidth() const;
  int ContentHeight() const;
  void UpdateScrollBars();
  void ScrollIntoView(GridCell cell);
  // A line of the fixed row or column near the position, for resizing: its column or row.
  std::optional<int> ColumnLineAt(QPoint position) const;
  std::optional<int> RowLineAt(QPoint position) const;

  std::vector<int> widths_;
  std::vector<int> heights_;
  GridCell current_{1, 1};
  QColor background_;
  // A line being dragged: the column or row it closes, and which of the two.
  int sizing_ = -1;
  bool sizingColumn_ = false;
};

}  // namespace zuriplan
