/*
 * Toggles and copies the fixed and marked flags of sessions. Every member of a session's ring gets
 * the same flags, and setting one of the two flags clears the other. Changes reach a single ring,
 * every ring in one entity's timetable, or every placed session. Each change that runs sets
 * SolutionModified.
 */
#include "solution/session_flags.h"

#include <algorithm>

#include "model/ring_walk.h"

namespace zuriplan {
namespace {

// Sets `on` flag bits and clears `off` ones on every member of the ring of s.
void SetRingFlags(TimetableModel& model, int s, uint8_t on, uint8_t off) {
  ForEachRingMember(model, s, [&](int member) {
    uint8_t& flags = model.Sessions[member].Flags;
    // The off bits are cleared first, then the on bits are set. For example, flags that are fixed
    // only, with on = marked and off = fixed, become marked only.
    flags = static_cast<uint8_t>((flags & ~off) | on);
    return true;
  });
}

void FlipRingFlag(TimetableModel& model, int s, uint8_t flag, uint8_t exclusive) {
  // A flag already set is cleared on its own. A flag not yet set is set, and the exclusive flag is
  // cleared.
  const bool set = (model.Sessions[s].Flags & flag) != 0;
  SetRingFlags(model, s, set ? 0 : flag, static_cast<uint8_t>(set ? flag : exclusive));
  model.Flags.SolutionModified = 1;
}

// Every ring of the entity's timetable takes the session's `flag` and loses `exclusive`.
void CopyToTimetable(TimetableModel& model, const EntityCell& at, uint8_t flag, uint8_t exclusive) {
  const int s = SessionInCell(model, at);
  if (s < 0) return;
  // on is either the flag or 0. flag & ~on then clears the flag on every ring when the clicked
  // session lacks it.
  const uint8_t on = model.Sessions[s].Flags & flag;
  const OccupancyGrid& grid = model.Resources(at.Table).Grids[at.Entity];
  // The scan stops at kWeekCells even if more cells are in use.
  const int cells = std::min(model.Parameters.CellsInUse(), kWeekCells);
  for (int cell = 0; cell < cells; ++cell)
    if (IsReal(grid[cell], SessionsInUse(model)))
      SetRingFlags(model, grid[cell], on, static_cast<uint8_t>((flag & ~on) | exclusive));
  model.Flags.SolutionModified = 1;
}

}  // namespace

void ToggleFixed(TimetableModel& model, const EntityCell& at) {
  const int s = SessionInCell(model, at);
  if (s >= 0) FlipRingFlag(model, s, kFixedFlag, kMarkedFlag);
}

void ToggleMarked(TimetableModel& model, const EntityCell& at) {
  const int s = SessionInCell(model, at);
  if (s >= 0) FlipRingFlag(model, s, kMarkedFlag, kFixedFlag);
}

void FixTimetable(TimetableModel& model, const EntityCell& at) {
  CopyToTimetable(model, at, kFixedFlag, kMarkedFlag);
}

void MarkTimetable(TimetableModel& model, const EntityCell& at) {
  CopyToTimetable(model, at, kMarkedFlag, kFixedFlag);
}

void FixSolution(TimetableModel& model, const EntityCell& at) {
  const int s = SessionInCell(model, at);
  if (s < 0) return;
  const uint8_t on = model.Sessions[s].Flags & kFixedFlag;
  for (int i = 0; i < SessionsInUse(model); ++i) {
    Session& session = model.Sessions[i];
    // Unplaced sessions keep their flags.
    if (session.StartCell < 0) continue;
    // Both flags are cleared, then the clicked session's fixed bit is applied. So every placed
    // session becomes fixed, or becomes neither fixed nor marked.
    session.Flags = static_cast<uint8_t>((session.Flags & ~(kFixedFlag | kMarkedFlag)) | on);
  }
  model.Flags.SolutionModified = 1;
}

}  // namespace zuriplan
