/*
 * Splits a resource's availability grid into the two texts of the work tables and joins such texts
 * back into the grid. Both directions first hold the cell count to 0..kWeekCells, then cut the
 * first text at kFirstAvailabilityCells, so split and join always agree on where the first text
 * ends. For example, if kWeekCells is at least 250, then 250 cells in use give a first text of
 * cells 0..199 and a second of cells 200..249.
 */
#include "database/availability_split.h"

#include <algorithm>

#include "model/availability_grid.h"

namespace zuriplan {
namespace {

// The cells from..to-1 of the grid, each taken from text or free where text ends.
void CopyCells(GridCells grid, int from, int to, std::string_view text) {
  // A text shorter than its range leaves the remaining cells free, and any characters of a longer
  // text past the range are ignored.
  for (int cell = from; cell < to; ++cell) {
    const std::size_t at = static_cast<std::size_t>(cell - from);
    grid[cell] = at < text.size() ? text[at] : kFreeCode;
  }
}

// A negative count becomes 0, so nothing is split or written, and a count past the week is cut to
// the week's cells.
int HeldToWeek(int cellsInUse) { return std::clamp(cellsInUse, 0, kWeekCells); }

}  // namespace

AvailabilityTexts SplitAvailability(ConstGridCells grid, int cellsInUse) {
  const int cells = HeldToWeek(cellsInUse);
  const int firstEnd = std::min(cells, kFirstAvailabilityCells);
  return {std::string(grid.data(), grid.data() + firstEnd),
          std::string(grid.data() + firstEnd, grid.data() + cells)};
}

AvailabilityTexts SplitAvailability(const Resource& resource, int cellsInUse) {
  return SplitAvailability(ConstGridCells(resource.Availability), cellsInUse);
}

void JoinAvailability(GridCells grid, int cellsInUse, std::string_view first,
                      std::string_view second) {
  const int cells = HeldToWeek(cellsInUse);
  const int firstEnd = std::min(cells, kFirstAvailabilityCells);
  // The first text always starts at cell 0 and the second at firstEnd. With fewer than 200 cells
  // in use, the second range is empty, so the second text is ignored.
  CopyCells(grid, 0, firstEnd, first);
  CopyCells(grid, firstEnd, cells, second);
}

void JoinAvailability(Resource& resource, int cellsInUse, std::string_view first,
                      std::string_view second) {
  JoinAvailability(GridCells(resource.Availability), cellsInUse, first, second);
}

}  // namespace zuriplan
