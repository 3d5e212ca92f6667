// How hard a line's sessions are to spread over the week: a term of its placing priority.
#pragma once

#include "model/timetable_model.h"

namespace zuriplan {

// From the line's AssignmentExtra: its sessions per day of the week, plus 2 x days x its longest
// session among the first seven; times 10 when a session has a half hour; times 10 x c when its
// connected sessions open a block, c counting the "(" and every entry from it through the first
// ")" ("(" 2 2 ")" gives 5). 0 for a line without extra.
float SessionSpreadWeight(const TimetableModel& model, int line);

}  // namespace zuriplan
