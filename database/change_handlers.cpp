// The change handlers of subject names, assignment lines, teacher assignments and connections,
// and their binding.
#include "database/change_handlers.h"

#include <optional>
#include <string>

#include "database/connection_rows.h"
#include "database/detail_view.h"
#include "database/model_slots.h"
#include "database/slot_references.h"
#include "database/transfer_fields.h"
#include "model/connections.h"

namespace zuriplan {
namespace {

// These four grids count as TablaAsigEstruct's own grid in DataSourceAsigEstructDataChange, so a
// row in edit in any of them gets the focus back.
bool IsStructureGrid(DataEntryGrid grid) {
  return grid == DataEntryGrid::DBGridAsigProf || grid == DataEntryGrid::DBGridAsigGrup ||
         grid == DataEntryGrid::DBGridAsigAula || grid == DataEntryGrid::DBGridConex;
}

}  // namespace

DataEntryChangeHandlers::DataEntryChangeHandlers(TimetableModel& model, TDataMod& dataMod,
                                                 Host& host, const Messages& messages,
                                                 TableTransfer& transfer, TableEventFrame& frame)
    : model_(model),
      dataMod_(dataMod),
      host_(host),
      messages_(messages),
      transfer_(transfer),
      frame_(frame) {
  // Each source's change event calls the given member handler on this object, whatever field it
  // names. The lambda captures this, so the hooks must be cleared before the object goes.
  const auto bind = [this](DataSource& source, void (DataEntryChangeHandlers::*handler)()) {
    source.SetOnDataChange(
        [this, handler](DataSource&, const dbf::FieldDef*) { (this->*handler)(); });
  };
  bind(dataMod_.DataSourceNomAsg, &DataEntryChangeHandlers::DataSourceNomAsgDataChange);
  bind(dataMod_.DataSourceProf, &DataEntryChangeHandlers::DataSourceProfDataChange);
  bind(dataMod_.DataSourceGrup, &DataEntryChangeHandlers::DataSourceGrupDataChange);
  bind(dataMod_.DataSourceAula, &DataEntryChangeHandlers::DataSourceAulaDataChange);
  bind(dataMod_.DataSourceAsig, &DataEntryChangeHandlers::DataSourceAsigDataChange);
  bind(dataMod_.DataSourceAsigEstruct, &DataEntryChangeHandlers::DataSourceAsigEstructDataChange);
  bind(dataMod_.DataSourceAsigProf, &DataEntryChangeHandlers::DataSourceAsigProfDataChange);
  bind(dataMod_.DataSourceConex, &DataEntryChangeHandlers::DataSourceConexDataChange);
}

DataEntryChangeHandlers::~DataEntryChangeHandlers() {
  // Clears the hooks of the same eight sources bound in the constructor, so no later change calls
  // into a destroyed object.
  for (DataSource* source :
       {&dataMod_.DataSourceNomAsg, &dataMod_.DataSourceProf, &dataMod_.DataSourceGrup,
        &dataMod_.DataSourceAula, &dataMod_.DataSourceAsig, &dataMod_.DataSourceAsigEstruct,
        &dataMod_.DataSourceAsigProf, &dataMod_.DataSourceConex})
    source->SetOnDataChange({});
}

// Only the tables that a carried abbreviation reached are written back through the transfer.
void DataEntryChangeHandlers::StoreTouched(const TouchedTables& touched) {
  if (touched.Assignments) transfer_.StoreAssignments();
  if (touched.TeacherAssignments) transfer_.StoreTeacherAssignments();
}

void DataEntryChangeHandlers::FollowNamedRow(NamedTable table, dbf::Table& rows,
                                             std::optional<int> slot) {
  EditedRow& edited = editedNamed_[static_cast<std::size_t>(table)];
  // The row is still in edit. Its current values go into the slot at once, and edited records that
  // slot, so the later end of the edit can reload or free it even if the table has moved on.
  if (rows.Modified()) {
    model_.Flags.DataModified = 1;
    if (slot) {
      ReloadNamedRow(table, *slot);
      edited.Loaded(rows, *slot);
    }
    return;
  }
  // Either the edit has ended or nothing was in edit. The capacity passed decides which "ID"
  // values count as a slot of this kind.
  const EndedEdit ended =
      edited.End(dataMod_, rows, slot,
                 table == NamedTable::SubjectNames ? kSubjectNameCapacity : kResourceCapacity);
  if (ended.End == EditEnd::RowStands) {
    ReloadNamedRow(table, ended.Slot);
  } else if (ended.End == EditEnd::NewRowDropped) {
    // Only a subject name's can be: a teacher's, group's or room's new row is posted as it
    // begins. A row never posted is named by no line, so only its slot goes.
    model_.Flags.DataModified = 1;
    FreeSubjectNameSlot(model_, ended.Slot);
  }
}

void DataEntryChangeHandlers::ReloadNamedRow(NamedTable table, int slot) {
  // The row as it stands now goes into the model: after a cancel, its old values, which are a
  // change like any other when a save came between.
  model_.Flags.DataModified = 1;
  if (table == NamedTable::SubjectNames)
    transfer_.LoadSubjectNameRow(slot);
  else
    transfer_.LoadResourceRow(ResourceKindOf(table), slot);
  // The abbreviation now in the slot is copied into every line and teacher assignment that refers
  // to it, and only the touched tables are stored.
  const TouchedTables touched = CopyAbbrevToReferences(model_, table, slot);
  StoreTouched(touched);
  // A subject's connections change only through its teacher assignments.
  if (table == NamedTable::SubjectNames ? touched.TeacherAssignments : touched.Any())
    AssignConnections();
}

void DataEntryChangeHandlers::AssignConnections() {
  zuriplan::AssignConnections(model_, host_, messages_);
}

// --- Subject names.

void DataEntryChangeHandlers::DataSourceNomAsgDataChange() {
  // Changes are not followed while bulk writing is on (as WorkTableAssignmentRows::WriteTeacher
  // sets it), while a check runs, or while NewRecordSlot is 0 or more.
  if (dataMod_.BulkWriting || dataMod_.CheckRunning || dataMod_.NewRecordSlot >= 0) return;
  dbf::Table& table = dataMod_.TablaNomAsg;
  FollowNamedRow(NamedTable::SubjectNames, table, RowSlot(table, kSubjectNameCapacity));
  frame_.ShowSubjectColourPanel();
}

// --- Assignment lines and teacher assignments.

const DataEntryChangeHandlers::RowSlots DataEntryChangeHandlers::kLineSlots{
    kAssignmentCapacity,
    [](TableTransfer& transfer, dbf::Table& rows, int slot) {
      // TablaAsig and TablaAsigEstruct share this loader, so it reads from whichever table
      // changed. The teacher-assignment loader takes only the slot.
      transfer.LoadAssignmentRow(rows, slot);
    },
    &FreeAssignmentSlot};
const DataEntryChangeHandlers::RowSlots DataEntryChangeHandlers::kTeacherAssignmentSlots{
    kTeacherAssignmentCapacity,
    [](TableTransfer& transfer, dbf::Table&, int slot) { transfer.LoadTeacherAssignmentRow(slot); },
    &FreeTeacherAssignmentSlot};

void DataEntryChangeHandlers::FollowLineRow(dbf::Table& table, bool ownGrid, EditedRow& edited,
                                            const RowSlots& slots) {
  if (dataMod_.BulkWriting || dataMod_.CheckRunning || !table.Active()) return;
  const std::optional<int> slot = RowSlot(table, slots.Capacity);
  // With no pending modification, End tells whether an edit just ended. If nothing ended, the data
  // set stays unmarked and the model untouched.
  if (!table.Modified()) {
    const EndedEdit ended = edited.End(dataMod_, table, slot, slots.Capacity);
    if (ended.End == EditEnd::None) return;
    model_.Flags.DataModified = 1;
    frame_.SetStructureChanged();
    if (ended.End == EditEnd::RowStands)
      slots.Load(transfer_, table, ended.Slot);
    else
      slots.Free(model_, ended.Slot);
    return;
  }
  model_.Flags.DataModified = 1;
  frame_.SetStructureChanged();
  // A row whose "ID" is no slot of this kind still marks the data modified and the structure
  // changed, but it loads no slot.
  if (slot) {
    slots.Load(transfer_, table, *slot);
    edited.Loaded(table, *slot);
  }
  // The grid takes the focus only while the row is in edit state and the table's own grid is
  // current.
  if (ownGrid && table.State() == dbf::TableState::Edit) frame_.FocusCurrentGrid();
}

void DataEntryChangeHandlers::DataSourceAsigDataChange() {
  FollowLineRow(dataMod_.TablaAsig, frame_.CurrentGrid() == DataEntryGrid::DBGridAsig, editedLine_,
                kLineSlots);
}

void DataEntryChangeHandlers::DataSourceAsigEstructDataChange() {
  FollowLineRow(dataMod_.TablaAsigEstruct, IsStructureGrid(frame_.CurrentGrid()), editedDetailLine_,
                kLineSlots);
}

void DataEntryChangeHandlers::DataSourceAsigProfDataChange() {
  FollowLineRow(dataMod_.TablaAsigProf, frame_.CurrentGrid() == DataEntryGrid::DBGridAsigDeProf,
                editedTeacherAssignment_, kTeacherAssignmentSlots);
}

// --- Connections.

void DataEntryChangeHandlers::DataSourceConexDataChange() {
  dbf::Table& conex = dataMod_.TablaConex;
  // Outside the connections grid, or with the table closed or empty, nothing is shown, assigned or
  // refreshed.
  if (frame_.CurrentGrid() != DataEntryGrid::DBGridConex || !conex.Active() || conex.IsEmpty())
    return;
  if (dbf::Table* detail = frame_.CurrentTable()) {
    const std::string abbrev = conex.FieldByName("ABREV").AsString();
    // A row holding no connection number shows the lines of no flexible connection.
    const std::optional<int> number = ConnectionNumberIn(abbrev);
    // ConnectionFieldOf gives the line field that the detail rows are shown by for that number.
    // Without a number, "NCON" is used with the same abbreviation.
    ShowDetailRows(*detail, number ? ConnectionFieldOf(model_, *number) : "NCON", abbrev);
  }
  // Connections are assigned again before the structure grid's exit handler runs and the
  // connection panel is shown, so both work on the connections as just assigned.
  AssignConnections();
  frame_.DBGridAsigEstructExit();
  frame_.ShowConnectionPanel();
}

}  // namespace zuriplan
