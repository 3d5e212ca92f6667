#include <vector>

#include "generation/condition_checks.h"
#include "generation/generation_context.h"
#include "generation/own_ring.h"
#include "generation/week_geometry.h"
#include "model/availability_grid.h"

namespace zuriplan {
namespace {

// A group whose ponderation factor is exactly this one is not weighed.
constexpr int kUnweighedFactor = 2;
// Subjects weigh heavy above this weight and light below it.
constexpr int kMiddleWeight = 3;

int WeightOf(const TimetableModel& model, int32_t subject) {
  return IsReal(subject, static_cast<int64_t>(model.SubjectNames.size()))
             ? model.SubjectNames[subject].Weight
             : 0;
}

// The group's session in a cell; -1 for a free cell or one of the judged ring.
int32_t OtherSessionAt(const OccupancyGrid& grid, int cell, OwnRing& own) {
  const int32_t occupant = grid[cell];
  return occupant >= 0 && !own.Holds(occupant) ? occupant : -1;
}

// "Alternas": a heavy subject may not stand next to a heavy one, nor a light one next to a light
// one. The neighbours are the group's cells right before and right after the session's cells,
// within the day.
bool AlternationBroken(const TimetableModel& model, const OccupancyGrid& grid,
                       const WeekGeometry& week, const JudgedCells& cells, int weight,
                       OwnRing& own) {
  const auto clashes = [&](int cell) {
    const int32_t neighbour = OtherSessionAt(grid, cell, own);
    if (neighbour < 0) return false;
    const int other = WeightOf(model, model.Sessions[neighbour].Subject);
    return (weight > kMiddleWeight && other > kMiddleWeight) ||
           (weight < kMiddleWeight && other < kMiddleWeight);
  };
  if (cells.CellInDay > 0 && clashes(cells.Cell - 1)) return true;
  const int dayEnd = week.DayStart(cells.Day) + week.D;
  return cells.End < dayEnd && clashes(cells.End);
}

}  // namespace

int CheckWeighting(const GenerationContext& run, int session, int ringCell, int level) {
  if (level == 0) return 1;
  const TimetableModel& model = run.Model;
  const Session* s = model.SessionAt(session);
  if (s == nullptr || !IsRealMember(*s) || s->UnitIndex != 0) return 1;
  const int32_t group = s->Group;
  const std::vector<uint8_t>& factors = run.Tables.GroupPonderationTable;
  if (!IsReal(group, model.Groups.Capacity()) || model.Groups[group].Id == kNone ||
      !IsReal(group, static_cast<int64_t>(factors.size())) || factors[group] == kUnweighedFactor)
    return 1;
  const WeekGeometry week = GeometryOf(model);
  const JudgedCells cells = JudgedCellsOf(week, *s, ringCell);
  if (cells.Cell < 0) return 0;

  const int weight = WeightOf(model, s->Subject);
  const int factor = factors[group];
  const OccupancyGrid& grid = model.Groups.Grids[group];
  const Resource& record = model.Groups[group];
  OwnRing own(model, session);
  // The day's weighted cells, the session's included, may not exceed its usable cells times the
  // group's factor.
  int weighed = (cells.End - cells.Cell) * weight;
  int usable = 0;
  for (int c = week.DayStart(cells.Day); c < week.DayStart(cells.Day) + week.D; ++c) {
    if (const int32_t occupant = OtherSessionAt(grid, c, own); occupant >= 0)
      weighed += WeightOf(model, model.Sessions[occupant].Subject);
    if (static_cast<unsigned char>(record.Availability[c]) < kProhibitedCode) ++usable;
  }
  if (usable * factor < weighed) return 0;

  int edge = week.D * factor / 5;  // cells from the day's start or end that suit heavy subjects
  if (edge == 0) edge = week.D / 2;
  const bool heavy = weight > kMiddleWeight;
  const bool light = weight < kMiddleWeight;
  const int at = cells.CellInDay;
  switch (run.Parameters.HeavySubjectRule) {
    case 'P':
      return (heavy && at > edge) || (light && at < edge) ? 0 : 1;
    case 'F':
      return (heavy && at < week.D - edge) || (light && at > week.D - edge) ? 0 : 1;
    case 'A':
      return AlternationBroken(model, grid, week, cells, weight, own) ? 0 : 1;
    default:
      return 1;
  }
}

}  // namespace zuriplan
