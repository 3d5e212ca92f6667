#include "model/connection_marks.h"

#include "model/connection_grid_cells.h"

namespace zuriplan {
namespace {

template <class Test>
bool AnyRow(const Connection& connection, int column, Test&& test) {
  for (int row = 0; row < connection.Rows; ++row)
    if (test(GridCell(connection, row, column))) return true;
  return false;
}

// Some row holds a unit that continues a block begun in an earlier column.
bool ContinuesBlock(const Connection& connection, int column) {
  return AnyRow(connection, column, [](const ConnectionGridCell& cell) {
    return HoldsLine(cell) && cell.UnitIndex > 0;
  });
}

bool IsGapMark(const ConnectionGridCell& cell) {
  return !HoldsLine(cell) && cell.Length == kGapMark;
}

// Some row's block goes on into the next column.
bool ContinuesIntoNext(const Connection& connection, int column) {
  return AnyRow(connection, column, [](const ConnectionGridCell& cell) {
    return HoldsLine(cell) && cell.UnitIndex < cell.BlockUnits - 1;
  });
}

// UnitShift of every member cell of the ring of columns first .. end - 1: a unit that continues
// its block keeps the shift of the unit before it; any other takes its distance from the ring's
// first column.
void SetRingShifts(Connection& connection, int first, int end) {
  for (int column = first; column < end; ++column) {
    for (int row = 0; row < connection.Rows; ++row) {
      ConnectionGridCell& cell = GridCell(connection, row, column);
      if (column == 0)
        cell.UnitShift = 0;
      else if (cell.UnitIndex != 0)
        cell.UnitShift = GridCell(connection, row, column - 1).UnitShift;
      else
        cell.UnitShift = static_cast<int16_t>(column - first);
    }
  }
}

}  // namespace

void MarkConnectionRuns(Connection& connection) {
  const int columns = connection.Columns;
  uint8_t mark = 1;
  int next = 0;
  while (next < columns) {
    int first = next;
    while (first < columns && ContinuesBlock(connection, first)) ++first;
    if (first == columns) return;
    // A ring that reaches the last column ends with the grid.
    int end = first + 1;
    while (end < columns && (ContinuesBlock(connection, end) || AnyRow(connection, end, IsGapMark)))
      ++end;
    SetRingShifts(connection, first, end);
    bool marked = false;
    for (int column = first; column < end; ++column) {
      if (!AnyRow(connection, column,
                  [](const ConnectionGridCell& cell) { return cell.Length != kUnsetLength; }))
        continue;
      GridCell(connection, connection.Rows, column).Length = mark;
      marked = true;
      for (int row = 0; row < connection.Rows; ++row) {
        ConnectionGridCell& cell = GridCell(connection, row, column);
        if (IsGapMark(cell)) cell.Length = kUnsetLength;
      }
    }
    if (marked) ++mark;
    next = end;
  }
}

void MarkArrangedColumns(Connection& connection) {
  uint8_t mark = 1;
  int first = 0;
  for (int column = 0; column < connection.Columns; ++column) {
    GridCell(connection, connection.Rows, column).Length = mark;
    if (!ContinuesIntoNext(connection, column)) {
      SetRingShifts(connection, first, column + 1);
      first = column + 1;
      ++mark;
    }
  }
  SetRingShifts(connection, first, connection.Columns);
}

}  // namespace zuriplan
