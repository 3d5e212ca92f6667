// The choice of a teacher for a session whose teacher is undetermined ("*"): the teacher already
// chosen for another session of its line, else the first teacher of its teacher-assignment row
// who still has groups to take and is free over the session's cells.
#pragma once

namespace zuriplan {

class GenerationContext;
struct ConflictList;

// For the session's cells first .. end - 1. Notes the incident of the ring placement once. A
// teacher taken from another session of the line must still be free there: the rings in the way
// become conflicts. Returns 0 to go on, kFixedOrMovedInWay when a fixed or moved ring is in that
// teacher's way, or kNoPoolTeacher when the row has no teacher left.
int ChoosePoolTeacher(GenerationContext& run, int session, int first, int end,
                      ConflictList& conflicts);

}  // namespace zuriplan
