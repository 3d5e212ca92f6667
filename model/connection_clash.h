// Whether a line may share a column of a flexible connection's grid with the lines already
// there: lines in one column are taught at the same time.
#pragma once

#include "model/timetable_model.h"

namespace zuriplan {

// 1 when `line`, put in `column` of connection k's grid, would share a teacher or a room with a
// line of another row of that column, else 0. A line that belongs to an ordinary connection
// stands for every member of k with that connection number, since those are taught together;
// two lines of the same ordinary connection never clash. Teachers and rooms of kNone share
// nothing. 0 when k has no grid there or `line` is no line.
int ConnectionClash(const TimetableModel& model, int k, int line, int column);

}  // namespace zuriplan
