// Regeneration: after the data changed under a solution, the sessions are organised afresh from
// the data and the old placement is carried over to every rebuilt ring that still stands for an
// old one.
#pragma once

#include "model/organising_tables.h"

namespace zuriplan {

class Host;
class Messages;
class OrganisingChecks;
class TimetableModel;
struct DataFileState;

// Organises the data again (NumberAssignments, StackSessions, with the data warnings off) and
// carries the old placement over: rings equal in every member first, then rings alike in part
// (sessions read from a legacy solution file, loaded letter below "E", each as a whole block);
// rings that would clash with one carried over before them, and start cells outside the week,
// are left unplaced. Then the teachers' assignment use is counted again, "SQuitadoSes" is shown
// when more sessions of real lines are unplaced than before, the held session and the one the
// information panel shows are followed to their new numbers (FindTracedSession), SessionsCurrent
// is set and the loaded format letter raised to "H". Returns 1.
// Returns 0 with the old solution untouched when there is no memory for its copy
// ("SMemInsufRegen") or when organising is refused or fails (the errors table tells why).
int RegenerateSolution(TimetableModel& model, OrganisingTables& tables, OrganisingChecks& checks,
                       DataFileState& state, Host& host, const Messages& messages);

// Sessions organised afresh, or regenerated, are in the current layout: a loaded format letter
// below "H" is raised to it, so that the next regeneration does not read them as sessions of a
// legacy solution file.
void RaiseLoadedFormatLetter(DataFileState& state);

}  // namespace zuriplan
