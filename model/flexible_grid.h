// Laying a flexible connection into its grid: one row per level, the lines of a level side by
// side in the columns, so that no column holds two lines that share a teacher or a room.
#pragma once

#include "model/timetable_model.h"

namespace zuriplan {

// Lays the members of flexible connection k, level by level in level order, into the rows of a
// freshly allocated grid and sets Rows to the rows filled. A level's members are tried in up to
// 100 orders and 3 attempts; what stays unlaid in the end is recorded in UnarrangedMembers.
// False, with no grid, when no member has a level 1..9. Throws std::bad_alloc.
bool LayFlexibleGrid(TimetableModel& model, int k);

// Drops the unarranged-member records of connection k.
void ForgetUnarrangedMembers(TimetableModel& model, int k);

}  // namespace zuriplan
