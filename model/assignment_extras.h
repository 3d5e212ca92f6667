// The AssignmentExtra records: what the organiser derives from each assignment line.
#pragma once

#include "model/timetable_model.h"

namespace zuriplan {

// For every line below AssignmentCount: SessionLengths and ConnectedLengths (at most 14 entries
// each, 0-terminated), SessionCount, ConnectedCount (the entries that are sessions) and
// TeacherAssignmentLine; WeeklySessions and InArrangement are zeroed. LineNumber is kept. The
// extras table must exist.
void FillAssignmentExtras(TimetableModel& model);

// WeeklySessions of every line with a group: the sessions of all lines of its subject and group;
// for a line of an ordinary connection, the sessions taught together by the connection's members
// of the same subject and group count once (the most connected sessions of one of them, plus
// each member's sessions outside the connection). Needs the member lists.
void FillWeeklySessions(TimetableModel& model);

// Releases the extras table; the next AssignConnections allocates it again.
void FreeAssignmentExtras(TimetableModel& model);

}  // namespace zuriplan
