#include "frames/connection_distribution.h"

#include "model/connection_grid_cells.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

const Connection* GridOf(const TimetableModel& model, int k) {
  // k must index Connections. A connection with an empty Grid is treated as having none, so the
  // callers never read an empty grid.
  if (!IsReal(k, static_cast<int64_t>(model.Connections.size()))) return nullptr;
  const Connection& connection = model.Connections[k];
  return connection.Grid.empty() ? nullptr : &connection;
}

// The ring mark of a column, 0 for none or a column beyond the grid.
int MarkAt(const Connection& connection, int column) {
  if (column < 0 || column >= connection.Columns) return 0;
  // Ring marks are stored in the grid's extra row at index Rows, just past the member rows 0 to
  // Rows-1.
  const uint8_t mark = GridCell(connection, connection.Rows, column).Length;
  return mark == kUnsetLength ? 0 : mark;
}

}  // namespace

DistributionCell LineDistributionCell(const TimetableModel& model, int32_t line) {
  DistributionCell cell;
  if (!IsReal(line, static_cast<int64_t>(model.Assignments.size()))) return cell;
  const int32_t subject = model.Assignments[line].Subject;
  if (!IsReal(subject, static_cast<int64_t>(model.SubjectNames.size()))) return cell;
  const SubjectName& name = model.SubjectNames[subject];
  cell.Fill = name.BackgroundColour;
  cell.TextColour = name.FontColour;
  // At most the first two bytes are taken; a shorter abbreviation is kept whole.
  cell.Text = std::string(FieldText(name.Abbrev).substr(0, 2));
  return cell;
}

DistributionCell DistributionCellAt(const TimetableModel& model, int k, int row, int column) {
  const Connection* connection = GridOf(model, k);
  DistributionCell cell;
  if (row == 0) {
    cell.Fill = kStripGrey;
    if (connection == nullptr) return cell;
    const int mark = MarkAt(*connection, column);
    if (mark == 0) return cell;
    // Odd marks are white and even ones black, so neighbouring rings alternate: marks 1, 1, 2 give
    // white, white, black.
    cell.Fill = mark % 2 == 1 ? 0xFFFFFF : 0x000000;
    // A column beyond the last is no part of the ring.
    cell.Widened = MarkAt(*connection, column + 1) == mark;
    return cell;
  }
  // Strip row 0 is handled above; row r reads the grid's row r-1, and any cell outside the grid
  // stays white.
  if (connection == nullptr || row - 1 >= connection->Rows || column < 0 ||
      column >= connection->Columns)
    return cell;
  const ConnectionGridCell& unit = GridCell(*connection, row - 1, column);
  if (HoldsLine(unit)) cell = LineDistributionCell(model, unit.Assignment);
  // With BlockUnits 3, unit indexes 0 and 1 widen and index 2 does not, so the block reads as one
  // three-column bar. This holds even for a unit that holds no line.
  cell.Widened = unit.UnitIndex < unit.BlockUnits - 1;
  return cell;
}

DistributionSize DistributionGridSize(const TimetableModel& model, int k) {
  const Connection* connection = GridOf(model, k);
  if (connection == nullptr) return {1, 1, false};
  const int used = LastUsedColumn(*connection);
  // A negative result means no used column. It is treated as column 0, so the grid always has at
  // least one column.
  const int highest = used < 0 ? 0 : used;
  // The grid is hidden only when it has no rows and nothing beyond column 0. For example, 2 rows
  // with highest used column 5 give a visible 3-by-6 grid.
  return {connection->Rows + 1, highest + 1, !(connection->Rows == 0 && highest == 0)};
}

}  // namespace zuriplan
