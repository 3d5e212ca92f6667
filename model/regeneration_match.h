// Finding, for a ring of the replaced solution, the ring of the rebuilt session table that stands
// for it, and which rebuilt member takes the data of which saved member.
#pragma once

#include <cstdint>
#include <vector>

#include "model/records.h"

namespace zuriplan {

class TimetableModel;

// How a saved ring matched: the smallest comparison over its members (kAllSame when all were
// equal), and for each position k of the rebuilt ring its session index and the position, within
// the saved ring, of the member it takes its data from. Value 0: no rebuilt ring matched.
struct RingMatch {
  int Value = 0;
  std::vector<int32_t> Rebuilt;
  std::vector<int32_t> SavedPosition;
};

// Matches the saved ring of `size` members starting at saved[first] against the rebuilt
// sessions of model. Mode 1 asks every member to be the same (kAllSame), mode 2 any likeness.
// Rebuilt sessions whose RegenerationMark is 1 are passed over. A split saved ring is paired
// with the `size` rebuilt sessions from the first candidate on, whatever their ring.
// For sessions read with a format letter of the old layout (HasOldSessionLayout) each saved
// member stands for a whole block: it is paired by CompareSessionsOld with the first unit of a
// block of the candidate ring and gives its data to every unit of that block; the candidate ring
// must then be covered whole, its empty members excepted, which take no data (-1). The match has
// one position per member of the candidate ring, so it may hold more than `size`.
RingMatch MatchRing(const TimetableModel& model, const std::vector<Session>& saved, int first,
                    int size, int mode, char formatLetter);

}  // namespace zuriplan
