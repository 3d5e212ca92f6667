/*
 * Chooses a teacher for one session whose teacher is open, during the conflict search. The ring's
 * incident is noted only once per ring placement, through the run's IncidentWritten flag. A
 * teacher already chosen for the line is reused, and the cells it occupies become conflicts.
 * Otherwise the first row slot with groups left whose grid is entirely free over the cells is
 * taken, and its use is counted.
 */
#include "generation/pool_teacher.h"

#include "generation/conflicts.h"
#include "generation/generation_context.h"
#include "generation/session_description.h"
#include "generation/week_geometry.h"
#include "model/ring_walk.h"

namespace zuriplan {
namespace {

// The teacher chosen for the first session of the same line that has one, or kNone.
int32_t TeacherOfLine(const TimetableModel& model, int32_t line) {
  const int sessions = SessionsInUse(model);
  for (int i = 0; i < sessions; ++i) {
    const Session& other = model.Sessions[i];
    if (other.Assignment == line && IsResource(other.ChosenTeacher)) return other.ChosenTeacher;
  }
  return kNone;
}

// Exactly -1: a cell freed by a removal in this search is not offered to another teacher.
bool FreeOver(const OccupancyGrid& grid, int first, int end) {
  // An empty range (first equal to end) counts as free.
  for (int c = first; c < end; ++c)
    if (grid[c] != kFreeCell) return false;
  return true;
}

}  // namespace

int ChoosePoolTeacher(GenerationContext& run, int session, int first, int end,
                      ConflictList& conflicts) {
  TimetableModel& model = run.Model;
  Session& s = model.Sessions[session];
  // PlaceRingBySearch resets IncidentWritten for each ring, so only the first open session
  // searched for a ring is noted.
  if (run.IncidentWritten == 0) {
    run.Incidents.Note(s.Assignment, DescribeSession(model, session));
    run.IncidentWritten = 1;
  }

  if (const int32_t teacher = TeacherOfLine(model, s.Assignment); teacher != kNone) {
    s.ChosenTeacher = teacher;
    const OccupancyGrid& grid = model.Teachers.Grids[teacher];
    for (int c = first; c < end; ++c) {
      // Negative cells are free. A fixed or moved occupant ends the choice at once, with the
      // conflicts found so far left in the list. Any other occupant is added as a conflict.
      if (grid[c] < 0) continue;
      if (IsFixedOrMoved(model.Sessions[grid[c]])) return kFixedOrMovedInWay;
      AddConflict(model, conflicts, grid[c]);
    }
    return 0;
  }

  // A session without a real row gets no teacher, yet still returns 0.
  if (!IsReal(s.TeacherAssignmentLine, static_cast<int64_t>(model.TeacherAssignments.size())))
    return 0;
  TeacherAssignment& row = model.TeacherAssignments[s.TeacherAssignmentLine];
  for (int slot = 0; slot < kTeachersPerAssignment; ++slot) {
    const int32_t teacher = row.Teachers[slot];
    if (IsResource(teacher) && row.UseCounts[slot] < row.GroupCounts[slot] &&
        FreeOver(model.Teachers.Grids[teacher], first, end)) {
      s.ChosenTeacher = teacher;
      ++row.UseCounts[slot];
      return 0;
    }
  }
  return kNoPoolTeacher;
}

}  // namespace zuriplan
