// What a distribution grid DGConex (the connection panel's, the session editor's and the session
// information panel's) shows of a connection's grid: a block
// strip over one row per member row, a column per used unit of the week. Row 0 is the strip; row
// r >= 1 is the grid's row r - 1. A widened cell is drawn over the line to its right, so that one
// ring (in the strip) or one multi-unit session (in a row) reads as one bar.
#pragma once

#include <cstdint>
#include <string>

#include "model/timetable_model.h"

namespace zuriplan {

inline constexpr int32_t kStripGrey = 0x808080;

struct DistributionCell {
  int32_t Fill = 0xFFFFFF;  // 0x00BBGGRR
  int32_t TextColour = 0x000000;
  std::string Text;  // Windows-1252: the first 2 characters of the subject's abbreviation
  bool Widened = false;
  bool operator==(const DistributionCell&) const = default;
};

// The cell of assignment line `line`: its subject's colours and the first 2 characters of its
// abbreviation; white and empty for a line without subject name.
DistributionCell LineDistributionCell(const TimetableModel& model, int32_t line);

// Connection k's cell of DGConex (k 1..999 with a grid; any other k, or a cell outside the grid,
// shows grey in the strip and white below).
DistributionCell DistributionCellAt(const TimetableModel& model, int k, int row, int column);

struct DistributionSize {
  int Rows = 0;     // member rows + 1
  int Columns = 0;  // the highest column holding a line + 1
  bool Visible = false;
};

// The grid's size for connection k: hidden when it has no rows and no used column beyond the
// first.
DistributionSize DistributionGridSize(const TimetableModel& model, int k);

}  // namespace zuriplan
