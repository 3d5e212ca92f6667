// How many real sessions (those of an assignment line) are not placed, counted by blocks of
// session slots, so that a run's progress counters, shown once for every ring the run tries, need
// not look at every session. Within a walk of a run the placement code moves sessions in and out,
// and it keeps the tally while a walk holds it; the re-laying of a connection, which moves session
// records, moves the organising stamp on, and a tally of another stamp is counted again. A walk
// builds the tally afresh when it starts and lets go when it ends, so that whatever changes
// sessions between walks never meets a stale tally; a count asked outside a walk looks at the
// sessions.
#pragma once

#include <array>
#include <cstdint>

#include "model/records.h"

namespace zuriplan {

class TimetableModel;

struct UnplacedTally {
  static constexpr int kBlock = 64;
  // Unplaced real sessions among slots [k * kBlock, (k + 1) * kBlock) below Sessions.
  std::array<int32_t, kSessionCapacity / kBlock + 1> Blocks{};
  int32_t Sessions = 0;  // the sessions in use it was built for
  uint32_t Stamp = 0;    // the organising stamp it was built at
  bool Held = false;
};

// The unplaced real sessions above session `above` (-1 counts them all).
int CountUnplacedAbove(const TimetableModel& model, int above);

// Sets a session's start cell (kFreeCell takes it out), keeping the tally when it is held.
void SetStartCell(TimetableModel& model, int index, int32_t startCell);

// Builds the tally from the sessions as they are and holds it for as long as it lives; a hold
// taken while another holds it changes nothing.
class UnplacedTallyHold {
 public:
  explicit UnplacedTallyHold(TimetableModel& model);
  ~UnplacedTallyHold();
  // Counts again when the organising stamp moved since the tally was built.
  void Refresh();
  UnplacedTallyHold(const UnplacedTallyHold&) = delete;
  UnplacedTallyHold& operator=(const UnplacedTallyHold&) = delete;

 private:
  TimetableModel* owner_;  // null when another hold had the tally already
};

}  // namespace zuriplan
