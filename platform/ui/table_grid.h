// A grid bound to no table: its cells come from the form's callbacks. A heading row and a
// heading column stay in place while the rest scrolls; columns may be hidden; cells are read
// only, or edited in a short field whose typed characters the form may replace or refuse
// (a refusal beeps). Row and column numbers count the headings: the first body cell is (1, 1)
// when both headings are locked. Tab goes along a row's cells; Ctrl+Tab and Ctrl+Shift+Tab leave
// the grid for the next and previous control.
#pragma once

#include <QColor>
#include <QTableView>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/host/host.h"

class QMenu;

namespace zuriplan {

struct TableCellAttributes {
  QColor Background{};  // invalid: the grid's own
  QColor Text{};
  bool Bold = false;
  Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

struct TableCell {
  int Row = 0;
  int Column = 0;
  bool operator==(const TableCell&) const = default;
};

class TableGrid : public QTableView {
  Q_OBJECT

 public:
  TableGrid(Host& host, QWidget* parent = nullptr);

  // Counts with the headings; a locked heading row (column) is row (column) 0.
  void SetCounts(int rows, int columns);
  int RowCount() const { return rows_; }
  int ColumnCount() const { return columns_; }
  void SetLockedHeadings(bool row, bool column);
  void SetColumnWidthAt(int column, int width);
  void SetColumnHiddenAt(int column, bool hidden);
  bool IsColumnHiddenAt(int column) const;
  // Editing: a column's cells are read only (shown up to length characters; 0 for all) or a
  // field of up to 2 characters; a field of one character is overwritten by each key.
  void SetReadOnlyColumn(int column, int length);
  void SetFieldColumn(int column, int maxLength);
  void SetResizable(bool resizable);
  void SetScrollBars(bool shown);
  void SetDragCursor(bool dragging);
  void SetPopupMenu(QMenu* menu);
  // Tells the grid that the form's data changed: the cells are read again.
  void Refresh();
  // An open cell editor hands its text to the form (OnEditDone) and closes, as leaving the cell
  // does; nothing without one.
  void CommitEdit();

  // The grid cell of a body cell of the view; (-1, -1) for none.
  TableCell CellOf(const QModelIndex& index) const;
  TableCell ActiveCell() const;
  void SetActiveCell(int row, int column);
  // The cell under a point of the grid widget; none outside the cells.
  std::optional<TableCell> CellAt(const QPoint& point) const;

  // What a cell shows and how; for a grid cell of the headings too.
  QString CellText(int row, int column) const;
  TableCellAttributes CellAttributesAt(int row, int column) const;

  // --- Handlers of the form.
  std::function<QString(int row, int column)> CellData;
  std::function<TableCellAttributes(int row, int column)> CellAttributes;
  // A character typed into a field: may replace it; false refuses it (with a beep).
  std::function<bool(int row, int column, QChar& key)> OnEditorKey;
  // The field's text as it would be with the character: false refuses it (with a beep).
  std::function<bool(int row, int column, const QString& text)> ValidateEdit;
  std::function<void(const QString& text)> OnEditorTextChanged;
  std::function<void(int row, int column, const QString& text)> OnEditDone;
  std::function<void(int row, int column)> OnActiveCellChanged;
  std::function<void(std::optional<TableCell> cell, Qt::MouseButton button,
                     Qt::KeyboardModifiers modifiers)>
      OnMousePress;
  std::function<void(std::optional<TableCell> cell, Qt::MouseButton button)> OnMouseRelease;
  std::function<void(std::optional<TableCell> cell)> OnDoubleClick;

  // A column's field length; 0 for a read-only column.
  int FieldLength(int column) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  friend class TableGridModel;
  int BodyRow(int row) const { return row - (lockedRow_ ? 1 : 0); }
  int BodyColumn(int column) const { return column - (lockedColumn_ ? 1 : 0); }
  int GridRow(int bodyRow) const { return bodyRow + (lockedRow_ ? 1 : 0); }
  int GridColumn(int bodyColumn) const { return bodyColumn + (lockedColumn_ ? 1 : 0); }
  void Reset();
  bool FilterEditorKey(QObject* editor, QKeyEvent* event);

  Host& host_;
  class TableGridModel* model_;
  int rows_ = 0;
  int columns_ = 0;
  bool lockedRow_ = true;
  bool lockedColumn_ = true;
  std::vector<int> fieldLengths_;  // per grid column: 0 read only, else the field's length
  std::vector<int> readLengths_;   // per grid column: 0 all
  bool settingBack_ = false;
  bool replayingKey_ = false;
  QMenu* popup_ = nullptr;
};

}  // namespace zuriplan
