/*
 * Judges one candidate cell for a whole ring. It resets room teachers and notes the ring's rooms
 * and pupils. It then checks each real member against the day spread, the conflicts and every
 * condition at the given levels, and collects the rings in the way into conflicts. The cell is
 * accepted with its conflict count, or rejected with kImpossibleCell.
 */
#include "generation/ring_evaluation.h"

#include <algorithm>

#include "generation/condition_checks.h"
#include "generation/conflicts.h"
#include "generation/generation_context.h"
#include "generation/room_choice.h"
#include "generation/week_geometry.h"
#include "model/day_spread.h"
#include "model/ring_walk.h"

namespace zuriplan {
namespace {

// Whether one member may stand at the cell, at the levels given.
bool MemberFits(GenerationContext& run, int member, int cell, const ConditionLevels& levels,
                ConflictList& conflicts) {
  // The checks run in order and stop at the first failure, so later checks are skipped. conflicts
  // is shared by all members, so its count covers the whole ring.
  const bool advanced = run.Parameters.AdvancedMode != 0;
  return DaySpreadGrade(run.Model, member, cell, levels.Alternation, advanced) >=
             levels.Alternation &&
         FindConflicts(run, member, cell, conflicts, levels.Preferences) < kImpossibleCount &&
         CheckWeighting(run, member, cell, levels.Weighting) != 0 &&
         CheckContiguity(run, member, cell, levels.Contiguity) != 0 &&
         CheckPreferences(run, member, cell, levels.Preferences) != 0 &&
         CheckDailyMinimum(run, -1, member, cell, levels.MinimumSessions) != 0;
}

}  // namespace

int EvaluateRingAt(GenerationContext& run, int ring, int cell, const ConditionLevels& levels,
                   ConflictList& conflicts) {
  conflicts.Clear();
  TimetableModel& model = run.Model;
  // A cell outside the week, or a ring outside the sessions in use, is rejected before anything is
  // reset.
  if (!GeometryOf(model).InWeek(cell) || !IsReal(ring, SessionsInUse(model)))
    return kImpossibleCell;

  ResetRoomTeachers(run);
  run.ShowMemoryAndPump();
  NoteRingRoomsAndPupils(run, ring, run.Status.PlacingMode != 0);

  bool fits = true;
  // The walk stops at the first member that fails; members that are not real leave fits unchanged.
  ForEachRingMember(model, ring, [&](int member) {
    if (IsRealMember(model.Sessions[member]))
      fits = MemberFits(run, member, cell, levels, conflicts);
    return fits;
  });
  // Even when every member fits, a count that reaches kImpossibleCount rejects the cell.
  if (fits && conflicts.Count() < kImpossibleCount) return conflicts.Count();

  if (run.Parameters.AdvancedMode == 0) {
    ForEachRingMember(model, ring, [&](int member) {
      Session& s = model.Sessions[member];
      if (IsRealMember(s)) s.ChosenRoom = kNone;
      return true;
    });
  }
  return kImpossibleCell;
}

}  // namespace zuriplan
