// How many groups of a teacher assignment the current solution has given to each of its teachers.
#pragma once

#include "model/timetable_model.h"

namespace zuriplan {

// For session i, placed, of a real line, with no teacher set by hand and an undetermined (or no)
// declared teacher: records in its TeacherAssignmentLine the teacher-assignment row of its line
// (subject, and the level and course of its group) and adds one use to its chosen teacher in that
// row. A session of a line whose chosen teacher an earlier session already counted takes that
// session's row and counts nothing. Readers and regeneration call it for every session after
// setting every UseCounts entry to 0.
void CountTeacherAssignmentUse(TimetableModel& model, int i);

}  // namespace zuriplan
