/*
 * Counts one resource's gaps and badly placed classes. Its availability codes are rebuilt for the
 * cells in use, with its restriction code written in. Gaps are summed band by band over its
 * occupancy grid, then each occupied cell is checked against those codes.
 */
#include "model/resource_gaps.h"

#include <algorithm>

#include "model/availability_grid.h"
#include "model/band_occupancy.h"
#include "model/restriction_code.h"

namespace zuriplan {
namespace {

// The resource's codes over the week's cells, its restriction code written in, marks included.
AvailabilityGrid ResourceCodes(const TimetableModel& model, const Resource& resource) {
  AvailabilityGrid codes = FreeGrid();
  const int cells = ShapeOf(model).CellsInUse();
  std::copy(resource.Availability, resource.Availability + cells, codes.begin());
  ApplyRestrictionCode(model, codes, resource.Restrictions, MergeMode::Marks);
  return codes;
}

}  // namespace

ResourceGapCounts ResourceGaps(const TimetableModel& model, ResourceKind kind, int index) {
  ResourceGapCounts counts;
  const ResourceTable& table = model.Resources(kind);
  // The index is checked against the smaller of capacity and grid count, so both table[index] and
  // Grids[index] exist.
  if (!IsReal(index, std::min<int64_t>(table.Capacity(), table.Grids.size()))) return counts;
  const OccupancyGrid& occupancy = table.Grids[index];
  const AvailabilityGrid codes = ResourceCodes(model, table[index]);

  ForEachDayBand(model, occupancy, [&](const BandOccupancy& band) { counts.Gaps += band.Gaps(); });
  const WeekShape shape = ShapeOf(model);
  for (int cell = 0; cell < shape.CellsInUse(); ++cell) {
    if (occupancy[cell] < 0) continue;
    if (IsForbiddenCode(codes[cell])) ++counts.Forbidden;
    // A forbidden cell counts in both totals, so Unwanted is never below Forbidden.
    if (IsForbiddenCode(codes[cell]) || codes[cell] == kNotDesiredCode) ++counts.Unwanted;
  }
  return counts;
}

}  // namespace zuriplan
