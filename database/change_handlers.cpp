// The change handlers of subject names, assignment lines, teacher assignments and connections,
// and their binding.
#include "database/change_handlers.h"

#include <optional>
#include <string>

#include "database/connection_rows.h"
#include "database/detail_view.h"
#include "database/slot_references.h"
#include "database/transfer_fields.h"
#include "model/connections.h"

namespace zuriplan {
namespace {

// A table inserting its first row has a row, though none is posted yet.
bool HasNoRows(dbf::Table& table) {
  return table.IsEmpty() && table.State() != dbf::TableState::Insert;
}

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
  for (DataSource* source :
       {&dataMod_.DataSourceNomAsg, &dataMod_.DataSourceProf, &dataMod_.DataSourceGrup,
        &dataMod_.DataSourceAula, &dataMod_.DataSourceAsig, &dataMod_.DataSourceAsigEstruct,
        &dataMod_.DataSourceAsigProf, &dataMod_.DataSourceConex})
    source->SetOnDataChange({});
}

void DataEntryChangeHandlers::StoreTouched(const TouchedTables& touched) {
  if (touched.Assignments) transfer_.StoreAssignments();
  if (touched.TeacherAssignments) transfer_.StoreTeacherAssignments();
}

bool DataEntryChangeHandlers::EditEnded(NamedTable table, dbf::Table& rows,
                                        std::optional<int> slot) {
  std::optional<int>& edited = editedSlot_[static_cast<std::size_t>(table)];
  if (rows.State() != dbf::TableState::Browse || !edited) return false;
  const bool sameRow = slot == edited;
  edited.reset();
  return sameRow;
}

void DataEntryChangeHandlers::ReloadNamedRow(NamedTable table, int slot) {
  // The row as it stands now goes into the model: after a cancel, its old values, which are a
  // change like any other when a save came between.
  model_.Flags.DataModified = 1;
  if (table == NamedTable::SubjectNames)
    transfer_.LoadSubjectNameRow(slot);
  else
    transfer_.LoadResourceRow(ResourceKindOf(table), slot);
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
  if (dataMod_.BulkWriting || dataMod_.CheckRunning || dataMod_.NewRecordSlot >= 0) return;
  dbf::Table& table = dataMod_.TablaNomAsg;
  const std::optional<int> slot = RowSlot(table, kSubjectNameCapacity);
  if (table.Modified()) {
    model_.Flags.DataModified = 1;
    if (slot) {
      ReloadNamedRow(NamedTable::SubjectNames, *slot);
      editedSlot_[static_cast<std::size_t>(NamedTable::SubjectNames)] = slot;
    }
  } else if (EditEnded(NamedTable::SubjectNames, table, slot)) {
    ReloadNamedRow(NamedTable::SubjectNames, *slot);
  }
  frame_.ShowSubjectColourPanel();
}

// --- Assignment lines and teacher assignments.

bool DataEntryChangeHandlers::IsEditToLoad(dbf::Table& table, bool ownGrid, bool needsRows) {
  if (dataMod_.BulkWriting || dataMod_.CheckRunning || !ownGrid) return false;
  if (needsRows && HasNoRows(table)) return false;
  if (!table.Modified()) return false;
  model_.Flags.DataModified = 1;
  frame_.SetStructureChanged();
  return true;
}

void DataEntryChangeHandlers::DataSourceAsigDataChange() {
  dbf::Table& table = dataMod_.TablaAsig;
  if (!IsEditToLoad(table, frame_.CurrentGrid() == DataEntryGrid::DBGridAsig, true)) return;
  if (const std::optional<int> slot = RowSlot(table, kAssignmentCapacity))
    transfer_.LoadAssignmentRow(*slot);
  if (table.State() == dbf::TableState::Edit) frame_.FocusCurrentGrid();
}

void DataEntryChangeHandlers::DataSourceAsigEstructDataChange() {
  dbf::Table& table = dataMod_.TablaAsigEstruct;
  if (!IsEditToLoad(table, IsStructureGrid(frame_.CurrentGrid()), true)) return;
  if (const std::optional<int> slot = RowSlot(table, kAssignmentCapacity))
    transfer_.LoadAssignmentRow(*slot);
  if (table.State() == dbf::TableState::Edit) frame_.FocusCurrentGrid();
}

void DataEntryChangeHandlers::DataSourceAsigProfDataChange() {
  dbf::Table& table = dataMod_.TablaAsigProf;
  if (!IsEditToLoad(table, frame_.CurrentGrid() == DataEntryGrid::DBGridAsigDeProf, false)) return;
  if (const std::optional<int> slot = RowSlot(table, kTeacherAssignmentCapacity))
    transfer_.LoadTeacherAssignmentRow(*slot);
  if (table.State() == dbf::TableState::Edit) frame_.FocusCurrentGrid();
}

// --- Connections.

void DataEntryChangeHandlers::DataSourceConexDataChange() {
  dbf::Table& conex = dataMod_.TablaConex;
  if (frame_.CurrentGrid() != DataEntryGrid::DBGridConex || !conex.Active() || conex.IsEmpty())
    return;
  if (dbf::Table* detail = frame_.CurrentTable()) {
    const std::string abbrev = conex.FieldByName("ABREV").AsString();
    // A row holding no connection number shows the lines of no flexible connection.
    const std::optional<int> number = ConnectionNumberIn(abbrev);
    ShowDetailRows(*detail, number ? ConnectionFieldOf(model_, *number) : "NCON", abbrev);
  }
  AssignConnections();
  frame_.DBGridAsigEstructExit();
  frame_.ShowConnectionPanel();
}

}  // namespace zuriplan
