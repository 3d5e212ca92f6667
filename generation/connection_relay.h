// A second chance for a ring of a flexible connection that found no place: the connection's
// sessions are laid out in its next arrangement, so that other lines come to the ring's place.
#pragma once

namespace zuriplan {

class TimetableModel;

// Only while placing all rings, for a session of a flexible connection without multi-unit blocks.
// 1 when the connection was laid out anew and the sessions at the ring's place changed; 0
// otherwise. Placed sessions keep their index and record, so that the grids stay true.
int RelayConnection(TimetableModel& model, int session, bool placingAll);

}  // namespace zuriplan
