/*
 * Sums an entity's per-band span, gaps and occupied cells over every day band of its grid. The
 * unplaced figure is the weekly load minus the placed cells. A separate count covers the sessions
 * that carry an override of the view's kind.
 */
#include "solution/entity_statistics.h"

#include <algorithm>

#include "model/band_occupancy.h"
#include "model/ring_walk.h"
#include "model/weekly_load.h"

namespace zuriplan {
namespace {

LoadKind LoadKindOf(ResourceKind kind) {
  // Any kind other than Group and Teacher maps to Room.
  return kind == ResourceKind::Group     ? LoadKind::Group
         : kind == ResourceKind::Teacher ? LoadKind::Teacher
                                         : LoadKind::Room;
}

}  // namespace

EntityFigures EntityStatistics(const TimetableModel& model, ResourceKind kind, int entity) {
  EntityFigures figures;
  const ResourceTable& table = model.Resources(kind);
  // Checks against the smaller of capacity and grid count, so both table[entity] and Grids[entity]
  // are in range.
  if (!IsReal(entity, std::min<int64_t>(table.Capacity(), table.Grids.size())) ||
      table[entity].Id == kNone)
    return figures;
  ForEachDayBand(model, table.Grids[entity], [&](const BandOccupancy& band) {
    figures.Presence += band.Span();
    figures.Gaps += band.Gaps();
    figures.Placed += band.Occupied;
  });
  // Clamped at zero: a load of 10 with 12 cells placed gives 0, not -2.
  figures.Unplaced = std::max(0, WeeklyLoad(model, LoadKindOf(kind), entity) - figures.Placed);
  return figures;
}

int ReassignedSessions(const TimetableModel& model, ResourceKind kind, int entity) {
  int count = 0;
  for (int s = 0; s < SessionsInUse(model); ++s) {
    const Session& session = model.Sessions[s];
    switch (kind) {
      case ResourceKind::Teacher:
        // The condition adds 0 or 1, so a session naming the entity as both teacher and chosen
        // teacher counts once.
        count += (session.Teacher == entity || session.ChosenTeacher == entity) &&
                 session.OverrideTeacher != kNone;
        break;
      case ResourceKind::Group:
        count += session.Group == entity && session.OverrideGroup != kNone;
        break;
      case ResourceKind::Room:
        count += (session.Room == entity || session.ChosenRoom == entity) &&
                 session.OverrideRoom != kNone;
        break;
    }
  }
  return count;
}

}  // namespace zuriplan
