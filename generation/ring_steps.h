// Stepping from ring to ring over the session table, whose rings lie in consecutive indices: the
// first member of a ring links to its highest index and every other member to the one below.
#pragma once

namespace zuriplan {

class TimetableModel;

// The highest index of the ring below the ring of session n; n itself when negative, -1 when
// n's ring is the first.
int PrevRing(const TimetableModel& model, int n);
// The lowest index of the ring above the ring of session n; n itself when negative.
int NextRing(const TimetableModel& model, int n);

}  // namespace zuriplan
