/*
 * Builds one connection's grid. TryBuildConnectionGrid restarts the block counter, drops k's
 * unarranged-member records and releases any old grid. It then lays an ordinary grid here, or a
 * flexible one through LayFlexibleGrid, and undoes the grid and the assignment extras when memory
 * runs out. BuildConnectionGrid turns its result into 1 or 0.
 */
#include "model/connection_grid.h"

#include <new>

#include "model/assignment_extras.h"
#include "model/connected_units.h"
#include "model/connection_fields.h"
#include "model/connection_grid_cells.h"
#include "model/connection_marks.h"
#include "model/flexible_grid.h"
#include "model/messages.h"

namespace zuriplan {
namespace {

// Row r takes the r-th member; its entries are laid from column 0, a "." leaving its column
// empty (marked as a gap inside parentheses).
void LayOrdinaryGrid(TimetableModel& model, Connection& connection) {
  const auto members = ConnectionMembers(connection);
  const int step = UnitStep(model.Parameters);
  AllocateConnectionGrid(connection, static_cast<int>(members.size()),
                         GridColumns(model.Parameters));
  for (int row = 0; row < connection.Rows; ++row) {
    // Indexing is in range because Rows was set to the member count just above.
    const int32_t line = members[row];
    int column = 0;
    ForEachConnectedUnit(
        model.AssignmentExtras[line].ConnectedLengths, step, model.BlockCounter,
        [&](const ConnectedUnit& unit) {
          if (column < connection.Columns)
            LayUnit(GridCell(connection, row, column), line, step, unit);
          // The column advances even past Columns, so units of an over-long text are dropped
          // rather than wrapped to the next row.
          ++column;
        },
        [&](bool insideParentheses) {
          // A "." outside parentheses only leaves its column empty; inside them the kGapMark keeps
          // the column in the block's ring.
          if (insideParentheses && column < connection.Columns)
            GridCell(connection, row, column).Length = kGapMark;
          ++column;
        });
  }
  // Runs only once every member row is laid, so it sees the whole grid.
  MarkConnectionRuns(connection);
}

}  // namespace

GridBuildResult TryBuildConnectionGrid(TimetableModel& model, int k, Host& host,
                                       const Messages& messages) {
  if (!IsReal(k, static_cast<int64_t>(model.Connections.size()))) return GridBuildResult::NoGrid;
  Connection& connection = model.Connections[k];
  // ForEachConnectedUnit increments the counter before using it, so starting at -1 gives the first
  // block the id 0.
  model.BlockCounter = -1;
  ForgetUnarrangedMembers(model, k);
  // Released before the early returns, so a NoGrid result leaves k with no grid.
  ReleaseConnectionGrid(connection);
  if (ConnectionMembers(connection).empty() || model.AssignmentExtras.empty() ||
      GridColumns(model.Parameters) == 0)
    return GridBuildResult::NoGrid;
  try {
    if (connection.Flexible == 0)
      LayOrdinaryGrid(model, connection);
    else if (!LayFlexibleGrid(model, k))
      return GridBuildResult::NoGrid;
  } catch (const std::bad_alloc&) {
    // Drops a partly laid grid so that no half-built grid stays behind.
    ReleaseConnectionGrid(connection);
    ShowOutOfMemory(host, messages, kConnectionMemoryTag);
    FreeAssignmentExtras(model);
    return GridBuildResult::OutOfMemory;
  }
  return GridBuildResult::Built;
}

int BuildConnectionGrid(TimetableModel& model, int k, Host& host, const Messages& messages) {
  return TryBuildConnectionGrid(model, k, host, messages) == GridBuildResult::Built ? 1 : 0;
}

}  // namespace zuriplan
