/*
 * Copies into a SolutionSnapshot, and back, everything a regeneration may overwrite: the sessions
 * in use, the group, teacher and room grids, teacher assignment and extra records, held and info
 * state, and the solution-present flag.
 */
#include "model/regeneration_snapshot.h"

#include <algorithm>

#include "model/ring_walk.h"
#include "model/timetable_model.h"

namespace zuriplan {

SolutionSnapshot TakeSnapshot(const TimetableModel& model) {
  SolutionSnapshot snapshot;
  const int sessions = SessionsInUse(model);
  snapshot.Sessions.assign(model.Sessions.begin(), model.Sessions.begin() + sessions);
  // Count keeps the last index, sessions - 1, because RestoreSnapshot writes it straight back into
  // LastSession.
  snapshot.Count = sessions - 1;
  snapshot.GroupGrids = model.Groups.Grids;
  snapshot.TeacherGrids = model.Teachers.Grids;
  snapshot.RoomGrids = model.Rooms.Grids;
  snapshot.TeacherAssignments = model.TeacherAssignments;
  snapshot.AssignmentExtras = model.AssignmentExtras;
  snapshot.Held = model.Held;
  snapshot.Info = model.Info;
  snapshot.SolutionPresent = model.Flags.SolutionPresent;
  return snapshot;
}

void RestoreSnapshot(TimetableModel& model, const SolutionSnapshot& snapshot) {
  // Every slot is emptied first, so sessions the rebuilt table held past the saved count do not
  // remain.
  std::fill(model.Sessions.begin(), model.Sessions.end(), EmptySession());
  std::copy(snapshot.Sessions.begin(), snapshot.Sessions.end(), model.Sessions.begin());
  model.LastSession = snapshot.Count;
  model.Groups.Grids = snapshot.GroupGrids;
  model.Teachers.Grids = snapshot.TeacherGrids;
  model.Rooms.Grids = snapshot.RoomGrids;
  model.TeacherAssignments = snapshot.TeacherAssignments;
  model.AssignmentExtras = snapshot.AssignmentExtras;
  model.Held = snapshot.Held;
  model.Info = snapshot.Info;
  model.Flags.SolutionPresent = snapshot.SolutionPresent;
}

}  // namespace zuriplan
