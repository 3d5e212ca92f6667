// The transfer of records between the dBase work tables and the timetable model, as the
// data-entry frame owns it: Store routines rewrite a whole work table from the model, Load
// routines walk a table in its current order and load each row into the slot its "ID" names,
// Row routines load the current row into one slot. They show no messages; what is wrong in the
// data is left to the checks the Load routines run. None sets DataModified.
#pragma once

#include "database/data_module.h"
#include "database/transfer_checks.h"
#include "database/transfer_frame.h"
#include "model/records.h"
#include "model/timetable_model.h"

namespace zuriplan {

class Host;
class Messages;

class TableTransfer {
 public:
  // Every argument must outlive the transfer.
  TableTransfer(TimetableModel& model, TDataMod& dataMod, Host& host, const Messages& messages,
                TransferChecks& checks, TransferFrame& frame);

  // --- Model to tables. Each writes one row per used slot, "N" (the line number) counting
  // from 1 in slot order, and records that line number as the slot's.
  void StoreSubjectNames();
  void StoreTeachers();
  void StoreGroups();
  void StoreRooms();
  void StoreAssignments();
  void StoreTeacherAssignments();
  // One row per connection number that has members, with its colours normalised.
  void StoreConnections();

  // --- Tables to model, each followed by the kind's check. Rows whose "ID" is no slot of the
  // kind are skipped.
  void LoadSubjectNames();
  void LoadTeachers();
  void LoadGroups();
  void LoadRooms();
  // Also rebuilds the connections and completes the teacher assignments; no check runs.
  void LoadAssignments();
  void LoadTeacherAssignments();

  // --- The current row of the kind's table into slot i; nothing when i is no slot of the kind.
  void LoadSubjectNameRow(int i);
  void LoadResourceRow(ResourceKind kind, int i);
  // Reads the assignment cursor the frame shows, or the given one; may leave the row in edit
  // after writing a connection number back in its "%03d" form (the next move posts it).
  void LoadAssignmentRow(int i);
  void LoadAssignmentRow(dbf::Table& rows, int i);
  void LoadTeacherAssignmentRow(int i);

  // Every table in the order the generation run needs, and the comment memo into the data
  // comment as LoadCommentMemo does, with the hourglass.
  void LoadAllTables();
  // The comment memo, when the user changed it, into the data comment: at most 1190 bytes, the
  // rest zero.
  void LoadCommentMemo();
  // The two directions in which the frame opens: the model into every table (teacher
  // assignments included), or, after an import, the tables into the model with the checks
  // disabled (teacher assignments are not read).
  void StoreAllTables();
  void LoadImportedTables();

 private:
  void StoreResources(ResourceKind kind);
  void LoadResources(ResourceKind kind);
  dbf::Table& AssignmentCursor();

  TimetableModel& model_;
  TDataMod& dataMod_;
  Host& host_;
  const Messages& messages_;
  TransferChecks& checks_;
  TransferFrame& frame_;
};

}  // namespace zuriplan
