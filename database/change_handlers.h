// The change handlers of the data-entry tables, bound to the data module's data sources for the
// life of the data-entry frame. They load a changed row into its model slot, carry a changed
// abbreviation of a subject name, teacher, group or room into every line and teacher
// assignment that refers to it, show and number the lines of the teacher, group, room or
// connection shown, move the current solution frame to the same teacher, group or room and
// refresh the side panels. They show no messages. Rows whose "ID" is no slot of their kind
// leave the model alone. An edit that reached the model and is then cancelled loads the slot
// again from the row as restored, carrying the old abbreviation back, and a new row cancelled
// frees its slot: the model holds what the grids show. Either marks the data set modified.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "database/data_module.h"
#include "database/edited_row.h"
#include "database/slot_references.h"
#include "database/table_event_frame.h"
#include "database/table_transfer.h"
#include "model/records.h"
#include "model/timetable_model.h"
#include "platform/dbf/table.h"

namespace zuriplan {

class Host;
class Messages;

class DataEntryChangeHandlers {
 public:
  // Binds the handlers to DataSourceNomAsg, DataSourceProf, DataSourceGrup, DataSourceAula,
  // DataSourceAsig, DataSourceAsigEstruct, DataSourceAsigProf and DataSourceConex. Every
  // argument must outlive the handlers.
  DataEntryChangeHandlers(TimetableModel& model, TDataMod& dataMod, Host& host,
                          const Messages& messages, TableTransfer& transfer,
                          TableEventFrame& frame);
  // Unbinds them.
  ~DataEntryChangeHandlers();
  DataEntryChangeHandlers(const DataEntryChangeHandlers&) = delete;
  DataEntryChangeHandlers& operator=(const DataEntryChangeHandlers&) = delete;

  // A modified subject name is loaded and its abbreviation carried to the lines and teacher
  // assignments; then the subject-colour panel.
  void DataSourceNomAsgDataChange();
  // On the kind's tab: the detail view shows the lines of the current row, the solution frame
  // follows it, a modified row is loaded and its abbreviation carried, and a move to another
  // row refreshes the side panels.
  void DataSourceProfDataChange();
  void DataSourceGrupDataChange();
  void DataSourceAulaDataChange();
  // A modified line or teacher assignment, in its own grid, is loaded into its slot.
  void DataSourceAsigDataChange();
  void DataSourceAsigEstructDataChange();
  void DataSourceAsigProfDataChange();
  // On the connections tab: the detail view shows the lines of the current connection.
  void DataSourceConexDataChange();

 private:
  void ResourceDataChange(ResourceKind kind);
  void FollowInSolutionFrame(ResourceKind kind, const std::string& abbrev);
  // How the rows of a line or teacher-assignment table reach their slots: the table's current
  // row into a slot, whichever grid is current.
  struct RowSlots {
    int Capacity;
    void (*Load)(TableTransfer& transfer, dbf::Table& rows, int slot);
    void (*Free)(TimetableModel& model, int slot);
  };
  static const RowSlots kLineSlots;
  static const RowSlots kTeacherAssignmentSlots;
  // A change of a line or teacher-assignment table while no routine writes or checks the
  // tables: a modified row is loaded into its slot, and the end of its edit loads the slot again
  // or frees it, whichever grid is current by then (an edit may end as the focus leaves for
  // another tab). Only a row in edit in the table's own grid gives that grid the focus.
  void FollowLineRow(dbf::Table& table, bool ownGrid, EditedRow& edited, const RowSlots& slots);
  // The same for a subject-name, teacher, group or room row, whose abbreviation is carried to
  // the lines and teacher assignments.
  void FollowNamedRow(NamedTable table, dbf::Table& rows, std::optional<int> slot);
  void StoreTouched(const TouchedTables& touched);
  void ReloadNamedRow(NamedTable table, int slot);
  void AssignConnections();

  TimetableModel& model_;
  TDataMod& dataMod_;
  Host& host_;
  const Messages& messages_;
  TableTransfer& transfer_;
  TableEventFrame& frame_;
  // The record number of the teacher, group and room row for which the side panels were last
  // refreshed, by ResourceKind; -1 before the first.
  std::array<int64_t, 3> lastRecNo_{-1, -1, -1};
  // The rows being edited: of the named tables by NamedTable, then of TablaAsig, TablaAsigEstruct
  // and TablaAsigProf.
  std::array<EditedRow, 4> editedNamed_{};
  EditedRow editedLine_;
  EditedRow editedDetailLine_;
  EditedRow editedTeacherAssignment_;
};

}  // namespace zuriplan
