/*
 * Shows a dbf::Table through DataGridModel and keeps the view's current cell and the table's
 * current record in step both ways. FollowTable moves the cell on TableChanged, currentChanged
 * moves the table when the user moves the cell, and following_ keeps each from echoing the other.
 * An open cell editor is written into its field by CommitEditor when the table asks through its
 * control link, on Ctrl+Tab, and when focus leaves the grid. Keys add appending, inserting,
 * confirmed deleting, cancelling and Tab between cells. Table errors are caught at each user
 * action.
 */
#include "platform/ui/data_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "platform/dbf/dbf_error.h"
#include "platform/text/ascii_case.h"
#include "platform/text/cp1252.h"
#include "platform/text/done.h"
#include "platform/ui/data_grid_delegate.h"
#include "platform/ui/leave_by_ctrl_tab.h"

namespace zuriplan {

namespace {
// Character fields this wide or narrower are sized to show that many capital W's.
constexpr int kShortTextWidth = 8;  // the longest abbreviations
}  // namespace

DataGrid::DataGrid(dbf::Table& table, Host& host, const DialogTexts& texts, QWidget* parent)
    : QTableView(parent), model_(new DataGridModel(table, this)), host_(host), texts_(texts) {
  setModel(model_);
  setItemDelegate(new DataGridDelegate(*this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                  QAbstractItemView::EditKeyPressed);
  setSortingEnabled(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (OnTitleClick && column >= 0 && column < model_->columnCount())
      OnTitleClick(model_->ColumnField(column).Name);
  });
  connect(model_, &DataGridModel::TableChanged, this, [this] { FollowTable(); });
  connect(model_, &QAbstractItemModel::modelReset, this, [this] { ApplyColumnWidths(); });
  // Applies the default options, setting the edit triggers, headers, selection and colours again,
  // before the first widths and current cell are worked out.
  SetOptions(options_);
  ApplyColumnWidths();
  FollowTable();
  // Through this link the table can have the open editor's text written into its field; the
  // destructor removes the link, so the table never calls into a dead grid.
  link_ = table.AddControlLink({.StateChanged = {}, .UpdateRecord = [this] { CommitEditor(); }});
  // An open editor's text goes into its field first, as on Enter.
  LeaveByCtrlTab(*this, [this] { CommitEditor(); });
}

DataGrid::~DataGrid() { Table().RemoveControlLink(link_); }

// Writes the open editor's text into its field, then posts a modified row through CheckBrowseMode.
void DataGrid::EndPendingEdit() {
  CommitEditor();
  try {
    // A row its hook refuses stays in edit, as the grid shows, and its hook has said why: the
    // command that comes next meets the same refusal when it writes.
    if (Table().Active() && Table().Modified()) NothingToStop(Table().CheckBrowseMode());
  } catch (const dbf::DbfError&) {
    // The table refused the post: the row stays in edit, as it shows.
  }
}

// True while a cell editor is open but the focus is on a widget outside the grid.
bool DataGrid::IsEditorLeft() const {
  const QWidget* focus = QApplication::focusWidget();
  return IsEditing() && focus != nullptr && focus != this && !isAncestorOf(focus);
}

// Focus going to a modal window, to a popup window or for a popup reason does not leave the grid,
// so an edit survives a dialog opened over it; focus moving elsewhere in the same window or to
// another non-modal window does.
bool DataGrid::FocusLeavesGrid(const QFocusEvent& event) const {
  const QWidget* next = QApplication::focusWidget();
  if (next == nullptr || next == this || isAncestorOf(next) ||
      event.reason() == Qt::PopupFocusReason)
    return false;
  const QWidget* window = next->window();
  return window == this->window() || !(window->isModal() || window->windowType() == Qt::Popup);
}

void DataGrid::CommitEditor() {
  if (state() != QAbstractItemView::EditingState || editor_ == nullptr) return;
  const QPointer<QWidget> editor = editor_;
  // editor_ is cleared before the data is written, so a call that comes back in meanwhile finds
  // nothing to commit; the QPointer tells whether commitData deleted the editor.
  editor_ = nullptr;
  commitData(editor);
  if (editor) closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void DataGrid::SetOptions(const DataGridOptions& options) {
  options_ = options;
  if (options_.ReadOnly) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
  } else {
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
  }
  verticalHeader()->setVisible(options_.Indicator);
  setSelectionBehavior(options_.RowSelect ? QAbstractItemView::SelectRows
                                          : QAbstractItemView::SelectItems);
  horizontalHeader()->setSectionResizeMode(options_.ColumnResize ? QHeaderView::Interactive
                                                                 : QHeaderView::Fixed);
  ApplyColours();
}

void DataGrid::ApplyColours() {
  QPalette colours = palette();
  const QPalette standard = QApplication::palette(this);
  // An invalid colour stands for the application's standard one, so clearing an option restores
  // the default.
  colours.setColor(QPalette::Base, options_.CellColour.isValid() ? options_.CellColour
                                                                 : standard.color(QPalette::Base));
  setAlternatingRowColors(options_.AlternateColour.isValid());
  if (options_.AlternateColour.isValid())
    colours.setColor(QPalette::AlternateBase, options_.AlternateColour);
  setPalette(colours);
  QPalette titles = horizontalHeader()->palette();
  titles.setColor(QPalette::Button, options_.TitleColour.isValid()
                                        ? options_.TitleColour
                                        : standard.color(QPalette::Button));
  titles.setColor(QPalette::Window, titles.color(QPalette::Button));
  horizontalHeader()->setPalette(titles);
  verticalHeader()->setPalette(titles);
}

void DataGrid::SetFieldEditor(const std::string& field, FieldEditor editor) {
  editors_[AsciiUpper(field)] = std::move(editor);
}

const FieldEditor* DataGrid::EditorOf(const std::string& field) const {
  const auto found = editors_.find(AsciiUpper(field));
  return found == editors_.end() ? nullptr : &found->second;
}

void DataGrid::ReadColumns() { model_->ReadColumns(); }

int DataGrid::ColumnWidth(int column) const {
  const dbf::FieldDisplay& display = model_->ColumnField(column);
  // A character of the grid font is the width of a digit; a little room either side.
  const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
  constexpr int kMargin = 8;
  // A set display width wins: 10 characters with a 7-pixel digit give 78 pixels.
  if (display.DisplayWidth > 0) return display.DisplayWidth * digit + kMargin;
  int characters = 1;
  int keyWidth = 0;
  try {
    // A field the table does not know leaves one character and no key width, so the title lines
    // decide.
    const dbf::FieldDef& def = Table().FieldByName(display.Name).Def();
    characters = def.Width;
    // A short text holds a key in capitals ("A101" against "A102"): it shows whole.
    if (def.Type == dbf::FieldType::Character && def.Width <= kShortTextWidth)
      keyWidth = fontMetrics().horizontalAdvance(QString(def.Width, QLatin1Char('W')));
  } catch (const dbf::DbfError&) {
  }
  for (const std::string& line : dbf::TitleLines(display))
    characters = std::max(characters, static_cast<int>(Cp1252Length(line)));
  // Example: a Numeric field of width 5 titled Amount, with a 7-pixel digit, is max(5, 6) * 7 + 8
  // = 50 pixels.
  return std::max(characters * digit, keyWidth) + kMargin;
}

void DataGrid::ApplyColumnWidths() {
  for (int column = 0; column < model_->columnCount(); ++column)
    setColumnWidth(column, ColumnWidth(column));
}

void DataGrid::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setFont(font());
    ApplyColumnWidths();
  }
}

std::string DataGrid::CurrentField() const {
  const int column = currentIndex().column();
  return column >= 0 && column < model_->columnCount() ? model_->ColumnField(column).Name
                                                       : std::string();
}

void DataGrid::SetCurrentField(const std::string& field) {
  const int column = model_->ColumnOf(field);
  if (column < 0) return;
  // With no table row (-1) the first grid row is used; an empty grid keeps its current cell.
  const int row = std::max(model_->CurrentRow(), 0);
  if (row < model_->rowCount()) setCurrentIndex(model_->index(row, column));
}

// The row-number field, compared without regard to case, never takes typing even when it is
// editable.
bool DataGrid::TakesTyping(int row, int column) const {
  return (model_->flags(model_->index(row, column)) & Qt::ItemIsEditable) &&
         !EqualsNoCase(model_->ColumnField(column).Name, rowNumberField_);
}

// Example: with columns No, Name and Qty, No being the row-number field, column 0 gives 1; when no
// column takes typing, the given one stays.
int DataGrid::TypingColumn(int row, int column) const {
  if (options_.ReadOnly || TakesTyping(row, column)) return column;
  for (int other = 0; other < model_->columnCount(); ++other)
    if (TakesTyping(row, other)) return other;
  return column;
}

// Puts the current cell on the table's row, keeping the column; a row just begun starts where
// typing goes.
void DataGrid::FollowTable() {
  // While the table's controls are disabled, the cell is left where it is.
  if (Table().ControlsDisabled()) return;
  const int row = model_->CurrentRow();
  const std::uint32_t record = model_->CurrentRecord();
  const bool rowChanged = row != lastRow_ || record != lastRecord_;
  // column_ keeps the last column the user was on; it falls back to 0 when the columns have since
  // shrunk below it.
  int column = column_ < model_->columnCount() ? column_ : 0;
  // Only a row just begun in Insert state moves to the typing column; on any other row the user's
  // column stays.
  if (rowChanged && row >= 0 && row < model_->rowCount() &&
      Table().State() == dbf::TableState::Insert)
    column = TypingColumn(row, column);
  // following_ marks the next selection change as coming from the table, so currentChanged does
  // not move the table back to it.
  following_ = true;
  if (row >= 0 && row < model_->rowCount() && column < model_->columnCount()) {
    if (currentIndex().row() != row || currentIndex().column() != column)
      selectionModel()->setCurrentIndex(model_->index(row, column),
                                        QItemSelectionModel::ClearAndSelect);
  } else {
    selectionModel()->clearCurrentIndex();
  }
  following_ = false;
  viewport()->update();
  // A filter or a deletion may put another record at the same position.
  if (rowChanged) {
    lastRow_ = row;
    lastRecord_ = record;
    if (OnRowChanged) OnRowChanged();
  }
}

bool DataGrid::MoveTableToRow(int row) {
  dbf::Table& table = Table();
  try {
    if (row == model_->CurrentRow()) return true;
    // A row below one being inserted stands one position higher among the table's rows.
    const bool inserting = table.State() == dbf::TableState::Insert;
    // Example: with a row being inserted at position 2, grid row 5 is the table's row at position
    // 4.
    const int position = inserting && row > table.Position() ? row - 1 : row;
    return table.GotoBookmark(table.BookmarkAt(position));
  } catch (const dbf::DbfError&) {
    return false;
  }
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (current.isValid()) column_ = current.column();
  if (following_ || !current.isValid()) return;
  if (current.row() != model_->CurrentRow() && !MoveTableToRow(current.row())) {
    // Refused (a post the table would not take): the grid stays on the table's row.
    following_ = true;
    // The current cell is put back on the table's row in the previous column; following_ keeps
    // this from reaching the table.
    const int row = model_->CurrentRow();
    if (row >= 0)
      selectionModel()->setCurrentIndex(
          model_->index(row, previous.isValid() ? previous.column() : 0),
          QItemSelectionModel::ClearAndSelect);
    following_ = false;
    return;
  }
  FollowTable();
  if (current.column() != previous.column() && OnCellChanged) OnCellChanged();
}

bool DataGrid::IsRowSelected(int row) const {
  if (SelectedRows.empty()) return false;
  try {
    dbf::Table& table = Table();
    const bool inserting = table.State() == dbf::TableState::Insert;
    // A row being inserted is never shown as selected; rows below it map to the table one position
    // higher, as in MoveTableToRow.
    if (inserting && row == table.Position()) return false;
    const dbf::Bookmark mark =
        table.BookmarkAt(inserting && row > table.Position() ? row - 1 : row);
    return std::any_of(SelectedRows.begin(), SelectedRows.end(), [&](const dbf::Bookmark& b) {
      return b.RecordNumber == mark.RecordNumber && mark.IsValid();
    });
  } catch (const dbf::DbfError&) {
    return false;
  }
}

std::optional<CellColours> DataGrid::ColoursAt(int row, int column) const {
  // Nothing without a CellColoursOf hook or for a column outside the grid; otherwise the hook
  // decides from the row, field, selection and focus.
  if (!CellColoursOf || column < 0 || column >= model_->columnCount()) return std::nullopt;
  const bool focused = currentIndex().row() == row && currentIndex().column() == column;
  return CellColoursOf(row, model_->ColumnField(column).Name, IsRowSelected(row), focused);
}

QModelIndex DataGrid::NextCell(bool append) {
  const QModelIndex at = currentIndex();
  if (!at.isValid()) return at;
  // Tab order: the next column in the row, then the next row's first typing column; the last cell
  // stays unless append is asked for.
  if (at.column() + 1 < model_->columnCount()) return model_->index(at.row(), at.column() + 1);
  if (at.row() + 1 < model_->rowCount())
    return model_->index(at.row() + 1, TypingColumn(at.row() + 1, 0));
  if (!append) return at;
  // The new row begins where typing goes, as from Down: no cell of it is left before it is typed
  // in.
  const int column = column_;
  // The append makes FollowTable place the new row's cell from column_, so column_ is set first
  // and put back when no row is added.
  column_ = TypingColumn(at.row(), 0);
  if (!AppendAtEnd()) {
    column_ = column;
    return at;
  }
  return currentIndex();
}

QModelIndex DataGrid::PreviousCell() const {
  const QModelIndex at = currentIndex();
  if (!at.isValid()) return at;
  // Going backwards stops at the row's first typing column, skipping a row-number column to its
  // left, then goes to the last column of the row above; the top row's first cell stays.
  if (at.column() > TypingColumn(at.row(), 0)) return model_->index(at.row(), at.column() - 1);
  if (at.row() == 0) return at;
  return model_->index(at.row() - 1, model_->columnCount() - 1);
}

void DataGrid::MoveToNextCell() {
  const QModelIndex next = NextCell(false);
  if (next.isValid() && next != currentIndex()) setCurrentIndex(next);
}

QModelIndex DataGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  try {
    // Only Tab's MoveNext and MovePrevious follow these rules; a table error keeps the current
    // cell.
    if (action == MoveNext) return NextCell(true);
    if (action == MovePrevious) return PreviousCell();
  } catch (const dbf::DbfError&) {
    return currentIndex();
  }
  return QTableView::moveCursor(action, modifiers);
}

bool DataGrid::AppendAtEnd() {
  dbf::Table& table = Table();
  const bool canWrite = !options_.ReadOnly && table.Active() && !table.ReadOnly();
  const bool onLastRow = model_->rowCount() == 0 || currentIndex().row() == model_->rowCount() - 1;
  // Example: a row just inserted but not yet typed in is not followed by another, so pressing Down
  // again keeps a single empty row.
  if (!options_.AppendOnDown || !canWrite || !onLastRow ||
      (table.State() == dbf::TableState::Insert && !table.Modified()))
    return false;
  // A row its hook refuses is dropped, and the hook has said why.
  NothingToStop(table.Append());
  // True also when the hook refused, so the key that asked is spent.
  return true;
}

void DataGrid::DeleteCurrentRow() {
  dbf::Table& table = Table();
  try {
    if (!table.Active() || table.Position() < 0) return;
    if (host_.ShowMessage(MessageCaption::Attention, texts_.ConfirmDeleteMessage,
                          MessageIcon::Question, MessageButtons::YesNo) != MessageResult::Yes)
      return;
    // A delete its hook refuses leaves the row shown where it was, and the hook has said why.
    NothingToStop(table.Delete());
  } catch (const dbf::DbfError&) {
  }
}

// Gives the form's key handler a typed character; true when the event was dealt with here.
bool DataGrid::FilterTypedKey(QObject* receiver, QKeyEvent* event) {
  // Only one printable character is offered; replayingKey_ keeps a replaced character from being
  // offered again.
  if (!OnKeyPress || replayingKey_ || event->text().size() != 1 || !event->text()[0].isPrint())
    return false;
  QChar character = event->text()[0];
  // OnKeyPress returning false swallows the key; an unchanged character goes on as usual.
  if (!OnKeyPress(character)) return true;
  if (character == event->text()[0]) return false;
  // A replaced character goes out as a new event with key code 0 and only its text.
  QKeyEvent replaced(QEvent::KeyPress, 0, event->modifiers(), QString(character));
  replayingKey_ = true;
  if (receiver == this) {
    keyPressEvent(&replaced);
  } else {
    QApplication::sendEvent(receiver, &replaced);
  }
  replayingKey_ = false;
  return true;
}

bool DataGrid::eventFilter(QObject* watched, QEvent* event) {
  // A cell editor losing focus to outside the grid ends the edit and fires OnExit, as
  // focusOutEvent does for the grid.
  if (event->type() == QEvent::FocusOut && watched != this &&
      FocusLeavesGrid(*static_cast<QFocusEvent*>(event))) {
    // The editor left for another widget leaves the grid, as the grid's own focus does.
    focusInEditor_ = false;
    EndPendingEdit();
    if (OnExit) OnExit();
  }
  if (event->type() != QEvent::KeyPress || watched == this)
    return QTableView::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (FilterTypedKey(watched, key)) return true;
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    // The delegate ends the edit on Enter in the editor itself; a part of one is ended here.
    QWidget* editor = qobject_cast<QWidget*>(watched);
    // Climbs from the part that got Enter to the editor, the viewport's direct child;
    // SubmitModelCache lets closeEditor move on to the next cell.
    while (editor != nullptr && editor->parentWidget() != viewport())
      editor = editor->parentWidget();
    if (editor != nullptr && editor != watched) {
      emit itemDelegate()->commitData(editor);
      emit itemDelegate()->closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
      return true;
    }
  }
  return QTableView::eventFilter(watched, event);
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
  if (FilterTypedKey(this, event)) return;
  dbf::Table& table = Table();
  try {
    const bool editing = state() == QAbstractItemView::EditingState;
    // These keys take their grid meaning only outside an edit and with an open table; all others
    // go to the view.
    if (!editing && table.Active()) {
      const bool canWrite = !options_.ReadOnly && !table.ReadOnly();
      switch (event->key()) {
        case Qt::Key_Down:
          if (AppendAtEnd()) return;
          break;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
          if (canWrite) {
            // Spent here at either end too: the toolkit would pass it on, taking the focus out
            // of the grid.
            const QModelIndex next = moveCursor(
                event->key() == Qt::Key_Tab ? MoveNext : MovePrevious, event->modifiers());
            if (next.isValid() && next != currentIndex()) setCurrentIndex(next);
            return;
          }
          break;
        case Qt::Key_Insert:
          if (canWrite) NothingToStop(table.Insert());  // as Down's append
          return;
        case Qt::Key_Delete:
          if (canWrite && (event->modifiers() & Qt::ControlModifier)) {
            DeleteCurrentRow();
            return;
          }
          break;
        // Outside Browse state, Escape takes back the row's changes through Cancel.
        case Qt::Key_Escape:
          // With no row edit to take back it is the window's: a dialog closes.
          if (table.State() == dbf::TableState::Browse)
            event->ignore();
          else
            table.Cancel();
          return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
          if (options_.EnterToNextCell) MoveToNextCell();
          return;
        default:
          break;
      }
    }
  } catch (const dbf::DbfError&) {
    return;
  }
  QTableView::keyPressEvent(event);
}

void DataGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  QTableView::closeEditor(editor, hint);
  // Only an edit ended by Enter moves on; CommitEditor closes with NoHint and stays.
  if (hint == QAbstractItemDelegate::SubmitModelCache && options_.EnterToNextCell) MoveToNextCell();
}

void DataGrid::keyReleaseEvent(QKeyEvent* event) {
  QTableView::keyReleaseEvent(event);
  if (OnKeyRelease) OnKeyRelease(event->key(), event->modifiers());
}

void DataGrid::mousePressEvent(QMouseEvent* event) {
  QTableView::mousePressEvent(event);
  if (OnMousePress) OnMousePress(event->button(), event->modifiers());
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  QTableView::mouseDoubleClickEvent(event);
  if (OnDoubleClick) OnDoubleClick();
}

void DataGrid::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  // Focus coming back from the grid's own cell editor does not fire OnEnter again.
  if (focusInEditor_) {
    focusInEditor_ = false;
    return;
  }
  if (OnEnter) OnEnter();
}

void DataGrid::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  // Focus going to a cell editor stays inside the grid.
  const QWidget* next = QApplication::focusWidget();
  // OnExit fires only when the focus did not go into a cell editor; the editor's own leaving is
  // handled in eventFilter.
  focusInEditor_ = next != nullptr && isAncestorOf(next);
  if (FocusLeavesGrid(*event)) EndPendingEdit();
  if (OnExit && !focusInEditor_) OnExit();
}

void DataGrid::paintEvent(QPaintEvent* event) {
  // While the table's controls are disabled a walk is going on: its rows are not shown.
  if (Table().ControlsDisabled()) return;
  QTableView::paintEvent(event);
}

}  // namespace zuriplan
