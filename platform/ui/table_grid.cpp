/*
 * Shows a grid whose cells come from the form's callbacks through a model that stores nothing. The
 * model counts only body cells and converts between view indexes and grid numbers with
 * BodyRow/GridRow and BodyColumn/GridColumn. The locked heading row and column are drawn as the
 * view's headers, so they stay put while the body scrolls. A delegate opens a short line edit for
 * each cell, and the grid filters its keys before the edit sees them. Committed text goes to
 * OnEditDone, and the cell reads it back. SetCounts or SetLockedHeadings must come before any
 * per-column setting, because Reset sizes the per-column vectors.
 */
#include "platform/ui/table_grid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include "platform/ui/leave_by_ctrl_tab.h"
#include "platform/ui/text_input_guard.h"
#include "platform/ui/text_limit.h"

namespace zuriplan {

// The body cells of the grid, and the headings as the view's headers, read from the form.
class TableGridModel : public QAbstractTableModel {
 public:
  explicit TableGridModel(TableGrid& grid) : QAbstractTableModel(&grid), grid_(grid) {}

  // A full reset makes the view drop its indexes and read the counts again; it is needed whenever
  // rows_, columns_ or the locked headings change, since the counts depend on them.
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  // Reports every body cell and both headers as changed without a reset, so the current cell and
  // the scroll position stay where they are; the max(…, 0) keeps the header range from going
  // negative on an empty grid.
  void Refresh() {
    if (rowCount() > 0 && columnCount() > 0)
      emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, std::max(columnCount() - 1, 0));
    emit headerDataChanged(Qt::Vertical, 0, std::max(rowCount() - 1, 0));
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    // Example: rows_ = 10 with a locked heading row gives 9 body rows; with rows_ = 0 the -1
    // becomes 0.
    return parent.isValid() ? 0 : std::max(grid_.BodyRow(grid_.rows_), 0);
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : std::max(grid_.BodyColumn(grid_.columns_), 0);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    return Cell(grid_.GridRow(index.row()), grid_.GridColumn(index.column()), role);
  }
  // A horizontal section s shows the heading row's cell (0, GridColumn(s)); with no locked heading
  // the header is hidden by Reset and gets nothing.
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Horizontal) {
      if (!grid_.lockedRow_) return {};
      return Cell(0, grid_.GridColumn(section), role);
    }
    if (!grid_.lockedColumn_) return {};
    return Cell(grid_.GridRow(section), 0, role);
  }
  // Only columns with a positive field length open an editor; read-only cells can still become
  // current.
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (grid_.FieldLength(grid_.GridColumn(index.column())) > 0) flags |= Qt::ItemIsEditable;
    return flags;
  }
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (role != Qt::EditRole || !index.isValid()) return false;
    // The grid keeps no data: the form stores the text and the cell reads it back.
    if (grid_.OnEditDone)
      grid_.OnEditDone(grid_.GridRow(index.row()), grid_.GridColumn(index.column()),
                       value.toString());
    // The whole edited row is read again from the form, not just the one cell.
    const int row = index.row();
    emit dataChanged(this->index(row, 0), this->index(row, columnCount() - 1));
    return true;
  }

 private:
  // Takes grid numbers, so the body and the headers share it; an invalid colour returns nothing
  // and leaves the view's own palette in force.
  QVariant Cell(int row, int column, int role) const {
    switch (role) {
      case Qt::DisplayRole:
      case Qt::EditRole:
        return grid_.CellText(row, column);
      case Qt::BackgroundRole: {
        const QColor colour = grid_.CellAttributesAt(row, column).Background;
        return colour.isValid() ? QVariant(colour) : QVariant();
      }
      case Qt::ForegroundRole: {
        const QColor colour = grid_.CellAttributesAt(row, column).Text;
        return colour.isValid() ? QVariant(colour) : QVariant();
      }
      case Qt::FontRole: {
        if (!grid_.CellAttributesAt(row, column).Bold) return {};
        QFont font = grid_.font();
        font.setBold(true);
        return font;
      }
      case Qt::TextAlignmentRole:
        return static_cast<int>(grid_.CellAttributesAt(row, column).Alignment);
      default:
        return {};
    }
  }

  TableGrid& grid_;
};

namespace {

// A field of a few characters; the grid sees each typed key first.
class TableGridDelegate : public QStyledItemDelegate {
 public:
  explicit TableGridDelegate(TableGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}
  // The capacity is the column's field length (1 or 2), and the field name is the column's heading
  // text. Installing the grid as the editor's filter lets FilterEditorKey judge each key before
  // the line edit takes it.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex& index) const override {
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    DeclareTextLimit(
        *edit,
        {.Capacity = grid_.FieldLength(grid_.CellOf(index).Column),
         .Field =
             index.model()->headerData(index.column(), Qt::Horizontal).toString().toStdString()});
    edit->installEventFilter(&grid_);
    // textEdited fires only for changes the user makes, not for text set by code.
    QObject::connect(edit, &QLineEdit::textEdited, &grid_, [this](const QString& text) {
      if (grid_.OnEditorTextChanged) grid_.OnEditorTextChanged(text);
    });
    return edit;
  }

 private:
  TableGrid& grid_;
};

}  // namespace

TableGrid::TableGrid(Host& host, QWidget* parent)
    : QTableView(parent), host_(host), model_(new TableGridModel(*this)) {
  setModel(model_);
  setItemDelegate(new TableGridDelegate(*this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                  QAbstractItemView::EditKeyPressed);
  // Clicking a heading does not select a whole row or column.
  horizontalHeader()->setSectionsClickable(false);
  verticalHeader()->setSectionsClickable(false);
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // This only runs once SetPopupMenu has switched the widget to CustomContextMenu.
    if (popup_ != nullptr) popup_->popup(viewport()->mapToGlobal(at));
  });
  // An open cell's text reaches the form before the focus goes, as on leaving the cell.
  LeaveByCtrlTab(*this, [this] { CommitEdit(); });
}

void TableGrid::Reset() {
  // resize keeps the values of the columns that remain, and added columns start at 0, meaning read
  // only and shown whole.
  fieldLengths_.resize(static_cast<std::size_t>(std::max(columns_, 0)), 0);
  readLengths_.resize(static_cast<std::size_t>(std::max(columns_, 0)), 0);
  model_->Reset();
  // Header visibility follows the locked flags; SetColumnHiddenAt may hide the vertical header
  // afterwards.
  horizontalHeader()->setVisible(lockedRow_);
  verticalHeader()->setVisible(lockedColumn_);
}

void TableGrid::SetCounts(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  Reset();
}

void TableGrid::SetLockedHeadings(bool row, bool column) {
  lockedRow_ = row;
  lockedColumn_ = column;
  Reset();
}

void TableGrid::SetColumnWidthAt(int column, int width) {
  // With a locked heading column, grid column 0 is the vertical header, so its width becomes the
  // header's fixed width; grid column 3 is then view column 2.
  if (lockedColumn_ && column == 0) {
    verticalHeader()->setFixedWidth(width);
  } else {
    setColumnWidth(BodyColumn(column), width);
  }
}

void TableGrid::SetColumnHiddenAt(int column, bool hidden) {
  if (lockedColumn_ && column == 0) {
    verticalHeader()->setVisible(!hidden);
  } else {
    setColumnHidden(BodyColumn(column), hidden);
  }
}

bool TableGrid::IsColumnHiddenAt(int column) const {
  if (lockedColumn_ && column == 0) return verticalHeader()->isHidden();
  return isColumnHidden(BodyColumn(column));
}

void TableGrid::SetReadOnlyColumn(int column, int length) {
  // Columns outside 0..columns_-1 are ignored. Clearing the field length is what makes FieldLength
  // report the column as read only.
  if (column < 0 || column >= columns_) return;
  fieldLengths_[static_cast<std::size_t>(column)] = 0;
  readLengths_[static_cast<std::size_t>(column)] = std::max(length, 0);
}

void TableGrid::SetFieldColumn(int column, int maxLength) {
  if (column < 0 || column >= columns_) return;
  // Example: maxLength 5 becomes 2, and 0 or less becomes 1.
  fieldLengths_[static_cast<std::size_t>(column)] = std::clamp(maxLength, 1, 2);
}

int TableGrid::FieldLength(int column) const {
  return column >= 0 && column < columns_ ? fieldLengths_[static_cast<std::size_t>(column)] : 0;
}

void TableGrid::SetResizable(bool resizable) {
  const QHeaderView::ResizeMode mode = resizable ? QHeaderView::Interactive : QHeaderView::Fixed;
  horizontalHeader()->setSectionResizeMode(mode);
  verticalHeader()->setSectionResizeMode(mode);
}

void TableGrid::SetScrollBars(bool shown) {
  const Qt::ScrollBarPolicy policy = shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  setHorizontalScrollBarPolicy(policy);
  setVerticalScrollBarPolicy(policy);
}

void TableGrid::SetDragCursor(bool dragging) {
  if (dragging) {
    viewport()->setCursor(Qt::DragMoveCursor);
  } else {
    viewport()->unsetCursor();
  }
}

void TableGrid::SetPopupMenu(QMenu* menu) {
  popup_ = menu;
  setContextMenuPolicy(menu != nullptr ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
}

void TableGrid::Refresh() { model_->Refresh(); }

void TableGrid::CommitEdit() {
  // commitData makes the delegate call setData, which passes the text to OnEditDone; NoHint closes
  // the editor without moving the current cell.
  if (state() != QAbstractItemView::EditingState) return;
  QWidget* editor = indexWidget(currentIndex());
  if (editor == nullptr) return;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// Example: a read-only column with a read length of 3 shows "Lun" for "Lunes"; field columns
// always show the whole text.
QString TableGrid::CellText(int row, int column) const {
  if (!CellData || row < 0 || row >= rows_ || column < 0 || column >= columns_) return {};
  QString text = CellData(row, column);
  const int length = readLengths_[static_cast<std::size_t>(column)];
  if (length > 0 && FieldLength(column) == 0) text.truncate(length);
  return text;
}

TableCellAttributes TableGrid::CellAttributesAt(int row, int column) const {
  if (!CellAttributes || row < 0 || row >= rows_ || column < 0 || column >= columns_) return {};
  return CellAttributes(row, column);
}

TableCell TableGrid::CellOf(const QModelIndex& index) const {
  if (!index.isValid()) return {-1, -1};
  return {GridRow(index.row()), GridColumn(index.column())};
}

TableCell TableGrid::ActiveCell() const { return CellOf(currentIndex()); }

void TableGrid::SetActiveCell(int row, int column) {
  // A heading cell maps to body row or column -1, which gives an invalid index, so the call does
  // nothing.
  const QModelIndex at = model_->index(BodyRow(row), BodyColumn(column));
  if (at.isValid()) setCurrentIndex(at);
}

void TableGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // Moves to no cell, and every move while the handler is running, go unreported.
  if (settingBack_ || !current.isValid() || !OnActiveCellChanged) return;
  // The handler may set the active cell back; that move is not reported again.
  settingBack_ = true;
  OnActiveCellChanged(GridRow(current.row()), GridColumn(current.column()));
  settingBack_ = false;
}

// A point over the body area but past the last cell gives none without looking at the headers.
// Heading hits are reported as row 0 or column 0. The corner where the headers meet matches
// neither and gives none.
std::optional<TableCell> TableGrid::CellAt(const QPoint& point) const {
  const QPoint inView = viewport()->mapFrom(this, point);
  if (viewport()->rect().contains(inView)) {
    const QModelIndex at = indexAt(inView);
    if (!at.isValid()) return std::nullopt;
    return TableCell{GridRow(at.row()), GridColumn(at.column())};
  }
  if (lockedRow_ && horizontalHeader()->isVisible()) {
    const QPoint inHeader = horizontalHeader()->mapFrom(this, point);
    if (horizontalHeader()->rect().contains(inHeader)) {
      const int section = horizontalHeader()->logicalIndexAt(inHeader.x());
      if (section >= 0) return TableCell{0, GridColumn(section)};
    }
  }
  if (lockedColumn_ && verticalHeader()->isVisible()) {
    const QPoint inHeader = verticalHeader()->mapFrom(this, point);
    if (verticalHeader()->rect().contains(inHeader)) {
      const int section = verticalHeader()->logicalIndexAt(inHeader.y());
      if (section >= 0) return TableCell{GridRow(section), 0};
    }
  }
  return std::nullopt;
}

bool TableGrid::FilterEditorKey(QObject* editor, QKeyEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(editor);
  // Only one printable character is judged; while replayingKey_ is set, the substituted key passes
  // through unchecked.
  if (edit == nullptr || replayingKey_ || event->text().size() != 1 || !event->text()[0].isPrint())
    return false;
  const TableCell cell = ActiveCell();
  QChar key = event->text()[0];
  if (OnEditorKey && !OnEditorKey(cell.Row, cell.Column, key)) {
    RefuseInput(*edit);
    return true;
  }
  const int width = DeclaredTextLimit(*edit).value_or(TextLimit{}).Capacity;
  // A field of one character takes each key in place of what it holds.
  if (width == 1) edit->selectAll();
  QString text = edit->text();
  if (edit->hasSelectedText()) {
    text.replace(edit->selectionStart(), edit->selectedText().size(), key);
  } else {
    text.insert(edit->cursorPosition(), key);
  }
  if (text.size() > width || (ValidateEdit && !ValidateEdit(cell.Row, cell.Column, text))) {
    RefuseInput(*edit);
    return true;
  }
  // If the form left the key unchanged, the original event goes on to the line edit; otherwise a
  // new press carrying the replaced character is sent, and the original is consumed.
  if (key == event->text()[0]) return false;
  QKeyEvent replaced(QEvent::KeyPress, 0, event->modifiers(), QString(key));
  replayingKey_ = true;
  QApplication::sendEvent(editor, &replaced);
  replayingKey_ = false;
  return true;
}

bool TableGrid::eventFilter(QObject* watched, QEvent* event) {
  // watched != this limits this to the cell editors on which the delegate installed the grid.
  if (event->type() == QEvent::KeyPress && watched != this &&
      FilterEditorKey(watched, static_cast<QKeyEvent*>(event)))
    return true;
  return QTableView::eventFilter(watched, event);
}

// Tab moves like an arrow, within the row, and never leaves the grid: Ctrl+Tab does.
void TableGrid::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
    // Tab becomes Right and Backtab becomes Left, with no modifiers, so the move stays within the
    // row.
    QKeyEvent arrow(QEvent::KeyPress, event->key() == Qt::Key_Tab ? Qt::Key_Right : Qt::Key_Left,
                    Qt::NoModifier);
    QTableView::keyPressEvent(&arrow);
    return;
  }
  QTableView::keyPressEvent(event);
}

bool TableGrid::focusNextPrevChild(bool next) {
  if (state() == QAbstractItemView::EditingState) return QTableView::focusNextPrevChild(next);
  // A closing cell editor hands the focus back to the grid itself: the active cell stays.
  const QWidget* focus = QApplication::focusWidget();
  if (focus != nullptr && focus != this && isAncestorOf(focus)) return true;
  // Any other focus-chain move is turned back into a Tab key, which moves the active cell, and the
  // method always reports it handled, so plain Tab never leaves the grid.
  QKeyEvent tab(QEvent::KeyPress, next ? Qt::Key_Tab : Qt::Key_Backtab, Qt::NoModifier);
  keyPressEvent(&tab);
  return true;
}

void TableGrid::mousePressEvent(QMouseEvent* event) {
  // The base handler runs first, so the current cell has already moved when the form is told. The
  // viewport position is mapped to grid-widget coordinates because CellAt takes those.
  QTableView::mousePressEvent(event);
  if (OnMousePress)
    OnMousePress(CellAt(viewport()->mapTo(this, event->position().toPoint())), event->button(),
                 event->modifiers());
}

void TableGrid::mouseReleaseEvent(QMouseEvent* event) {
  QTableView::mouseReleaseEvent(event);
  if (OnMouseRelease)
    OnMouseRelease(CellAt(viewport()->mapTo(this, event->position().toPoint())), event->button());
}

void TableGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  QTableView::mouseDoubleClickEvent(event);
  if (OnDoubleClick) OnDoubleClick(CellAt(viewport()->mapTo(this, event->position().toPoint())));
}

}  // namespace zuriplan
