// The line commands of the data-entry frame: the selection in its grids, cut, copy, paste and
// delete of the selected rows, insert, suppress and recover line over the clipboard table, the
// pop-up menu that offers them with find and filter, and the ordering of a view by a title click.
// What they do to the tables, and what they keep from one frame to the next, is LineCommands'.
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <algorithm>
#include <charconv>
#include <functional>
#include <unordered_set>

#include "database/error_table.h"
#include "database/model_slots.h"
#include "database/row_ids.h"
#include "database/slot_references.h"
#include "database/transfer_fields.h"
#include "dataentry/cross_table_page.h"
#include "dataentry/data_entry_frame.h"
#include "dataentry/data_entry_window.h"
#include "model/connection_fields.h"
#include "model/connections.h"
#include "model/lookups.h"
#include "model/text_helpers.h"
#include "platform/text/cp1252.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/windows_colour.h"

namespace zuriplan {

namespace {

// The routine of each command, in the order of EditCommand.
constexpr void (DataEntryCommands::*kEditRoutines[])() = {
    &DataEntryCommands::CutRows,      &DataEntryCommands::CopyRows,
    &DataEntryCommands::PasteRows,    &DataEntryCommands::DeleteRows,
    &DataEntryCommands::InsertLine,   &DataEntryCommands::SuppressLine,
    &DataEntryCommands::RecoverLine,  &DataEntryCommands::ShowAssignmentFilterDialog,
    &DataEntryCommands::MBuscarClick,
};

constexpr const char* kSubjectInUseQuestion =
    "Hay asignaturas que usan este nombre.Si lo borra, será eliminado de ellas. Puede cambiar la "
    "abreviatura. ¿Borrar?";

// A connection number 0..999 written as a whole number, blanks around it allowed.
std::optional<int> ConnectionNumberOf(std::string_view text) {
  text = WithoutLeadingBlanks(WithoutTrailingBlanks(text));
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || number < 0 ||
      number > kMaxConnectionNumber)
    return std::nullopt;
  return number;
}

CellColours ColoursOf(int32_t background, int32_t font) {
  return {WindowsColour(static_cast<std::uint32_t>(background)),
          WindowsColour(static_cast<std::uint32_t>(font))};
}

}  // namespace

// --- The pop-up menu and the commands' states.

void TMarcoDatos::BuildPopupMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  for (const EditCommandItem& item : kEditCommandItems) {
    QAction* action = PopupMenu1->addAction(QString::fromUtf8(item.Caption));
    action->setObjectName(item.Item);
    // Shown beside the caption; only a key pressed while the pop-up has the focus reaches it, so
    // the main menu's item of the same keys is the one that answers them.
    action->setShortcut(
        QKeySequence(QString::fromLatin1(item.Shortcut), QKeySequence::PortableText));
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(
        action, &QAction::triggered, this,
        [this, routine = kEditRoutines[static_cast<int>(item.Command)]] { (this->*routine)(); });
  }
}

void TMarcoDatos::BindLineCommands(DataGrid& widget, DataEntryGrid grid) {
  widget.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&widget, &QWidget::customContextMenuRequested, this, [this, &widget](const QPoint& at) {
    PopupMenu1->popup(widget.viewport()->mapToGlobal(at));
  });
  widget.OnTitleClick = [this, grid](const std::string& field) {
    DBGridTitleButtonClick(grid, field);
  };
  dbf::Table& table = widget.Table();
  widget.Model().TitleAttributes = [this, &table](const std::string& field) {
    return DBGridCalcTitleAttributes(table, field) ? std::optional<QColor>(QColor(Qt::red))
                                                   : std::nullopt;
  };
  // The cell's text as the grid shows it, pending edits included, back in the records' code page.
  widget.CellColoursOf = [this, &widget](int row, const std::string& field, bool selected,
                                         bool focusedCell) -> std::optional<CellColours> {
    const std::string text =
        Utf8ToCp1252(widget.Model().CellText(row, widget.Model().ColumnOf(field)).toStdString());
    return DBGridCalcCellColors(field, text, selected, focusedCell);
  };
  // The subject names take no selection.
  if (grid == DataEntryGrid::DBGridNomAsg) return;
  widget.OnMousePress = [this, grid](Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    DBGridMouseDown(grid, button, modifiers);
  };
  widget.OnKeyRelease = [this, grid](int, Qt::KeyboardModifiers) { DBGridKeyUp(grid); };
  if (&table == &dataMod_.TablaAsigEstruct) {
    widget.OnEnter = [this] { DBGridAsigEstructEnter(); };
    widget.OnExit = [this] { DBGridAsigEstructExit(); };
  } else if (grid == DataEntryGrid::DBGridAsig) {
    widget.OnEnter = [this] { DBGridAsigEnter(); };
    widget.OnExit = [this] { DBGridAsigExit(); };
  }
}

void TMarcoDatos::EnableEditCommand(EditCommand command, bool enabled) {
  if (PopupMenu1 != nullptr)
    if (auto* item = PopupMenu1->findChild<QAction*>(EditCommandItemOf(command).Item))
      item->setEnabled(enabled);
  window_.EnableEditCommand(command, enabled, EditCommandPlaces::ItemAndButton);
}

void TMarcoDatos::DisableEditCommands() {
  for (EditCommand command :
       {EditCommand::Cut, EditCommand::Copy, EditCommand::Paste, EditCommand::Delete,
        EditCommand::Suppress, EditCommand::Recover, EditCommand::Find})
    EnableEditCommand(command, false);
  window_.EnableEditCommand(EditCommand::Filter, false, EditCommandPlaces::ButtonOnly);
}

void TMarcoDatos::ShowTabEditCommands(DataEntryPage page) {
  DisableEditCommands();
  if (page == DataEntryPage::TabNomAsg || page == DataEntryPage::TabAsig ||
      page == DataEntryPage::TabAsigProf) {
    EnableEditCommand(EditCommand::Find, true);
    EnableEditCommand(EditCommand::Suppress, true);
  }
}

void TMarcoDatos::EnableSelectionCommands(const DataGrid& grid) {
  const bool any = !grid.SelectedRows.empty();
  for (EditCommand command : {EditCommand::Cut, EditCommand::Copy, EditCommand::Delete})
    EnableEditCommand(command, any);
}

// --- Selection.

void TMarcoDatos::DBGridMouseDown(DataEntryGrid which, Qt::MouseButton button,
                                  Qt::KeyboardModifiers modifiers) {
  DataGrid* grid = Grid(which);
  // The filtered views of the entity and connection tabs take no selection.
  if (grid == nullptr || currentTable_ == &dataMod_.TablaAsigEstruct) return;
  dbf::Table& table = grid->Table();
  std::vector<dbf::Bookmark>& selected = grid->SelectedRows;
  if (button == Qt::LeftButton && table.Active() && table.State() != dbf::TableState::Insert &&
      !table.IsEmpty()) {
    if (modifiers & Qt::ControlModifier) {
      const dbf::Bookmark row = table.GetBookmark();
      const auto at = std::find_if(selected.begin(), selected.end(), [&](const dbf::Bookmark& b) {
        return b.RecordNumber == row.RecordNumber;
      });
      if (at != selected.end())
        selected.erase(at);
      else
        selected.push_back(row);
    } else if (modifiers & Qt::ShiftModifier) {
      SelectRunTo(*grid);
    } else {
      selected.clear();
    }
  }
  grid->viewport()->update();
  EnableSelectionCommands(*grid);
}

// From the selection to the clicked line by N: forward from the first selected row when it is
// not below the click, else backward from the last one. The selection ends in table order.
void TMarcoDatos::SelectRunTo(DataGrid& grid) {
  dbf::Table& table = grid.Table();
  const int numberField = table.FieldIndex("N");
  auto numberAt = [&](int position) {
    std::optional<double> number;
    dbf::ValueToNumber(table.ValueAt(position, numberField), number);
    return number.value_or(0);
  };
  const int rows = table.RecordCount();
  const int clicked = table.Position();
  const double clickedN = numberAt(clicked);
  std::unordered_set<std::uint32_t> marked;
  for (const dbf::Bookmark& row : grid.SelectedRows) marked.insert(row.RecordNumber);
  std::vector<int> positions;
  for (int p = 0; p < rows; ++p)
    if (marked.contains(table.BookmarkAt(p).RecordNumber)) positions.push_back(p);
  auto select = [&](int p) {
    if (marked.insert(table.BookmarkAt(p).RecordNumber).second) positions.push_back(p);
  };
  if (positions.empty()) {
    select(clicked);
  } else if (numberAt(positions.front()) <= clickedN) {
    for (int p = positions.front(); p < rows; ++p) {
      select(p);
      if (numberAt(p) >= clickedN) break;
    }
  } else if (numberAt(positions.back()) >= clickedN) {
    for (int p = positions.back(); p >= 0; --p) {
      select(p);
      if (numberAt(p) <= clickedN) break;
    }
  }
  std::sort(positions.begin(), positions.end());
  grid.SelectedRows.clear();
  for (int p : positions) grid.SelectedRows.push_back(table.BookmarkAt(p));
}

void TMarcoDatos::DBGridKeyUp(DataEntryGrid which) {
  if (DataGrid* grid = Grid(which)) EnableSelectionCommands(*grid);
}

// The filter dialog filters the lines of this grid only.
void TMarcoDatos::DBGridAsigEnter() { EnableEditCommand(EditCommand::Filter, true); }
void TMarcoDatos::DBGridAsigExit() { EnableEditCommand(EditCommand::Filter, false); }

void TMarcoDatos::DBGridAsigEstructEnter() {
  DisableEditCommands();
  if (currentTable_ != nullptr && currentTable_->Active() && !currentTable_->IsEmpty())
    currentTable_->Edit();
  EnableEditCommand(EditCommand::Suppress, true);
}

void TMarcoDatos::DBGridAsigEstructExit() {
  DataGrid* grid = Grid(currentGrid_);
  if (grid == nullptr) return;
  grid->SelectedRows.clear();
  grid->viewport()->update();
  for (EditCommand command :
       {EditCommand::Paste, EditCommand::Cut, EditCommand::Copy, EditCommand::Recover})
    EnableEditCommand(command, false);
}

// --- The clipboard table.

void TMarcoDatos::OpenClipboardTable() {
  if (!clipboard_) clipboard_ = std::make_unique<ClipboardTable>(dataMod_.Session());
  clipboard_->Rebuild(*currentTable_);
}

bool TMarcoDatos::ClipboardTableDiffers() {
  return !clipboard_ || currentTable_ == nullptr || clipboard_->Differs(*currentTable_);
}

bool TMarcoDatos::InsertClipboardRows(int count) {
  dbf::Table& table = *currentTable_;
  std::vector<int> freeSlots;
  std::function<void(int)> load;
  if (&table == &dataMod_.TablaNomAsg) {
    freeSlots = FreeSlots(model_.SubjectNames,
                          SlotsNamedByRows(dataMod_, table, kSubjectNameCapacity), count);
    load = [this](int slot) { transfer_.LoadSubjectNameRow(slot); };
  } else if (&table == &dataMod_.TablaAsig || &table == &dataMod_.TablaAsigEstruct) {
    freeSlots = FreeSlots(model_.Assignments,
                          SlotsNamedByRows(dataMod_, table, kAssignmentCapacity), count);
    load = [this](int slot) { transfer_.LoadAssignmentRow(slot); };
  } else if (&table == &dataMod_.TablaAsigProf) {
    freeSlots = FreeSlots(model_.TeacherAssignments,
                          SlotsNamedByRows(dataMod_, table, kTeacherAssignmentCapacity), count);
    load = [this](int slot) { transfer_.LoadTeacherAssignmentRow(slot); };
  } else {
    return false;
  }
  // All or nothing: a row without a slot of its own would share another row's ID.
  if (static_cast<int>(freeSlots.size()) < count) {
    host_.ShowMessage(MessageCaption::Attention,
                      messages_.LoadMessage("SNoCabenFilas", "No caben más filas en esta tabla."),
                      MessageIcon::Exclamation, MessageButtons::Ok);
    return false;
  }
  if (!LineCommands::PasteRows(table, *clipboard_, freeSlots, load, dataMod_.BulkWriting))
    return false;
  structureChanged_ = true;
  if (DataGrid* grid = Grid(currentGrid_)) grid->viewport()->update();
  return true;
}

// --- The commands. The cross table's own cell commands come with it.

DataGrid* TMarcoDatos::SelectionToWorkOn() {
  DataGrid* grid = Grid(currentGrid_);
  if (page_ == DataEntryPage::TabPGA || grid == nullptr || currentTable_ == nullptr) return nullptr;
  if (!currentTable_->CheckBrowseMode()) return nullptr;
  if (currentTable_->IsEmpty()) {
    DisableEditCommands();
    return nullptr;
  }
  return grid->SelectedRows.empty() ? nullptr : grid;
}

bool TMarcoDatos::TakeSelectedRows(DataGrid& grid, bool cut) {
  OpenClipboardTable();
  return LineCommands::TakeRows(*currentTable_, grid.SelectedRows, *clipboard_, cut);
}

void TMarcoDatos::CutRows() {
  if (CrossTableLineCommand(PGACommand::Cut)) return;
  DataGrid* grid = SelectionToWorkOn();
  if (grid == nullptr) return;
  // The delete hooks mark what they freed; a refused row ends the cut there.
  if (!TakeSelectedRows(*grid, true)) return;
  EnableEditCommand(EditCommand::Paste, true);
  for (EditCommand command : {EditCommand::Cut, EditCommand::Copy, EditCommand::Recover})
    EnableEditCommand(command, false);
  model_.Flags.DataModified = 1;
}

void TMarcoDatos::CopyRows() {
  if (CrossTableLineCommand(PGACommand::Copy)) return;
  DataGrid* grid = SelectionToWorkOn();
  if (grid == nullptr) return;
  // Copying deletes nothing: no hook can refuse it.
  if (!TakeSelectedRows(*grid, false)) return;
  EnableEditCommand(EditCommand::Paste, true);
  EnableEditCommand(EditCommand::Recover, false);
}

void TMarcoDatos::PasteRows() {
  if (CrossTableLineCommand(PGACommand::Paste)) return;
  if (Grid(currentGrid_) == nullptr || ClipboardTableDiffers()) return;
  if (!InsertClipboardRows(clipboard_->Rows().RecordCount())) return;
  EnableEditCommand(EditCommand::Paste, true);
  model_.Flags.DataModified = 1;
}

void TMarcoDatos::DeleteRows() {
  if (CrossTableLineCommand(PGACommand::Delete)) return;
  DataGrid* grid = SelectionToWorkOn();
  if (grid == nullptr) return;
  dbf::Table& table = *currentTable_;
  bool deleted = false;
  bool refused = false;
  {
    ControlsHold held(table);
    // A row its delete hook refused ends the deletion there, and stays current.
    for (const dbf::Bookmark& row : grid->SelectedRows) {
      if (!table.GotoBookmark(row)) continue;
      refused = !table.Delete();
      if (refused) break;
      deleted = true;
    }
    grid->SelectedRows.clear();
    if (!refused) table.First();
  }
  // Also when the last row went: the data set changed all the same.
  if (deleted) model_.Flags.DataModified = 1;
  if (refused) return;
  for (EditCommand command :
       {EditCommand::Cut, EditCommand::Copy, EditCommand::Paste, EditCommand::Recover})
    EnableEditCommand(command, false);
  if (table.IsEmpty()) DisableEditCommands();
}

void TMarcoDatos::InsertLine() {
  if (currentTable_ == nullptr) return;
  dbf::Table& table = *currentTable_;
  if (!LineCommands::InsertLine(table)) return;
  // Moved only once the row is written: a move drops a new row still untouched.
  if (&table == &dataMod_.TablaAsig || &table == &dataMod_.TablaAsigEstruct)
    if (DataGrid* grid = Grid(currentGrid_)) grid->SetCurrentField("EDIFICIO");
}

void TMarcoDatos::SuppressLine() {
  DataGrid* grid = Grid(currentGrid_);
  if (grid == nullptr || currentTable_ == nullptr) return;
  dbf::Table& table = *currentTable_;
  if (!table.CheckBrowseMode()) return;
  if (table.IsEmpty()) {
    DisableEditCommands();
    return;
  }
  if (&table == &dataMod_.TablaNomAsg) {
    const std::optional<int> slot = RowSlot(table, kSubjectNameCapacity);
    if (slot && IsReferenced(model_, NamedTable::SubjectNames, *slot) &&
        host_.ShowMessage(MessageCaption::Attention, kSubjectInUseQuestion, MessageIcon::Question,
                          MessageButtons::YesNo) != MessageResult::Yes)
      return;
  }
  OpenClipboardTable();
  {
    ControlsHold held(table);
    clipboard_->AppendRowOf(table);
    // The delete hook frees the slot and what refers to it; a row it refused stays, and nothing
    // is offered to recover.
    if (!table.Delete()) return;
    grid->SelectedRows.clear();
  }
  if (currentGrid_ == DataEntryGrid::DBGridConex)
    static_cast<void>(AssignConnections(model_, host_, messages_));
  EnableEditCommand(EditCommand::Recover, true);
  model_.Flags.DataModified = 1;
}

// The first clipboard row comes back and stays in the clipboard, so it can come back again.
void TMarcoDatos::RecoverLine() {
  if (Grid(currentGrid_) == nullptr || ClipboardTableDiffers() || clipboard_->Rows().IsEmpty())
    return;
  if (!InsertClipboardRows(1)) return;
  if (currentGrid_ == DataEntryGrid::DBGridConex)
    static_cast<void>(AssignConnections(model_, host_, messages_));
  model_.Flags.DataModified = 1;
}

// --- Ordering by a title click.

std::string TMarcoDatos::TableComponentName(const dbf::Table& table) const {
  if (&table == &dataMod_.TablaNomAsg) return "TablaNomAsg";
  if (&table == &dataMod_.TablaAsig) return "TablaAsig";
  if (&table == &dataMod_.TablaAsigEstruct) return "TablaAsigEstruct";
  if (&table == &dataMod_.TablaAsigProf) return "TablaAsigProf";
  return {};
}

void TMarcoDatos::DBGridTitleButtonClick(DataEntryGrid which, const std::string& field) {
  DataGrid* grid = Grid(which);
  // N is the order the view already has.
  if (grid == nullptr || &grid->Table() != currentTable_ || SameName(field, "N")) return;
  dbf::Table& table = *currentTable_;
  // A look-up column has no index to order by.
  if (dbf::FindFieldIndex(table.FieldDefs(), field) < 0) return;
  if (&table == &dataMod_.TablaAsig || &table == &dataMod_.TablaAsigEstruct)
    grid->SetCurrentField("EDIFICIO");
  if (!lines_.OrderBy(table, TableComponentName(table), field)) return;
  RenumberView();
  ResetErrorTable(dataMod_, model_);
  window_.AdjustPanels();
  ReloadSortedView(table);
  model_.Flags.SessionsCurrent = 0;
  window_.AdjustPanels();
  RefreshErrorList();
  emit grid->Model().headerDataChanged(Qt::Horizontal, 0, grid->Model().columnCount() - 1);
}

void TMarcoDatos::RenumberView() {
  if (currentTable_ == nullptr || !currentTable_->Active()) return;
  HourglassScope hourglass(host_);
  LineCommands::RenumberView(*currentTable_);
}

// The model reads the view again in its new order, so that the checks' line numbers follow it.
void TMarcoDatos::ReloadSortedView(dbf::Table& table) {
  HourglassScope hourglass(host_);
  if (&table == &dataMod_.TablaNomAsg) {
    transfer_.LoadSubjectNames();
  } else if (&table == &dataMod_.TablaAsigProf) {
    transfer_.LoadTeacherAssignments();
  } else {
    // Every line of asig.dbf, whatever either cursor shows, so that none falls outside the
    // count; the clicked cursor stays current, on its row.
    const dbf::Bookmark row = table.GetBookmark();
    transfer_.LoadAssignments();
    if (!table.Active()) table.Open();
    table.GotoBookmark(row);
    CheckLines();
  }
}

// --- Colours.

bool TMarcoDatos::DBGridCalcTitleAttributes(const dbf::Table& table,
                                            const std::string& field) const {
  return lines_.IsSortedColumn(TableComponentName(table), field);
}

std::optional<CellColours> TMarcoDatos::DBGridCalcCellColors(const std::string& field,
                                                             const std::string& text, bool selected,
                                                             bool focusedCell) const {
  if (selected && !focusedCell && !SameName(field, "N"))
    return CellColours{QColor(Qt::blue), QColor(Qt::white)};
  if (SameName(field, "ASIG")) {
    const int32_t subject = FindSubjectName(model_, text, -1);
    if (subject == kNone || subject < 0 || subject >= kSubjectNameCapacity) return std::nullopt;
    const SubjectName& name = model_.SubjectNames[subject];
    return ColoursOf(name.BackgroundColour, name.FontColour);
  }
  if (SameName(field, "NCON") || SameName(field, "NCONFLEX")) {
    const std::optional<int> number = ConnectionNumberOf(text);
    if (!number || *number >= static_cast<int>(model_.Connections.size())) return std::nullopt;
    const Connection& connection = model_.Connections[*number];
    return ColoursOf(connection.BackgroundColour, connection.FontColour);
  }
  return std::nullopt;
}

}  // namespace zuriplan
