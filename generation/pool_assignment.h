// The shared choice of pool teachers for the rings of an assignment whose teacher is undetermined
// ("*"): the first teacher of the teacher-assignment row who still has groups to take.
#pragma once

namespace zuriplan {

class TimetableModel;

// Whether the ring of session has a real member with an undetermined teacher and no teacher
// chosen or set by hand.
bool IsPoolRing(const TimetableModel& model, int session);

// Chooses pool teachers for the sessions related to session (of its line, or of its line's
// connection). Only combination 0 is offered: 1 done, 0 for any other combination, so that a
// failed group is retried once with the same choice and then given up.
int AssignPoolTeachers(TimetableModel& model, int session, int combination);

}  // namespace zuriplan
