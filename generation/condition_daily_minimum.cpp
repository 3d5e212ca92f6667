#include <array>

#include "generation/condition_checks.h"
#include "generation/generation_context.h"
#include "generation/own_ring.h"
#include "generation/week_geometry.h"
#include "model/availability.h"
#include "model/effective_resources.h"
#include "model/restriction_code.h"
#include "model/weekly_load.h"

namespace zuriplan {
namespace {

// The teacher's classes per day, in cells and in sessions; sessions of kind "G" do not count.
struct DayLoads {
  std::array<int, kMaxDays> Cells{};
  std::array<int, kMaxDays> Sessions{};
  int WeekCells = 0;

  void Add(int day, int cells) {
    Cells[day] += cells;
    ++Sessions[day];
    WeekCells += cells;
  }
};

// Each session the teacher's grid holds is counted with its length once per run of cells it
// covers, however long the run: a class is a session, not a cell. The judged session's own ring
// is left out, as the caller adds it.
DayLoads LoadsOf(const TimetableModel& model, const WeekGeometry& week, const OccupancyGrid& grid,
                 OwnRing& own) {
  DayLoads loads;
  for (int day = 0; day < week.Days; ++day) {
    int32_t previous = kFreeCell;
    for (int c = week.DayStart(day); c < week.DayStart(day) + week.D; ++c) {
      const int32_t occupant = grid[c];
      if (occupant >= 0 && occupant != previous && !own.Holds(occupant) &&
          model.Sessions[occupant].Kind != 'G')
        loads.Add(day, model.Sessions[occupant].Length);
      previous = occupant;
    }
  }
  return loads;
}

// The days on which the teacher's availability and prohibitions leave fewer usable cells than
// the daily minimum.
int RestrictedDays(const TimetableModel& model, const WeekGeometry& week, const Resource& teacher,
                   int minimumCells) {
  AvailabilityGrid codes = FreeGrid();
  MergeGrid(model, codes, teacher.Availability, MergeMode::Prohibitions);
  MergeRestrictionCode(model, codes, teacher.Restrictions, MergeMode::Prohibitions);
  int restricted = 0;
  for (int day = 0; day < week.Days; ++day) {
    int usable = 0;
    for (int c = week.DayStart(day); c < week.DayStart(day) + week.D; ++c)
      if (!IsForbiddenCode(codes[c])) ++usable;
    if (usable < minimumCells) ++restricted;
  }
  return restricted;
}

const TeacherMinimum& MinimumOf(GenerationContext& run, const WeekGeometry& week, int32_t teacher,
                                int minimumCells) {
  TeacherMinimum& entry = run.MinimumCache[teacher];
  if (entry.WeeklyLoad < 0 || entry.RestrictedDays < 0) {
    entry.WeeklyLoad = TeacherWeeklyLoad(run.Model, teacher);
    entry.RestrictedDays =
        RestrictedDays(run.Model, week, run.Model.Teachers[teacher], minimumCells);
  }
  return entry;
}

}  // namespace

int CheckDailyMinimum(GenerationContext& run, int teacher, int session, int ringCell, int level) {
  if (level == 0) return 1;
  const TimetableModel& model = run.Model;
  const WeekGeometry week = GeometryOf(model);
  const Session* s = session >= 0 ? model.SessionAt(session) : nullptr;
  if (s != nullptr && !IsRealMember(*s)) return 1;
  const bool withCell = s != nullptr && ringCell >= 0;
  JudgedCells cells;
  if (withCell) {
    if (s->UnitIndex != 0) return 1;  // only the first unit of a block is judged
    cells = JudgedCellsOf(week, *s, ringCell);
    if (cells.Cell < 0) return 0;
  }

  if (!IsResource(teacher)) teacher = s != nullptr ? EffectiveTeacher(*s) : kNone;
  if (!IsReal(teacher, static_cast<int64_t>(run.MinimumCache.size()))) return 1;
  const Resource& record = model.Teachers[teacher];
  // Daily limits are in hours: two cells each, in either mode.
  const int maximumCells = 2 * record.MaxHours;
  const int minimumCells = 2 * record.MinHours;

  OwnRing own(model, withCell ? session : -1);
  DayLoads loads = LoadsOf(model, week, model.Teachers.Grids[teacher], own);
  if (withCell && s->Kind != 'G') loads.Add(cells.Day, cells.End - cells.Cell);

  for (int day = 0; day < week.Days; ++day) {
    if (withCell && day != cells.Day) continue;
    if (loads.Sessions[day] > 1 && loads.Cells[day] > maximumCells) return 0;
  }
  // A day still filling up to the minimum is always accepted; only a placement that takes the
  // day above it is judged against the rest of the week.
  if (withCell && (loads.Cells[cells.Day] <= minimumCells || loads.Sessions[cells.Day] == 0))
    return 1;

  const TeacherMinimum& minimum = MinimumOf(run, week, teacher, minimumCells);
  if (minimum.WeeklyLoad < week.Days * minimumCells) return 1;
  int open = week.Days - minimum.RestrictedDays;
  for (int day = 0; day < week.Days; ++day)
    if (loads.Cells[day] >= minimumCells) --open;
  if (open <= 0) return 1;
  return (minimum.WeeklyLoad - loads.WeekCells) / open >= minimumCells ? 1 : 0;
}

}  // namespace zuriplan
