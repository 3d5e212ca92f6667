#include "model/day_spread.h"

#include <algorithm>

#include "model/effective_resources.h"
#include "model/ring_walk.h"
#include "model/timetable_model.h"

namespace zuriplan {

namespace {

// The grid that shows the session's subject on other days: its group's, else its teacher's,
// else its room's.
const OccupancyGrid* ReferenceGrid(const TimetableModel& model, const Session& s) {
  const struct {
    const ResourceTable& Table;
    int32_t Index;
  } choices[] = {{model.Groups, EffectiveGroup(s)},
                 {model.Teachers, EffectiveTeacher(s)},
                 {model.Rooms, EffectiveRoom(s)}};
  for (const auto& choice : choices)
    if (IsReal(choice.Index, static_cast<int64_t>(choice.Table.Grids.size())))
      return &choice.Table.Grids[choice.Index];
  return nullptr;
}

int PlacedSessionsOfLine(const TimetableModel& model, int32_t line) {
  const auto placed = [&](int32_t i) {
    return model.Sessions[i].Assignment == line && model.Sessions[i].StartCell >= 0;
  };
  // The ring index lists the line's sessions; without it every session is looked at.
  if (const RingIndex* index = CurrentRingIndex(model);
      index != nullptr && IsReal(line, kAssignmentCapacity)) {
    const std::span<const int32_t> sessions = SessionsOfLine(*index, line);
    return static_cast<int>(std::count_if(sessions.begin(), sessions.end(), placed));
  }
  const int sessions = SessionsInUse(model);
  int count = 0;
  for (int i = 0; i < sessions; ++i)
    if (placed(i)) ++count;
  return count;
}

// Whether some ring in the grid on that day has a member of the graded session's subject and
// group. A day outside the week has none.
bool SubjectOnDay(const TimetableModel& model, const OccupancyGrid& grid, const Session& graded,
                  int day) {
  const GeneralParameters& parameters = model.Parameters;
  if (day < 0 || day >= parameters.DaysPerWeek) return false;
  const int first = day * parameters.CellsPerDay();
  const int end = std::min(first + parameters.CellsPerDay(), kWeekCells);
  const RingIndex* index = CurrentRingIndex(model);
  int32_t checked = kFreeCell;  // a unit fills several cells: look at each ring once per run
  for (int cell = first; cell < end; ++cell) {
    const int32_t occupant = grid[cell];
    if (occupant < 0 || occupant == checked) continue;
    checked = occupant;
    const RingSummaryMatch summary =
        MatchRingSummary(index, occupant, graded.Subject, graded.Group);
    if (summary != RingSummaryMatch::Unknown) {
      if (summary == RingSummaryMatch::Every) return true;
      continue;
    }
    bool found = false;
    ForEachRingMember(model, occupant, [&](int member) {
      const Session& s = model.Sessions[member];
      found = s.Subject == graded.Subject && s.Group == graded.Group;
      return !found;
    });
    if (found) return true;
  }
  return false;
}

}  // namespace

int DaySpreadGrade(const TimetableModel& model, int session, int cell, int level,
                   bool advancedMode) {
  if (!IsReal(session, SessionsInUse(model))) return 1;
  const Session& graded = model.Sessions[session];
  const OccupancyGrid* grid = ReferenceGrid(model, graded);
  if (grid == nullptr) return 1;
  if (graded.Kind == 'G' || level == 0) return 2;

  // Subjects that meet every day, or nearly, cannot avoid neighbouring days.
  const GeneralParameters& parameters = model.Parameters;
  const int days = parameters.DaysPerWeek;
  const AssignmentExtra* extra = model.AssignmentExtraAt(graded.Assignment);
  const int weekly = extra != nullptr ? extra->WeeklySessions : 0;
  if (weekly <= 1 || days <= 2) return 2;
  if (days == 3 && weekly != 2) return 2;
  if (days > 3 && days - weekly < 2) return 2;
  if (cell < 0 || parameters.CellsPerDay() <= 0) return 2;  // not a place in the week

  const int day = cell / parameters.CellsPerDay();
  // With only two days to spare there is little room to spread: the line's first session is good
  // only on the first day.
  if (weekly == days - 2 && (advancedMode || level == 2)) {
    const int placed = PlacedSessionsOfLine(model, graded.Assignment);
    const bool startsTheWeek = advancedMode ? placed == 1 : placed == 0;
    if (startsTheWeek && day != 0) return 0;
  }

  const bool prev = SubjectOnDay(model, *grid, graded, day - 1);
  const bool prev2 = SubjectOnDay(model, *grid, graded, day - 2);
  const bool next = SubjectOnDay(model, *grid, graded, day + 1);
  const bool next2 = SubjectOnDay(model, *grid, graded, day + 2);
  const bool threeInARow = (prev && prev2) || (next && next2) || (prev && next);
  if (advancedMode) return threeInARow ? 0 : (prev || next) ? 1 : 2;
  if (level == 2) return prev || next ? 0 : 2;
  if (level == 1) return threeInARow ? 0 : 1;
  return 2;
}

}  // namespace zuriplan
