// The distribution of a session's assignment line or connection, as the session editor and the
// session information panel draw it: one row of the line's units, or the connection's grid under
// a strip of its block marks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frames/connection_distribution.h"
#include "model/timetable_model.h"

namespace zuriplan {

// Copies every session of connection number k (flexible or not, by the session's own number of
// that kind) into its own cell of the connection's grid, so that the grid shows the arrangement
// the sessions really have. Cells outside the grid are left alone.
void SyncConnectionGrid(TimetableModel& model, int k, bool flexible);

// The connection whose grid a session's distribution shows: its flexible connection, else its
// connection, else kNone.
int32_t ShownConnectionOf(const TimetableModel& model, int s);

struct SessionDistribution {
  int32_t Connection = kNone;  // ShownConnection; kNone draws the line's own units
  int Rows = 0;                // with a connection, row 0 is the block strip
  int Columns = 0;
  std::vector<DistributionCell> Cells;  // row-major

  const DistributionCell& At(int row, int column) const { return Cells[row * Columns + column]; }
};

// The distribution of session s (none, or a free session: one white cell) with the given shown
// connection (kNone or below 1: the line's own units).
SessionDistribution BuildDistribution(const TimetableModel& model, int s, int32_t shownConnection);

// The session of a clicked cell: without a connection the line's session whose ordinal among the
// line's sessions is the column; with one, the session of grid cell (row - 1, column); -1 for the
// strip, an empty cell or a cell outside the grid.
int DistributionCellSession(const TimetableModel& model, int s, int32_t shownConnection, int row,
                            int column);

}  // namespace zuriplan
