// The fixed and marked flags of the sessions, set by hand from a timetable cell. Fixed and marked
// exclude each other on a ring; the moved flag is left as it is.
#pragma once

#include "solution/manual_placement.h"

namespace zuriplan {

// Each acts on the session standing in the entity's cell, and does nothing when the cell is free.
// Flips the fixed flag of its ring, unmarking it first.
void ToggleFixed(TimetableModel& model, const EntityCell& at);
// Flips the marked flag of its ring, unfixing it first.
void ToggleMarked(TimetableModel& model, const EntityCell& at);
// Every ring of the entity's timetable takes the session's fixed flag and loses its mark.
void FixTimetable(TimetableModel& model, const EntityCell& at);
// Every placed session takes the session's fixed flag and loses its mark.
void FixSolution(TimetableModel& model, const EntityCell& at);
// Every ring of the entity's timetable takes the session's marked flag and loses its fix.
void MarkTimetable(TimetableModel& model, const EntityCell& at);

}  // namespace zuriplan
