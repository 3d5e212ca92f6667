// A resource's availability grid as the work tables keep it: the cells of the week in use in two
// text fields, "CUAD1" with the first 200 cells and "CUAD2" with the rest.
#pragma once

#include <string>
#include <string_view>

#include "model/availability_grid.h"
#include "model/records.h"

namespace zuriplan {

inline constexpr int kFirstAvailabilityCells = 200;  // the width of "CUAD1"

struct AvailabilityTexts {
  std::string First;   // "CUAD1": cells 0 .. min(n, 200) - 1
  std::string Second;  // "CUAD2": cells 200 .. n - 1, empty when n is 200 or less
};

// The first cellsInUse (0..280) cells of the grid, split over the two fields.
AvailabilityTexts SplitAvailability(ConstGridCells grid, int cellsInUse);
AvailabilityTexts SplitAvailability(const Resource& resource, int cellsInUse);

// Puts the two texts back over the first cellsInUse cells; a cell that its text does not reach
// is free ("."), and the cells from cellsInUse on are left as they are.
void JoinAvailability(GridCells grid, int cellsInUse, std::string_view first,
                      std::string_view second);
void JoinAvailability(Resource& resource, int cellsInUse, std::string_view first,
                      std::string_view second);

}  // namespace zuriplan
