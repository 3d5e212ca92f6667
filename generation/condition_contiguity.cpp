#include <algorithm>
#include <vector>

#include "generation/condition_checks.h"
#include "generation/generation_context.h"
#include "generation/own_ring.h"
#include "generation/week_geometry.h"
#include "model/day_bands.h"
#include "model/effective_resources.h"

namespace zuriplan {
namespace {

// How many cells of gaps each level below the desired one costs.
constexpr int kCellsPerLevel = 4;

// The teacher's classes in one band of one day.
struct BandSpan {
  int First = -1;
  int Last = -1;
  int Count = 0;

  void Take(int cell) {
    if (Count++ == 0) First = cell;
    Last = cell;
  }
  int Gaps() const { return Count > 0 ? Last - First + 1 - Count : 0; }
};

struct Bands {
  DayBands Bounds;
  int Count;
  int Start(int band) const { return Bounds.Bounds[band]; }
  int End(int band) const { return Bounds.Bounds[band + 1]; }
};

Bands BandsOf(const TimetableModel& model) {
  Bands bands{BuildDayBands(model.Parameters), 0};
  bands.Count = std::clamp(bands.Bounds.Count, 0, kDayBandBounds - 1);
  return bands;
}

// The gaps a teacher has on a day, band by band; -1 when the teacher has no class that day. The
// judged session's own ring is not the teacher's class: a placed session is judged as if it were
// not there yet.
int GapsOfDay(const OccupancyGrid& grid, const WeekGeometry& week, const Bands& bands, int day,
              OwnRing& own) {
  int gaps = 0;
  bool any = false;
  for (int band = 0; band < bands.Count; ++band) {
    BandSpan span;
    for (int c = bands.Start(band); c < bands.End(band); ++c) {
      const int32_t occupant = grid[week.DayStart(day) + c];
      if (occupant >= 0 && !own.Holds(occupant)) span.Take(c);
    }
    gaps += span.Gaps();
    any = any || span.Count > 0;
  }
  return any ? gaps : -1;
}

// A session of an odd number of half-hours joins a group session at a half-hour boundary: right
// after one that ends on a half hour, or right before one that starts on one. Cells of the
// session's own ring count as free.
bool JoinsAtHalfHour(const TimetableModel& model, const Session& s, int session,
                     const JudgedCells& cells) {
  const OccupancyGrid* grid = GridOf(model.Groups, EffectiveGroup(s));
  if (grid == nullptr) return false;
  OwnRing own(model, session);
  const auto taken = [&](int c) { return (*grid)[c] >= 0 && !own.Holds((*grid)[c]); };
  const auto free = [&](int c) { return (*grid)[c] == kFreeCell || own.Holds((*grid)[c]); };
  const int span = cells.End - cells.Cell;
  if (cells.CellInDay % 2 == 1 && taken(cells.Cell - 1) && free(cells.Cell)) return true;
  return (cells.CellInDay + span) % 2 == 1 && taken(cells.End) && free(cells.End - 1);
}

// Gaps of the teacher's week before and after the placement, and whether the placement leaves the
// teacher alone in a band of a day that has other classes.
struct GapCount {
  bool AloneInBand = false;
  int Before = 0;
  int After = 0;
  int WeekTaken = 0;  // the teacher's cells with the session's
};

GapCount CountGaps(const OccupancyGrid& grid, const WeekGeometry& week, const Bands& bands,
                   const JudgedCells& cells, int gapsToday, OwnRing& own) {
  GapCount count;
  const int span = cells.End - cells.Cell;
  count.WeekTaken = span;
  for (int day = 0; day < week.Days; ++day) {
    for (int band = 0; band < bands.Count; ++band) {
      BandSpan taken;
      for (int c = bands.Start(band); c < bands.End(band); ++c) {
        const int cell = week.DayStart(day) + c;
        if (cell >= cells.Cell && cell < cells.End) {
          taken.Take(c);
        } else if (grid[cell] >= 0 && !own.Holds(grid[cell])) {
          taken.Take(c);
          ++count.WeekTaken;
        }
      }
      const bool holdsSession = day == cells.Day && cells.CellInDay >= bands.Start(band) &&
                                cells.CellInDay < bands.End(band);
      if (holdsSession && taken.Count == span) count.AloneInBand = true;
      count.After += taken.Gaps();
      if (holdsSession)
        count.Before += gapsToday;
      else if (day != cells.Day)
        count.Before += taken.Gaps();
    }
  }
  return count;
}

}  // namespace

int CheckContiguity(const GenerationContext& run, int session, int ringCell, int level) {
  if (level == 0) return 1;
  const TimetableModel& model = run.Model;
  const Session* s = model.SessionAt(session);
  if (s == nullptr || !IsRealMember(*s) || s->UnitIndex != 0) return 1;
  const WeekGeometry week = GeometryOf(model);
  const JudgedCells cells = JudgedCellsOf(week, *s, ringCell);
  if (cells.Cell < 0) return 0;

  int result = 1;
  const int32_t teacher = EffectiveTeacher(*s);
  const OccupancyGrid* grid = GridOf(model.Teachers, teacher);
  const Bands bands = BandsOf(model);
  OwnRing own(model, session);
  // A teacher with no class that day can take the session anywhere in it.
  const int gapsToday = grid != nullptr ? GapsOfDay(*grid, week, bands, cells.Day, own) : -1;
  if (gapsToday >= 0) {
    const GapCount gaps = CountGaps(*grid, week, bands, cells, gapsToday, own);
    if (gaps.AloneInBand) return 0;
    if (level == kStrictContiguity && gaps.After > 0) return 0;
    // The gaps, and 4 cells more per level below the desired one, must not exceed the cells the
    // teacher still has to teach.
    const std::vector<int32_t>& loads = run.Tables.TeacherLoads;
    const int32_t load = IsReal(teacher, static_cast<int64_t>(loads.size())) ? loads[teacher] : 0;
    if ((run.Parameters.ContiguityDesired - level) * kCellsPerLevel + gaps.After >
        load - gaps.WeekTaken)
      result = 0;
    if (level == 2 && gaps.Before > gaps.After) result = 1;   // the placement closes gaps
    if (level == 1 && gaps.Before >= gaps.After) result = 1;  // it opens none
  }
  if ((cells.End - cells.Cell) % 2 == 1 && IsResource(s->Group))
    result = JoinsAtHalfHour(model, *s, session, cells) ? 1 : 0;
  return result;
}

}  // namespace zuriplan
