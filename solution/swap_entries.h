// The rings a swap moves, each recorded once, and the check and carrying out they share.
#pragma once

#include <functional>
#include <vector>

#include "solution/ring_change.h"

namespace zuriplan {

struct SwapEntry {
  int Session;
  int StartCell;    // its start cell when recorded (-1 unplaced)
  int RingCell;     // its ring's cell when recorded (-1 unplaced)
  int Target = -1;  // the ring cell it goes to; -1 leaves it unplaced
};

// The entry recording s's ring, null when none does.
SwapEntry* RecordedRing(const TimetableModel& model, std::vector<SwapEntry>& entries, int s);

// Appends s unless a member of its ring is recorded already; true when appended.
bool RecordOnce(const TimetableModel& model, std::vector<SwapEntry>& entries, int s);

// The record arrays of a swap's two bands or sides, each with room for the whole session table so
// that recording never allocates; the first also for the second's entries appended to it. When
// memory runs out it shows "MEMORIA INSUFICIENTE EN INTERCAMBIA 1" (or 2) and gives false, before
// anything moved.
bool AllocateSwapRecords(EditingContext& context, std::vector<SwapEntry> (&records)[2]);

// The rings are out already. Checks every entry with a target in order, each where the entries
// before it stand, and puts it at its target after taking out what its check lists; an entry
// that would push out one placed before it blocks the swap with the reason in the report. Shows
// the report when it has something to say, then either keeps the swap or puts everything back.
// Once everything is placed, commit (when given) writes what goes with the swap outside the
// model; its false (after it showed why) puts everything back as well. True when the swap stands.
bool CheckAndCarryOut(EditingContext& context, RingChange& change,
                      const std::vector<SwapEntry>& entries,
                      const std::function<bool()>& commit = {});

}  // namespace zuriplan
