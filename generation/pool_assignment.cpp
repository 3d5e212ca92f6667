/*
 * Decides whether a ring needs pool teachers, and hands them out from teacher-assignment rows.
 * IsPoolRing walks the ring's members. AssignPoolTeachers first resets the open rooms and teachers
 * of the unplaced sessions related to the given one. It then gives each related session that still
 * needs a teacher the first row slot with groups left, counts that use in the row, and copies the
 * choice to the unplaced sessions of the same line.
 */
#include "generation/pool_assignment.h"

#include "generation/conflicts.h"
#include "model/ring_walk.h"
#include "model/timetable_model.h"

namespace zuriplan {

namespace {

bool RealLine(const TimetableModel& model, int32_t line) {
  return IsReal(line, model.AssignmentCount);
}

// Sessions of s's line, or of every line of its line's connection.
bool Related(const TimetableModel& model, const Session& s, const Session& other) {
  // A session on no real line is related to nothing. Without a connection, only the same line
  // counts; with one, every line sharing that connection number counts.
  if (!RealLine(model, other.Assignment)) return false;
  const int32_t connection = model.Assignments[s.Assignment].ConnectionNumber;
  if (connection == kNone) return other.Assignment == s.Assignment;
  return model.Assignments[other.Assignment].ConnectionNumber == connection;
}

void ShareChoice(TimetableModel& model, int32_t line, int32_t teacher) {
  const int sessions = SessionsInUse(model);
  for (int j = 0; j < sessions; ++j) {
    Session& other = model.Sessions[j];
    // Only unplaced sessions take the choice; placed ones keep theirs.
    if (other.Assignment == line && other.StartCell < 0) other.ChosenTeacher = teacher;
  }
}

// The first slot of the row with a teacher and a group left, or -1.
int FreeSlot(const TimetableModel& model, const TeacherAssignment& row) {
  // Slot order decides: an earlier slot wins while its use count is below its group count.
  for (int slot = 0; slot < kTeachersPerAssignment; ++slot)
    if (IsReal(row.Teachers[slot], model.Teachers.Capacity()) &&
        row.UseCounts[slot] < row.GroupCounts[slot])
      return slot;
  return -1;
}

}  // namespace

bool IsPoolRing(const TimetableModel& model, int session) {
  bool pool = false;
  ForEachRingMember(model, session, [&](int member) {
    const Session& s = model.Sessions[member];
    // pool is recomputed for each member, and the walk stops at the first member that qualifies,
    // so the result tells whether any member does.
    pool = RealLine(model, s.Assignment) && s.OverrideTeacher >= kOpen && s.Teacher == kOpen &&
           s.ChosenTeacher == kNone;
    return !pool;
  });
  return pool;
}

int AssignPoolTeachers(TimetableModel& model, int session, int combination) {
  // Only combination 0 exists. Any other returns 0 without touching the model, which
  // PlacePoolGroup takes as the end of the combinations.
  if (combination != 0) return 0;
  const int sessions = SessionsInUse(model);
  if (!IsReal(session, sessions) || !RealLine(model, model.Sessions[session].Assignment)) return 1;
  const Session& s = model.Sessions[session];
  for (int i = 0; i < sessions; ++i) {
    Session& other = model.Sessions[i];
    // Placed related sessions keep their choices. A session in a flexible connection is reset only
    // when its ring is alike to the ring of session.
    if (!Related(model, s, other) || other.StartCell >= 0) continue;
    if (other.FlexConnectionNumber != kNone && RingsAlike(model, i, session) == 0) continue;
    // Only open rooms and teachers are reset; set ones are left as they are.
    if (other.Room == kOpen) other.ChosenRoom = kNone;
    if (other.Teacher == kOpen) other.ChosenTeacher = kNone;
  }
  for (int i = 0; i < sessions; ++i) {
    Session& other = model.Sessions[i];
    if (!Related(model, s, other) || (other.Teacher != kOpen && other.Teacher != kNone)) continue;
    // An open session that already has a real chosen teacher keeps it. Sessions whose teacher is
    // kNone are not skipped here.
    if (other.Teacher == kOpen && IsReal(other.ChosenTeacher, model.Teachers.Capacity())) continue;
    if (!IsReal(other.TeacherAssignmentLine, model.TeacherAssignmentCount)) continue;
    TeacherAssignment& row = model.TeacherAssignments[other.TeacherAssignmentLine];
    const int slot = FreeSlot(model, row);
    if (slot < 0) continue;
    other.ChosenTeacher = row.Teachers[slot];
    // Through ShareChoice, later open sessions of the same line get a real ChosenTeacher, so they
    // are skipped at the check above and do not take another slot.
    ++row.UseCounts[slot];
    ShareChoice(model, other.Assignment, other.ChosenTeacher);
  }
  return 1;
}

}  // namespace zuriplan
