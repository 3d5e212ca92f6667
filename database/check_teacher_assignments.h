// The teacher-assignment family of the data checks: each row names a subject, a level and course
// that exist, and teachers with group counts; and the counts add up to the lines with an
// undetermined teacher that give the subject to groups of that level and course.
#pragma once

#include "database/check_context.h"

namespace zuriplan {

// Numbers the rows of TablaAsigProf, appends the heading "EN ASIGNATURAS DE PROFESORES", the
// findings of every used row, then those of the column pass over the rows. Trailing blanks are
// removed from ASIG, NIVEL, CURSO and PR1..PR10. Nothing while ChecksEnabled is 0.
void CheckTeacherAssignments(CheckContext& context);

}  // namespace zuriplan
