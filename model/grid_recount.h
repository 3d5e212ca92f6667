// The occupancy grids rebuilt from the sessions alone and held against the grids as they stand:
// every cell that a placed session books must name its ring, every other cell must be free. A run
// that left a ring's old cells behind, or lost some, shows here; so do two rings booking one cell.
#pragma once

#include <cstdint>
#include <vector>

#include "model/records.h"

namespace zuriplan {

class TimetableModel;

struct GridFinding {
  ResourceKind Kind;
  int32_t Resource;
  int32_t Cell;
  int32_t Held;    // what the grid holds
  int32_t Booked;  // the session the sessions put there (-1: none); for a clash, the second one
};

struct GridRecount {
  std::vector<GridFinding> Mismatches;  // grid cells that disagree with the sessions
  std::vector<GridFinding> Clashes;     // cells that sessions of two rings book at once
};

// Places every placed real session as placement would, into grids of its own, and compares.
GridRecount RecountGrids(const TimetableModel& model);

}  // namespace zuriplan
