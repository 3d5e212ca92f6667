#include "model/flexible_arrangement.h"

#include <algorithm>
#include <vector>

#include "model/connection_clash.h"
#include "model/connection_fields.h"
#include "model/connection_grid_cells.h"
#include "model/connection_marks.h"

namespace zuriplan {
namespace {

// Columns 0 .. free - 1 may move: up to the last used column, and before the first column that
// holds a placed session, since a placed session and everything after it keep their place.
int FreeColumns(const Connection& connection) {
  const int used = LastUsedColumn(connection) + 1;
  for (int column = 0; column < used; ++column)
    for (int row = 0; row < connection.Rows; ++row)
      if (GridCell(connection, row, column).PlacedCell >= 0) return column;
  return used;
}

int32_t NumberAt(const TimetableModel& model, const Connection& connection, int row, int column) {
  const ConnectionGridCell& cell = GridCell(connection, row, column);
  return HoldsLine(cell) ? ConnectionNumberOf(model.Assignments[cell.Assignment]) : kNone;
}

// The rows tied to `row`, itself included: rows that hold, in the same free column, a line of
// the same ordinary connection as a tied row, followed from tie to tie.
std::vector<bool> TiedRows(const TimetableModel& model, const Connection& connection, int row,
                           int free) {
  std::vector<bool> tied(connection.Rows, false);
  tied[row] = true;
  for (bool grew = true; grew;) {
    grew = false;
    for (int column = 0; column < free; ++column) {
      for (int a = 0; a < connection.Rows; ++a) {
        const int32_t number = tied[a] ? NumberAt(model, connection, a, column) : kNone;
        if (number == kNone) continue;
        for (int b = 0; b < connection.Rows; ++b) {
          if (!tied[b] && NumberAt(model, connection, b, column) == number) {
            tied[b] = true;
            grew = true;
          }
        }
      }
    }
  }
  return tied;
}

void RotateLeft(Connection& connection, int row, int free) {
  auto first = connection.Grid.begin() + static_cast<std::ptrdiff_t>(row) * connection.Columns;
  std::rotate(first, first + 1, first + free);
}

// Every block of the row lies whole and in order: each unit after the first follows the unit
// before it of the same line, and no block stops before its BlockUnits.
bool BlocksWhole(const Connection& connection, int row) {
  for (int column = 0; column < connection.Columns; ++column) {
    const ConnectionGridCell& cell = GridCell(connection, row, column);
    if (!HoldsLine(cell)) continue;
    if (cell.UnitIndex > 0) {
      if (column == 0) return false;
      const ConnectionGridCell& before = GridCell(connection, row, column - 1);
      if (before.Assignment != cell.Assignment || before.UnitIndex != cell.UnitIndex - 1)
        return false;
    }
    if (cell.UnitIndex < cell.BlockUnits - 1) {
      if (column + 1 == connection.Columns) return false;
      const ConnectionGridCell& after = GridCell(connection, row, column + 1);
      if (after.Assignment != cell.Assignment || after.UnitIndex != cell.UnitIndex + 1)
        return false;
    }
  }
  return true;
}

bool RowsValid(const TimetableModel& model, int k, const std::vector<bool>& rows, int free) {
  const Connection& connection = model.Connections[k];
  for (int row = 0; row < connection.Rows; ++row) {
    if (!rows[row]) continue;
    if (!BlocksWhole(connection, row)) return false;
    for (int column = 0; column < free; ++column) {
      const ConnectionGridCell& cell = GridCell(connection, row, column);
      if (HoldsLine(cell) && ConnectionClash(model, k, cell.Assignment, column) != 0) return false;
    }
  }
  return true;
}

}  // namespace

int ShiftConnectionRow(TimetableModel& model, int k, int row) {
  if (!IsReal(k, static_cast<int64_t>(model.Connections.size()))) return 0;
  Connection& connection = model.Connections[k];
  if (connection.Grid.empty() || !IsReal(row, connection.Rows)) return 0;
  const int free = FreeColumns(connection);
  if (free < 2) return 0;
  const std::vector<bool> tied = TiedRows(model, connection, row, free);
  if (std::find(tied.begin(), tied.begin() + row, true) != tied.begin() + row) return free;
  int rotations = 0;
  do {
    for (int r = 0; r < connection.Rows; ++r)
      if (tied[r]) RotateLeft(connection, r, free);
    ++rotations;
  } while (rotations < free && !RowsValid(model, k, tied, free));
  return rotations;
}

int NextConnectionArrangement(TimetableModel& model, int k) {
  if (!IsReal(k, static_cast<int64_t>(model.Connections.size()))) return 0;
  Connection& connection = model.Connections[k];
  if (connection.Flexible == 0 || connection.Grid.empty()) return 0;
  const int count = FreeColumns(connection);
  auto& digits = model.ArrangementDigits;
  bool found = false;
  for (int row = std::min(connection.Rows, kArrangementDigitCount) - 1; row >= 1 && !found; --row) {
    // Digits kept from another connection may lie outside this one's range: such a row has
    // gone round already.
    if (digits[row] >= 0 && digits[row] < count) {
      const int rotations = ShiftConnectionRow(model, k, row);
      digits[row] += rotations;
      found = rotations > 0 && rotations < count && digits[row] < count;
    }
    if (!found) digits[row] = 0;
  }
  MarkArrangedColumns(connection);
  return found ? 1 : 0;
}

}  // namespace zuriplan
