// The cell arithmetic of the generation engine: days of D half-hour cells, units of one or two
// cells, and the cells a ring member covers when its ring stands at a given cell.
#pragma once

#include <algorithm>

#include "model/availability_grid.h"
#include "model/records.h"
#include "model/timetable_model.h"

namespace zuriplan {

struct WeekGeometry {
  int Days;        // days in use, 0..7
  int D;           // cells of one day, 0..40
  int Unit;        // cells of a session unit: 2, or 1 in half-hour mode
  int CellsInUse;  // Days x D, never past the grids

  bool Empty() const { return Days <= 0 || D <= 0; }
  bool InWeek(int cell) const { return cell >= 0 && cell < CellsInUse; }
  int DayOf(int cell) const { return cell / D; }
  int CellInDay(int cell) const { return cell % D; }
  int DayStart(int day) const { return day * D; }
};

inline WeekGeometry GeometryOf(const TimetableModel& model) {
  const WeekShape shape = ShapeOf(model);
  return {shape.Days, shape.CellsPerDay, model.Parameters.HalfHourMode != 0 ? 1 : 2,
          shape.CellsInUse()};
}

// The cells of a session from its unit to the end of its block, or its own length when that is
// longer than a unit.
inline int SessionSpan(const Session& s, int unit) {
  return s.Length > unit ? s.Length : (s.BlockUnits - s.UnitIndex) * unit;
}

// Whether a member belongs to an assignment line; the others hold empty places of a connection
// ring and take part in no test.
inline bool IsRealMember(const Session& s) { return IsReal(s.Assignment, kAssignmentCapacity); }

inline bool IsFixedOrMoved(const Session& s) { return (s.Flags & (kFixedFlag | kMovedFlag)) != 0; }

// A reference that names a record of a resource table, and its grid.
inline bool IsResource(int32_t index) { return IsReal(index, kResourceCapacity); }

inline const OccupancyGrid* GridOf(const ResourceTable& table, int32_t index) {
  return IsReal(index, static_cast<int64_t>(table.Grids.size())) ? &table.Grids[index] : nullptr;
}

// The cells a check judges: a block is judged whole at its first unit, from the ring cell plus
// the block's shift.
struct JudgedCells {
  int Cell = -1;  // first cell
  int Day = 0;
  int CellInDay = 0;
  int End = 0;  // past the last cell, held to the day
};

inline JudgedCells JudgedCellsOf(const WeekGeometry& week, const Session& s, int ringCell) {
  JudgedCells cells;
  cells.Cell = ringCell + week.Unit * s.UnitShift;
  if (!week.InWeek(cells.Cell)) return {};
  cells.Day = week.DayOf(cells.Cell);
  cells.CellInDay = week.CellInDay(cells.Cell);
  const int dayEnd = week.DayStart(cells.Day) + week.D;
  cells.End = std::clamp(cells.Cell + SessionSpan(s, week.Unit), cells.Cell, dayEnd);
  return cells;
}

}  // namespace zuriplan
