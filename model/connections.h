// Organising the connections: from the lines' connection fields to the member list and the grid
// of every connection, with the AssignmentExtra records the organiser needs.
#pragma once

#include "model/timetable_model.h"

namespace zuriplan {

class Host;
class Messages;

// Only while model.Flags.ConnectionsPending is set (the flag is left as it is): re-resolves
// every line's subject, group, teacher and room from its abbreviations, fills the extras
// (allocating the table the first time), lists the members of every connection number 1..999,
// fills WeeklySessions and builds every grid. 1 when done or nothing was pending; 0 after a
// reported failure: "Demasiadas asignaturas conectadas (mas de 100) en conexión %d" when a
// number is named 100 times (the extras are then zeroed), or "MEMORIA INSUFICIENTE " with
// "EN ASIGNACLAV 1" or "EN ASIGNACLAV 2". Needs an allocated model.
int AssignConnections(TimetableModel& model, Host& host, const Messages& messages);

// Members in connection k's list (at most 100); 0 without a list.
float ConnectionMemberCount(const TimetableModel& model, int k);

}  // namespace zuriplan
