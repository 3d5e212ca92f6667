// Further arrangements of a built flexible connection: its rows are rotated against row 0 like
// the wheels of an odometer (ArrangementDigits), for the connection-distribution window and the
// connection re-layout of a generation run.
#pragma once

#include "model/timetable_model.h"

namespace zuriplan {

// Rotates row `row` of connection k's grid, with the rows tied to it, one column to the left over
// the free columns (the first free cell goes to the last free position) until no block is cut and
// no rotated line clashes (ConnectionClash), or until the rows are back where they started.
// Columns from the first that holds a placed session (PlacedCell >= 0) on, and columns after the
// last used one, are not free. Rows are tied when they hold lines of one ordinary connection in a
// free column, and so move together.
// Returns the rotations made: the number of free columns means the rows went all the way round;
// it is returned without rotating too when a tied row comes before `row` (that row moves this
// one). 0 when the row does not exist or fewer than two columns are free.
int ShiftConnectionRow(TimetableModel& model, int k, int row);

// Moves flexible connection k's grid to its next arrangement: the innermost row turns first, and
// a row that has gone all the way round starts again while the row before it turns. The digits
// are kept in model.ArrangementDigits (all 0 starts from the first arrangement). The mark row
// and UnitShift are recomputed. 1 when a further arrangement was found; 0 when k is not flexible,
// has no grid or fewer than two rows, or every arrangement was produced (the digits are then 0
// again and the caller rebuilds the grid).
int NextConnectionArrangement(TimetableModel& model, int k);

}  // namespace zuriplan
