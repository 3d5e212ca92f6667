#include "generation/candidate_cells.h"

#include <algorithm>
#include <array>

#include "generation/generation_context.h"
#include "generation/search_tables.h"
#include "generation/week_geometry.h"
#include "model/effective_resources.h"
#include "model/ring_walk.h"

namespace zuriplan {
namespace {

// The cells of its day a member needs from the ring's start cell on: its length for a single
// unit, its block and the block's shift otherwise.
int DayCellsNeeded(const Session& s, int unit) {
  return s.BlockId == kNone ? s.Length : unit * (s.BlockUnits + s.UnitShift);
}

// Days in steps of two from the start; with an even number of days that reaches only one parity,
// so the other follows, again in steps of two.
int VisitedDay(int start, int k, int days) {
  if (days % 2 == 1) return (start + 2 * k) % days;
  const int half = days / 2;
  return k < half ? (start + 2 * k) % days : (start + 1 + 2 * (k - half)) % days;
}

// Whether the first member's line meets few enough times a week that its rings are best begun on
// the first day.
bool StartsOnFirstDay(int days, int weeklySessions) {
  return (days == 3 && weeklySessions == 2) ||
         (days > 3 && days - weeklySessions >= 2 && weeklySessions != 1);
}

class CandidateOrder {
 public:
  CandidateOrder(const WeekGeometry& week, AvailabilityGrid& codes, int dayCells,
                 std::span<int32_t> cells)
      : week_(week), codes_(codes), dayCells_(dayCells), cells_(cells) {}

  // Offers a cell of the wanted code once: its code is consumed whether or not it is taken.
  void Take(int day, int cellInDay, char code) {
    const int cell = week_.DayStart(day) + cellInDay;
    if (codes_[cell] != code) return;
    codes_[cell] = '\0';
    if (cellInDay + dayCells_ <= week_.D && count_ < static_cast<int>(cells_.size()))
      cells_[count_++] = cell;
  }

  void Ascending(int day, int step, char code) {
    for (int c = 0; c < week_.D; c += step) Take(day, c, code);
  }
  void Descending(int day, int step, char code) {
    for (int c = week_.D - step; c >= 0; c -= step) Take(day, c, code);
  }
  // From an even cell on, round the day.
  void FromCell(int day, int first, int step, char code) {
    first -= first % 2;
    for (int c = first; c < first + week_.D; c += step) Take(day, c % week_.D, code);
  }

  int Count() const { return count_; }

 private:
  const WeekGeometry& week_;
  AvailabilityGrid& codes_;
  int dayCells_;
  std::span<int32_t> cells_;
  int count_ = 0;
};

}  // namespace

int PickStartDay(GenerationContext& run, int session) {
  const TimetableModel& model = run.Model;
  const WeekGeometry week = GeometryOf(model);
  const Session* s = model.SessionAt(session);
  const OccupancyGrid* grid = s != nullptr ? GridOf(model.Teachers, EffectiveTeacher(*s)) : nullptr;
  if (grid == nullptr || week.Empty()) return 0;
  std::array<int, kMaxDays> taken{};
  for (int day = 0; day < week.Days; ++day)
    taken[day] = static_cast<int>(std::count_if(grid->begin() + week.DayStart(day),
                                                grid->begin() + week.DayStart(day) + week.D,
                                                [](int32_t cell) { return cell >= 0; }));
  const int first = run.Random.RandomBelow(week.Days);
  int fewest = week.D;  // a full day is never chosen
  int chosen = first;
  for (int k = 0; k < week.Days; ++k) {
    const int day = (first + k) % week.Days;
    if (taken[day] < fewest) {
      fewest = taken[day];
      chosen = day;
    }
  }
  return chosen;
}

int OrderCandidateCells(GenerationContext& run, int ring, std::span<int32_t> cells) {
  std::fill(cells.begin(), cells.end(), kFreeCell);
  const TimetableModel& model = run.Model;
  const WeekGeometry week = GeometryOf(model);
  const Session* first = model.SessionAt(ring);
  if (first == nullptr || week.Empty()) return 0;

  // The merged codes of the line, which the order consumes: a copy of the run's table.
  AvailabilityGrid codes = model.AssignmentAt(first->Assignment) != nullptr
                               ? run.Prepared().CandidateCodes(first->Assignment)
                               : FreeGrid();

  int start = PickStartDay(run, ring);
  const AssignmentExtra* extra = model.AssignmentExtraAt(first->Assignment);
  if (StartsOnFirstDay(week.Days, extra != nullptr ? extra->WeeklySessions : 0)) start = 0;

  // Whole hours start on whole hours; in half-hour mode so do sessions of whole hours, unless
  // mid-hour starts are allowed.
  const int length = SessionSpan(*first, week.Unit);
  const int step = model.Parameters.HalfHourMode == 0                       ? 2
                   : model.Parameters.MidHourStarts != 0 || length % 2 == 1 ? 1
                                                                            : 2;
  int dayCells = 0;
  ForEachRingMember(model, ring, [&](int member) {
    const Session& s = model.Sessions[member];
    if (IsRealMember(s)) dayCells = std::max(dayCells, DayCellsNeeded(s, week.Unit));
    return true;
  });

  CandidateOrder order(week, codes, dayCells, cells);
  for (int k = 0; k < week.Days; ++k) {
    const int day = VisitedDay(start, k, week.Days);
    order.Ascending(day, step, kDesiredCode);
    order.FromCell(day, run.Random.RandomBelow(week.D), step, kFreeCode);
    order.Ascending(day, step, kMarkACode);
    order.Descending(day, step, kMarkDCode);
    order.Ascending(day, step, kNotDesiredCode);
    order.Ascending(day, step, kProhibitedCode);
  }
  return order.Count();
}

}  // namespace zuriplan
