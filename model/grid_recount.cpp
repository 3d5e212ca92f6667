/*
 * Rebuilds group, teacher and room occupancy from the placed sessions into scratch Bookings and
 * compares it with the model's grids, which are only read. RecountGrids runs RecountKind once per
 * kind, and every run writes into the same GridRecount. Each run first books the sessions' cells,
 * noting clashes, then checks every cell of every counted resource against its booking.
 */
#include "model/grid_recount.h"

#include <algorithm>

#include "model/placement.h"
#include "model/ring_walk.h"
#include "model/rings.h"
#include "model/timetable_model.h"

namespace zuriplan {

namespace {

// One kind's grids as the sessions book them, resource by resource.
class Bookings {
 public:
  // Cells are laid out row by row, one row per resource, and every cell starts free: with 60
  // cells, resource 2 cell 5 is at index 125.
  Bookings(int resources, int cells)
      : cells_(cells), booked_(static_cast<std::size_t>(resources) * cells, kFreeCell) {}
  int32_t& At(int32_t resource, int cell) {
    return booked_[static_cast<std::size_t>(resource) * cells_ + cell];
  }

 private:
  int cells_;
  std::vector<int32_t> booked_;
};

void RecountKind(const TimetableModel& model, ResourceKind kind, GridRecount& recount) {
  const ResourceTable& table = model.Resources(kind);
  const int resources = std::clamp(table.Count, 0, table.Capacity());
  const int week = std::clamp(model.Parameters.CellsInUse(), 0, kWeekCells);
  Bookings bookings(resources, week);
  for (int s = 0; s < SessionsInUse(model); ++s) {
    const Session& session = model.Sessions[s];
    if (!IsReal(session.Assignment, kAssignmentCapacity) || session.StartCell < 0) continue;
    const int32_t resource = PlacedResource(model, session, kind);
    if (!IsReal(resource, resources)) continue;
    const MemberCellRange cells =
        MemberCellsAt(model.Parameters, session, RingCellOf(model.Parameters, session));
    for (int cell = std::max(cells.First, 0); cell < std::min(cells.End, week); ++cell) {
      int32_t& holder = bookings.At(resource, cell);
      // Sessions of one ring may share a cell. The later session overwrites the holder, so Booked
      // ends as the last session to book the cell.
      if (holder >= 0 && SameRing(model, holder, s) == 0)
        recount.Clashes.push_back({kind, resource, cell, holder, s});
      holder = s;
    }
  }
  for (int32_t r = 0; r < resources; ++r) {
    for (int cell = 0; cell < week; ++cell) {
      const int32_t held = table.Grids[r][cell];
      const int32_t booked = bookings.At(r, cell);
      // A booked cell agrees when the grid holds any session of the same ring, not necessarily the
      // booked one itself.
      const bool agrees = booked < 0 ? held < 0 : held >= 0 && SameRing(model, held, booked) == 1;
      if (!agrees) recount.Mismatches.push_back({kind, r, cell, held, booked});
    }
  }
}

}  // namespace

GridRecount RecountGrids(const TimetableModel& model) {
  GridRecount recount;
  for (ResourceKind kind : {ResourceKind::Group, ResourceKind::Teacher, ResourceKind::Room})
    RecountKind(model, kind, recount);
  return recount;
}

}  // namespace zuriplan
