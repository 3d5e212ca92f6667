// Numbering the assignment lines: the first stage of organising, which gives every line its
// placing priority and orders the lines by it for StackSessions.
#pragma once

#include <vector>

#include "model/organising_tables.h"
#include "model/timetable_model.h"

namespace zuriplan {

class Host;
class Messages;
class OrganisingChecks;

// Rebuilds the connections (AssignConnections), releases the previous organising tables and
// allocates them zeroed, zeroes every teacher assignment's UseCounts and runs the data checks;
// then fills GroupPonderationTable, works out the priority of every line and sorts the
// PriorityList, smallest first (free slots, priority 0, come first). Returns 1 when the list is
// ready; 0 when the connections failed, the checks found an error or memory ran out
// ("MEMORIA INSUFICIENTE " with "EN NUMERAR 1" .. "EN NUMERAR 11"), the tables then released.
// Shows "SOrganizando" with the stage " 1" and " 2" and the hourglass while it works.
int NumberAssignments(TimetableModel& model, OrganisingTables& tables, OrganisingChecks& checks,
                      Host& host, const Messages& messages);

// The callbacks of ShellSort over the list: compare gives 1 when entry j's Priority is smaller
// than entry i's, -1 when larger, 0 when equal; swap exchanges the two entries.
int ComparePriority(const std::vector<PriorityEntry>& list, int i, int j);
void SwapPriority(std::vector<PriorityEntry>& list, int i, int j);

}  // namespace zuriplan
