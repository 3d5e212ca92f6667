/*
 * Moves data between the work tables and the model through TableTransfer, which keeps references
 * to its collaborators. The whole-set routines call the per-kind Load and Store routines in a
 * fixed order. LoadCommentMemo copies the memo the frame reports as edited into the model's data
 * comment.
 */
#include "database/table_transfer.h"

#include <string>

#include "model/connections.h"
#include "platform/host/host.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {

namespace {

// The data comment keeps a margin below its 1200 bytes.
constexpr std::size_t kDataCommentLimit = 1190;

}  // namespace

TableTransfer::TableTransfer(TimetableModel& model, TDataMod& dataMod, Host& host,
                             const Messages& messages, TransferChecks& checks, TransferFrame& frame)
    : model_(model),
      dataMod_(dataMod),
      host_(host),
      messages_(messages),
      checks_(checks),
      frame_(frame) {}

void TableTransfer::LoadAllTables() {
  // The hourglass scope covers every load below and ends when the function returns.
  HourglassScope hourglass(host_);
  // Names and resources are loaded before the assignments, which look subjects, groups, teachers
  // and rooms up by abbreviation.
  LoadSubjectNames();
  LoadTeachers();
  LoadGroups();
  LoadRooms();
  LoadAssignments();
  LoadTeacherAssignments();
  LoadCommentMemo();
}

void TableTransfer::LoadCommentMemo() {
  const std::optional<std::string> edited = frame_.EditedCommentMemo();
  if (!edited) return;
  // The text is converted to Windows-1252 before it is cut, so the 1190-byte limit counts stored
  // bytes rather than UTF-8 bytes.
  const std::string comment = Utf8ToCp1252(*edited);
  SetFieldText(model_.DataComment.data(), model_.DataComment.size(),
               std::string_view(comment).substr(0, kDataCommentLimit));
}

void TableTransfer::StoreAllTables() {
  StoreSubjectNames();
  StoreTeachers();
  StoreGroups();
  StoreRooms();
  StoreAssignments();
  StoreTeacherAssignments();
}

void TableTransfer::LoadImportedTables() {
  // The flag is saved here and restored after the second reading, so the imported data is loaded
  // without checks.
  const uint8_t checksEnabled = model_.Flags.ChecksEnabled;
  model_.Flags.ChecksEnabled = 0;
  LoadSubjectNames();
  LoadTeachers();
  LoadGroups();
  LoadRooms();
  LoadAssignments();
  // The connections are rebuilt from the first reading of the lines before they are read again.
  AssignConnections(model_, host_, messages_);
  // Read again: the lines now reach the AssignmentExtra records that keep their line numbers.
  LoadSubjectNames();
  LoadAssignments();
  model_.Flags.ChecksEnabled = checksEnabled;
}

}  // namespace zuriplan
