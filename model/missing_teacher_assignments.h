// Completing the teacher assignments from the assignment lines: every line with an undetermined
// teacher needs a row that lists the teachers of its subject in the level and course of its group.
#pragma once

#include "model/timetable_model.h"

namespace zuriplan {

// For every used line whose teacher begins with "*" and whose group is a real group, adds an
// empty record (the line's subject and abbreviation, the group's level and course, no teachers)
// to the first free slot when no used record has that subject, level and course. Stops when every
// slot is used. The count ends one above the highest used record (0 when none is).
void AddMissingTeacherAssignments(TimetableModel& model);

}  // namespace zuriplan
