// "Disgregar": a multi-hour session comes apart into one-unit sessions where they stand.
#pragma once

#include "model/timetable_model.h"

namespace zuriplan {

// Without a connection every unit of s's ring becomes a ring of its own; with a connection every
// session of that connection becomes a one-unit session and each column of the connection's grid
// one ring (the connected lines stay together), the grid cells taking the new units. A session
// of a flexible connection only is left as it is. Every changed session carries the split flag;
// placed ones stay where they are. False when nothing changed.
bool SplitSession(TimetableModel& model, int s);

}  // namespace zuriplan
