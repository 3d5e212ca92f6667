#include "model/resource_gaps.h"

#include <algorithm>

#include "model/availability_grid.h"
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

// The free cells between the first and the last class of the cells from..to (exclusive).
int32_t BandGaps(const OccupancyGrid& occupancy, int from, int to) {
  int first = -1, last = -1, classes = 0;
  for (int cell = from; cell < to; ++cell) {
    if (occupancy[cell] < 0) continue;
    if (first < 0) first = cell;
    last = cell;
    ++classes;
  }
  return first < 0 ? 0 : last - first + 1 - classes;
}

}  // namespace

ResourceGapCounts ResourceGaps(const TimetableModel& model, ResourceKind kind, int index) {
  ResourceGapCounts counts;
  const ResourceTable& table = model.Resources(kind);
  if (!IsReal(index, std::min<int64_t>(table.Capacity(), table.Grids.size()))) return counts;
  const OccupancyGrid& occupancy = table.Grids[index];
  const AvailabilityGrid codes = ResourceCodes(model, table[index]);

  const WeekShape shape = ShapeOf(model);
  const DayBands& bands = model.Bands;
  const int bandCount = std::clamp(bands.Count, 0, kDayBandBounds - 1);
  const auto bound = [&](int i) { return std::clamp(bands.Bounds[i], 0, shape.CellsPerDay); };
  for (int day = 0; day < shape.Days; ++day) {
    const int dayStart = shape.FirstCell(day);
    for (int band = 0; band < bandCount; ++band) {
      const int from = dayStart + bound(band);
      counts.Gaps += BandGaps(occupancy, from, std::max(from, dayStart + bound(band + 1)));
    }
    for (int cell = dayStart; cell < dayStart + shape.CellsPerDay; ++cell) {
      if (occupancy[cell] < 0) continue;
      if (IsForbiddenCode(codes[cell])) ++counts.Forbidden;
      if (IsForbiddenCode(codes[cell]) || codes[cell] == kNotDesiredCode) ++counts.Unwanted;
    }
  }
  return counts;
}

}  // namespace zuriplan
