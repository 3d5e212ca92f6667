/*
 * Rewrites values read from a data file in place so that every reference, number, cell position
 * and ring link fits the model's tables, and reports nothing. The repairers for each record type
 * bring their own fields into range through RepairReference and RepairNumber. RepairSession and
 * RepairCellText also check cells against the week in use given by the parameters. RepairRings
 * walks the NextMember links of all sessions in use and turns every session that is not on a
 * closed cycle into a ring of its own.
 */
#include "model/data_file_repair.h"

#include <vector>

#include "model/ring_walk.h"

namespace zuriplan {
namespace {

constexpr int kMaxConnectionNumber = 999;
constexpr int kMaxConnectionLevel = 9;

void RepairNumber(int16_t& number, int highest) {
  // Zero and negative numbers are rejected just like values above highest. For example, a
  // connection level of 10 becomes kNone while 9 is kept.
  if (number < 1 || number > highest) number = static_cast<int16_t>(kNone);
}

template <class Record>
void FreeForeignIds(std::vector<Record>& records) {
  for (std::size_t slot = 0; slot < records.size(); ++slot) {
    int32_t& id = records[slot].Id;
    // A record counts only in the slot its Id names. So Id 7 found in slot 3 frees slot 3; the
    // record is not moved to slot 7.
    if (id != kNone && id != static_cast<int32_t>(slot)) id = kNone;
  }
}

// Points the session at itself and resets its unit, block and split fields, so that it stands
// alone as a one-unit block.
void MakeRingOfOne(Session& session, int index) {
  session.NextMember = index;
  session.UnitIndex = 0;
  session.BlockUnits = 1;
  session.BlockId = static_cast<int16_t>(kNone);
  session.Split = 1;
}

}  // namespace

void RepairReference(int32_t& reference, int capacity) {
  // kNone and kOpen pass unchanged. Any other value that IsReal rejects for this capacity becomes
  // kNone.
  if (reference != kNone && reference != kOpen && !IsReal(reference, capacity)) reference = kNone;
}

void FreeRecordsWithForeignIds(TimetableModel& model) {
  FreeForeignIds(model.SubjectNames);
  FreeForeignIds(model.Groups.Records);
  FreeForeignIds(model.Teachers.Records);
  FreeForeignIds(model.Rooms.Records);
  FreeForeignIds(model.Assignments);
}

void RepairAssignment(Assignment& line) {
  RepairReference(line.Subject, kSubjectNameCapacity);
  RepairReference(line.Group, kResourceCapacity);
  RepairReference(line.Teacher, kResourceCapacity);
  RepairReference(line.Room, kResourceCapacity);
  RepairNumber(line.ConnectionNumber, kMaxConnectionNumber);
  RepairNumber(line.FlexConnectionNumber, kMaxConnectionNumber);
  RepairNumber(line.ConnectionLevel, kMaxConnectionLevel);
}

void RepairTeacherAssignment(TeacherAssignment& record) {
  RepairReference(record.Subject, kSubjectNameCapacity);
  for (int32_t& teacher : record.Teachers) RepairReference(teacher, kResourceCapacity);
}

void RepairResourceComment(ResourceComment& comment) {
  RepairReference(comment.OwnerIndex, kResourceCapacity);
}

void RepairSession(Session& session, const GeneralParameters& parameters) {
  RepairReference(session.Assignment, kAssignmentCapacity);
  RepairReference(session.Subject, kSubjectNameCapacity);
  for (int32_t* resource :
       {&session.Group, &session.Teacher, &session.ChosenTeacher, &session.SavedTeacher,
        &session.Room, &session.ChosenRoom, &session.SavedRoom, &session.OverrideGroup,
        &session.OverrideTeacher, &session.OverrideRoom})
    RepairReference(*resource, kResourceCapacity);
  RepairReference(session.TeacherAssignmentLine, kTeacherAssignmentCapacity);
  RepairNumber(session.ConnectionNumber, kMaxConnectionNumber);
  RepairNumber(session.FlexConnectionNumber, kMaxConnectionNumber);
  RepairNumber(session.ConnectionLevel, kMaxConnectionLevel);

  // An unplaced session has no cells to check.
  if (session.StartCell == kFreeCell) return;
  // The end is computed in 64 bits so that start plus length cannot wrap. A session at cell 10
  // with length 3 ends at 13 and stays placed only if CellsInUse is at least 13.
  const int64_t end = int64_t{session.StartCell} + session.Length;
  if (session.StartCell < 0 || session.Length < 1 || end > parameters.CellsInUse())
    session.StartCell = kFreeCell;
}

void RepairCellText(CellText& text, const GeneralParameters& parameters) {
  RepairReference(text.OwnerTeacher, kResourceCapacity);
  RepairReference(text.OwnerGroup, kResourceCapacity);
  RepairReference(text.OwnerRoom, kResourceCapacity);
  // kFreeCell passes unchanged; any other position must be a cell of the week in use.
  if (text.CellPosition != kFreeCell && !IsReal(text.CellPosition, parameters.CellsInUse()))
    text.CellPosition = kFreeCell;
}

void RepairRings(TimetableModel& model) {
  const int sessions = SessionsInUse(model);
  enum : uint8_t { kUnseen, kOnPath, kDone };
  // state marks each session as unvisited, on the current walk, or finished. onRing records
  // sessions found on a closed cycle. pathPosition gives each session's index in path, so the
  // cycle can be cut out when a walk meets itself.
  std::vector<uint8_t> state(sessions, kUnseen);
  std::vector<uint8_t> onRing(sessions, 0);
  std::vector<int> pathPosition(sessions, 0);
  std::vector<int> path;
  for (int start = 0; start < sessions; ++start) {
    if (state[start] != kUnseen) continue;
    // Follow the links until they leave the table or reach a session seen before; the sessions
    // of this walk from a repeated one on form a new closed ring.
    path.clear();
    int member = start;
    // A walk stops at a link outside the table or at any session already seen. Each session is
    // entered once in all, so the whole pass is linear in the number of sessions.
    while (IsReal(member, sessions) && state[member] == kUnseen) {
      state[member] = kOnPath;
      pathPosition[member] = static_cast<int>(path.size());
      path.push_back(member);
      member = model.Sessions[member].NextMember;
    }
    // Only a return to a session of this same walk closes a new cycle. For the walk 0→1→2→1,
    // sessions 1 and 2 form the ring and 0 does not. Reaching a finished session means the path
    // feeds into an earlier ring or dead end, so none of it is marked.
    if (IsReal(member, sessions) && state[member] == kOnPath)
      for (std::size_t p = pathPosition[member]; p < path.size(); ++p) onRing[path[p]] = 1;
    for (const int visited : path) state[visited] = kDone;
  }
  // Sessions on closed rings keep their links and block fields untouched.
  for (int s = 0; s < sessions; ++s)
    if (!onRing[s]) MakeRingOfOne(model.Sessions[s], s);
}

}  // namespace zuriplan
