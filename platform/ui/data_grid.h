// A data-aware grid over a table cursor: the visible display fields as columns, one row per
// row the table shows. The table is the one truth: the grid follows its moves and changes, and
// a click or key moves the table; a move the table refuses leaves both where they were. Typing
// edits a cell; its text goes into the field when the cell is left or Enter is pressed, when
// the table is about to post or leave the row, or when a command ends the edit first
// (pending_edit.h); leaving the row posts it, and so does the focus leaving the grid for any
// other widget, whatever it is. Esc closes an open cell editor, taking back its
// text; pressed again, it cancels the row's edit or new row not yet posted. Tab and Enter go
// along a row and on to the next row's first cell that takes typing, never around to the first
// row: Tab from the last row's last cell begins a new row as Down does, Shift+Tab from the first
// row's first cell stays. Ctrl+Tab and Ctrl+Shift+Tab leave the grid for the next and previous
// control, as from every widget that keeps Tab; Esc with nothing to take back is the window's. The
// grid never sorts: a title click is the form's to handle.
#pragma once

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/dbf/table.h"
#include "platform/host/host.h"
#include "platform/ui/data_grid_model.h"
#include "platform/ui/dialog_texts.h"
#include "platform/ui/pending_edit.h"

class QComboBox;

namespace zuriplan {

struct DataGridOptions {
  bool ReadOnly = false;
  bool Indicator = false;  // the fixed column before the fields, marking the current row
  bool RowSelect = false;  // the whole current row shows selected
  bool ColumnResize = true;
  bool AppendOnDown = true;  // Down on the last row appends a row
  bool EnterToNextCell = true;
  QColor TitleColour{};  // invalid: the style's own
  QColor CellColour{};
  QColor AlternateColour{};  // every second row; invalid: none
};

// A grid that only lists its rows: read-only, the whole current row selected, no row appended.
inline DataGridOptions ListGridOptions() {
  DataGridOptions options;
  options.ReadOnly = true;
  options.RowSelect = true;
  options.AppendOnDown = false;
  return options;
}

struct CellColours {
  QColor Background{};  // invalid: the grid's own
  QColor Text{};
};

// How a field's cell is edited, when not as text under its display field's mask. A List or Spin
// editor opened on a stored value that is none of its choices shows that value and writes
// nothing until the user picks a choice.
struct FieldEditor {
  enum class Kind { List, Spin, Custom };
  Kind kind = Kind::List;
  QStringList Items{};  // List: the values offered, as stored
  int Minimum = 0;      // Spin
  int Maximum = 0;
  // Custom: makes the editor widget (a look-up box); its user property carries the text.
  std::function<QWidget*(QWidget* parent)> Make{};
  std::string Name{};  // List, Spin: the editor's component name
};

class DataGrid : public QTableView, public PendingEdit {
  Q_OBJECT

 public:
  DataGrid(dbf::Table& table, Host& host, const DialogTexts& texts, QWidget* parent = nullptr);
  ~DataGrid() override;

  // Before a command: the open cell editor's text goes into its field and the editor closes,
  // as on Enter, the current cell staying where it is; the row is then posted, so that the
  // command (a save) finds it written and nothing is left to mark the data changed after it.
  void EndPendingEdit() override;
  // A cell editor is open.
  bool IsEditing() const { return state() == QAbstractItemView::EditingState; }
  // The open cell editor has lost the focus to a widget outside the grid: its edit is ending
  // there, and the grid must not take the focus back from where the user sent it.
  bool IsEditorLeft() const;

  dbf::Table& Table() const { return model_->Table(); }
  DataGridModel& Model() const { return *model_; }

  void SetOptions(const DataGridOptions& options);
  const DataGridOptions& Options() const { return options_; }
  void SetFieldEditor(const std::string& field, FieldEditor editor);
  const FieldEditor* EditorOf(const std::string& field) const;
  // Reads the display fields again after the form changed them.
  void ReadColumns();

  // The field of the current column; setting it moves the current cell along the row.
  std::string CurrentField() const;
  void SetCurrentField(const std::string& field);
  // The field that numbers the rows (N), which the form keeps: a new row never starts in its
  // column, so that what is typed next goes into the row.
  void SetRowNumberField(const std::string& field) { rowNumberField_ = field; }

  // The rows the form marked, painted through CellColoursOf as selected whatever the order.
  std::vector<dbf::Bookmark> SelectedRows;

  // --- Handlers of the form.
  std::function<void(const std::string& field)> OnTitleClick;
  std::function<std::optional<CellColours>(int position, const std::string& field, bool selected,
                                           bool focusedCell)>
      CellColoursOf;
  std::function<void()> OnCellChanged;
  std::function<void()> OnRowChanged;
  std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)> OnMousePress;
  std::function<void()> OnDoubleClick;
  // A typed character before the cell editor sees it: may change it; false swallows it.
  std::function<bool(QChar& character)> OnKeyPress;
  std::function<void(int key, Qt::KeyboardModifiers modifiers)> OnKeyRelease;
  std::function<void()> OnEnter;
  std::function<void()> OnExit;

  // What the colour callback gives for a cell, as painting uses it.
  std::optional<CellColours> ColoursAt(int row, int column) const;
  bool IsRowSelected(int row) const;

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  // Tab and Shift+Tab, in a cell or its editor, go along the rows (NextCell, PreviousCell).
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class DataGridDelegate;
  void FollowTable();
  void ApplyColumnWidths();
  void ApplyColours();
  bool MoveTableToRow(int row);
  bool TakesTyping(int row, int column) const;
  // The column where typing goes on a row: the given one when it takes typing, else the first
  // that does.
  int TypingColumn(int row, int column) const;
  // The cell after the current one along the rows; past the last row's last cell, a new row
  // when append is true and Down would begin one, else the current cell.
  QModelIndex NextCell(bool append);
  // The cell before the current one; from a row's first cell that takes typing, the last cell
  // of the row above; on the first row, the current cell.
  QModelIndex PreviousCell() const;
  void MoveToNextCell();
  // Down's new row after the last: when the grid and table take writing and the last row is
  // not itself a new row left untouched. True when a row was begun.
  bool AppendAtEnd();
  void DeleteCurrentRow();
  // The open cell editor's text goes into its field and the editor closes.
  void CommitEditor();
  // The focus goes from the grid or its editor to another widget of this window or of another
  // non-modal one: the edit ends there, as EndPendingEdit ends it, before that widget acts. A
  // popup of the editor, a dialog asking during the post, and the program losing the
  // activation leave it open.
  bool FocusLeavesGrid(const QFocusEvent& event) const;
  bool FilterTypedKey(QObject* receiver, QKeyEvent* event);
  int ColumnWidth(int column) const;

  DataGridModel* model_;
  Host& host_;
  const DialogTexts& texts_;
  DataGridOptions options_;
  std::map<std::string, FieldEditor> editors_;  // by upper-case field name
  std::string rowNumberField_;
  int column_ = 0;  // the current column, kept while a reset of the rows clears the current cell
  bool following_ = false;
  bool replayingKey_ = false;
  QPointer<QWidget> editor_;  // the cell editor last opened
  int link_ = 0;
  bool focusInEditor_ = false;
  int lastRow_ = -1;
  std::uint32_t lastRecord_ = 0;
};

}  // namespace zuriplan
