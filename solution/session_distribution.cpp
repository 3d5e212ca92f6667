/*
 * Builds the cells that the distribution grids draw for a session, and maps a clicked cell back to
 * a session. Without a usable connection, the distribution is one row of the line's units. With a
 * connection, it is the connection's grid under a block strip, which is row 0. SyncConnectionGrid
 * first copies each session's placement into its grid cell and records the session in
 * BuiltSession. DistributionCellAt and DistributionCellSession then read that cell data.
 */
#include "solution/session_distribution.h"

#include <algorithm>

#include "model/connection_grid_cells.h"
#include "model/half_hours.h"
#include "model/ring_walk.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

DistributionCell LineCell(const TimetableModel& model, int32_t line, bool widened) {
  DistributionCell cell = LineDistributionCell(model, line);
  cell.Widened = widened;
  return cell;
}

// Connection 0, and any number from kConnectionCapacity up, counts as no connection.
bool HasConnection(int32_t k) { return k >= 1 && k < kConnectionCapacity; }

// The sessions of a line in index order, the highest included.
std::vector<int> SessionsOfLine(const TimetableModel& model, int32_t line) {
  std::vector<int> sessions;
  for (int c = 0; c < SessionsInUse(model); ++c)
    if (model.Sessions[c].Assignment == line) sessions.push_back(c);
  return sessions;
}

// The columns drawn of a connection: 1 + the highest column any row gives a line.
int UsedColumns(const TimetableModel& model, int32_t k) {
  const Connection& connection = model.Connections[k];
  // An empty grid gives 0 columns without consulting LastUsedColumn.
  return connection.Grid.empty() ? 0 : LastUsedColumn(connection) + 1;
}

}  // namespace

void SyncConnectionGrid(TimetableModel& model, int k, bool flexible) {
  // The vector size is checked too, because Connections may hold fewer entries than
  // kConnectionCapacity.
  if (!HasConnection(k) || static_cast<int>(model.Connections.size()) <= k) return;
  const int rows = model.Connections[k].Rows;
  for (int s = 0; s < SessionsInUse(model); ++s) {
    const Session& session = model.Sessions[s];
    if ((flexible ? session.FlexConnectionNumber : session.ConnectionNumber) != k) continue;
    // Rows past the connection's Rows are skipped. A cell that ConnectionCellAt cannot give
    // (nullptr) is skipped as well.
    if (session.GridRow >= rows) continue;
    ConnectionGridCell* cell = model.ConnectionCellAt(k, session.GridRow, session.GridColumn);
    if (cell == nullptr) continue;
    cell->Assignment = session.Assignment;
    // A negative length is stored as 0, so the cast to uint8_t cannot wrap it to a large value.
    cell->Length = static_cast<uint8_t>(std::max<int>(session.Length, 0));
    cell->UnitIndex = session.UnitIndex;
    cell->BlockUnits = session.BlockUnits;
    cell->UnitShift = session.UnitShift;
    cell->BlockId = session.BlockId;
    cell->PlacedCell = session.StartCell;
    // DistributionCellSession reads this back to turn a clicked grid cell into a session.
    cell->BuiltSession = s;
  }
}

int32_t ShownConnectionOf(const TimetableModel& model, int s) {
  if (!IsReal(s, SessionsInUse(model))) return kNone;
  const Session& session = model.Sessions[s];
  // The flexible connection wins even when the session also has an ordinary one.
  if (HasConnection(session.FlexConnectionNumber)) return session.FlexConnectionNumber;
  if (HasConnection(session.ConnectionNumber)) return session.ConnectionNumber;
  return kNone;
}

SessionDistribution BuildDistribution(const TimetableModel& model, int s, int32_t shownConnection) {
  SessionDistribution d;
  d.Connection = shownConnection;
  // A free session, or one with no assignment, gets a single default cell.
  const bool real = IsReal(s, SessionsInUse(model)) && model.Sessions[s].Assignment != kNone;
  const bool connected = real && HasConnection(shownConnection) &&
                         shownConnection < static_cast<int>(model.Connections.size()) &&
                         !model.Connections[shownConnection].Grid.empty();
  if (!real) {
    d.Connection = kNone;
    d.Rows = d.Columns = 1;
    d.Cells.resize(1);
    return d;
  }
  const int32_t line = model.Sessions[s].Assignment;
  if (!connected) {
    d.Connection = kNone;
    const Assignment* a = model.AssignmentAt(line);
    d.Rows = 1;
    // The number of columns is the line's hours in half-hours divided by the step: 6 and 2 give 3
    // columns. A missing assignment gives 0 columns and no cells.
    d.Columns = a == nullptr ? 0 : ParseHalfHours(FieldText(a->Hours)) / model.Parameters.Step();
    const std::vector<int> units = SessionsOfLine(model, line);
    for (int column = 0; column < d.Columns; ++column) {
      // Columns past the line's session count still get a cell, never widened. A unit is widened
      // when it is not the last unit of its block.
      const Session* unit =
          column < static_cast<int>(units.size()) ? &model.Sessions[units[column]] : nullptr;
      d.Cells.push_back(
          LineCell(model, line, unit != nullptr && unit->UnitIndex < unit->BlockUnits - 1));
    }
    return d;
  }
  const Connection& connection = model.Connections[shownConnection];
  // The extra row is the block strip at row 0. Grid row r is drawn at row r + 1.
  d.Rows = connection.Rows + 1;
  d.Columns = UsedColumns(model, shownConnection);
  for (int row = 0; row < d.Rows; ++row)
    for (int column = 0; column < d.Columns; ++column)
      d.Cells.push_back(DistributionCellAt(model, shownConnection, row, column));
  return d;
}

int DistributionCellSession(const TimetableModel& model, int s, int32_t shownConnection, int row,
                            int column) {
  if (!IsReal(s, SessionsInUse(model)) || model.Sessions[s].Assignment == kNone || column < 0)
    return -1;
  if (!HasConnection(shownConnection) ||
      shownConnection >= static_cast<int>(model.Connections.size())) {
    const std::vector<int> units = SessionsOfLine(model, model.Sessions[s].Assignment);
    // The column counts the line's sessions in index order, matching BuildDistribution's columns.
    return column < static_cast<int>(units.size()) ? units[column] : -1;
  }
  // Row 0 is the strip, so it gives no session. Clicked row r reads grid row r - 1.
  if (row < 1 || column >= UsedColumns(model, shownConnection)) return -1;
  const ConnectionGridCell* cell = model.ConnectionCellAt(shownConnection, row - 1, column);
  if (cell == nullptr || !HoldsLine(*cell)) return -1;
  // A BuiltSession at or past the sessions in use is rejected.
  return IsReal(cell->BuiltSession, SessionsInUse(model)) ? cell->BuiltSession : -1;
}

}  // namespace zuriplan
