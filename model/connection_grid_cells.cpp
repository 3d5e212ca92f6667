/*
 * Allocates, releases and scans connection grids, stored row-major as Rows + 1 rows of Columns
 * cells; the extra last row holds the column marks.
 */
#include "model/connection_grid_cells.h"

#include <algorithm>
#include <vector>

namespace zuriplan {

void AllocateConnectionGrid(Connection& connection, int rows, int columns) {
  // Example: 3 members and 10 columns give 4 × 10 = 40 cells, the last 10 being the mark row.
  connection.Grid.assign(static_cast<std::size_t>(rows + 1) * columns, kEmptyGridCell);
  connection.Rows = rows;
  connection.Columns = columns;
}

void ReleaseConnectionGrid(Connection& connection) {
  // Swapping with an empty vector gives the storage back, which clear() would keep.
  std::vector<ConnectionGridCell>().swap(connection.Grid);
  connection.Rows = 0;
  connection.Columns = 0;
}

void ClearGridRow(Connection& connection, int row) {
  for (int column = 0; column < connection.Columns; ++column)
    GridCell(connection, row, column) = kEmptyGridCell;
}

int LastUsedColumn(const Connection& connection, int row) {
  // Scans from the right, so the first line found is the last one.
  for (int column = connection.Columns - 1; column >= 0; --column)
    if (HoldsLine(GridCell(connection, row, column))) return column;
  return -1;
}

int LastUsedColumn(const Connection& connection) {
  int last = -1;
  // Only member rows are scanned; the mark row is never counted.
  for (int row = 0; row < connection.Rows; ++row)
    last = std::max(last, LastUsedColumn(connection, row));
  return last;
}

void LayUnit(ConnectionGridCell& cell, int32_t line, int step, const ConnectedUnit& unit) {
  cell.Assignment = line;
  // Length records how many cells one unit covers: 2 in whole-hour mode, 1 in half-hour mode.
  cell.Length = static_cast<uint8_t>(step);
  cell.UnitIndex = unit.UnitIndex;
  cell.BlockUnits = unit.BlockUnits;
  cell.BlockId = unit.BlockId;
}

}  // namespace zuriplan
