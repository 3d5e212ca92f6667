// The cells of a connection grid: (Rows + 1) x Columns, row-major, the last row holding the
// column marks. Helpers for the builders and the arrangement of flexible connections.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/connected_units.h"
#include "model/records.h"

namespace zuriplan {

inline constexpr uint8_t kUnsetLength = 255;
// An empty cell inside parentheses: the column still belongs to the block's ring.
inline constexpr uint8_t kGapMark = 1;

inline constexpr ConnectionGridCell kEmptyGridCell{
    .Assignment = kNone,
    .Length = kUnsetLength,
    .UnitIndex = -1,
    .BlockUnits = -1,
    .UnitShift = 0,
    .BlockId = kNone,
    .PlacedCell = -1,
    .BuiltSession = -1,
};

// The cell at (row, column); the caller keeps row <= Rows and column < Columns.
inline ConnectionGridCell& GridCell(Connection& connection, int row, int column) {
  return connection.Grid[static_cast<std::size_t>(row) * connection.Columns + column];
}
inline const ConnectionGridCell& GridCell(const Connection& connection, int row, int column) {
  return connection.Grid[static_cast<std::size_t>(row) * connection.Columns + column];
}

inline bool HoldsLine(const ConnectionGridCell& cell) {
  return IsReal(cell.Assignment, kAssignmentCapacity);
}

// Rows member rows plus the mark row, every cell empty. Throws std::bad_alloc.
void AllocateConnectionGrid(Connection& connection, int rows, int columns);
// No grid: ConnectionCellAt gives null for every cell.
void ReleaseConnectionGrid(Connection& connection);
void ClearGridRow(Connection& connection, int row);

// The last column at which the row (or any member row) holds a line; -1 when none does.
int LastUsedColumn(const Connection& connection, int row);
int LastUsedColumn(const Connection& connection);

// Writes a unit of `line` into the cell; every unit covers `step` cells.
void LayUnit(ConnectionGridCell& cell, int32_t line, int step, const ConnectedUnit& unit);

}  // namespace zuriplan
