#include "database/availability_split.h"

#include <algorithm>

#include "model/availability_grid.h"

namespace zuriplan {
namespace {

// The cells from..to-1 of the grid, each taken from text or free where text ends.
void CopyCells(Resource& resource, int from, int to, std::string_view text) {
  for (int cell = from; cell < to; ++cell) {
    const std::size_t at = static_cast<std::size_t>(cell - from);
    resource.Availability[cell] = at < text.size() ? text[at] : kFreeCode;
  }
}

int HeldToWeek(int cellsInUse) { return std::clamp(cellsInUse, 0, kWeekCells); }

}  // namespace

AvailabilityTexts SplitAvailability(const Resource& resource, int cellsInUse) {
  const int cells = HeldToWeek(cellsInUse);
  const int firstEnd = std::min(cells, kFirstAvailabilityCells);
  const char* grid = resource.Availability;
  return {std::string(grid, grid + firstEnd), std::string(grid + firstEnd, grid + cells)};
}

void JoinAvailability(Resource& resource, int cellsInUse, std::string_view first,
                      std::string_view second) {
  const int cells = HeldToWeek(cellsInUse);
  const int firstEnd = std::min(cells, kFirstAvailabilityCells);
  CopyCells(resource, 0, firstEnd, first);
  CopyCells(resource, firstEnd, cells, second);
}

}  // namespace zuriplan
