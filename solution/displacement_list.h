// The sessions that a pending manual placement would push out: one occupant per ring, at most 20
// of the 40 entries filled, -1 ending the list.
#pragma once

#include <array>
#include <cstdint>

namespace zuriplan {

class TimetableModel;

inline constexpr int kDisplacementListSize = 40;
inline constexpr int kDisplacementEntries = 20;    // entries a check may fill
inline constexpr int kDisplacementRingsSeen = 10;  // entries looked at for a ring already listed

struct DisplacementList {
  std::array<int32_t, kDisplacementListSize> Entries;

  DisplacementList() { Entries.fill(-1); }
  // Entries before the first -1.
  int Count() const;
  // Appends occupant at the first -1 among the first 20 entries, unless a member of its ring is
  // among the first ten or the 20 are used. True when appended.
  bool Append(const TimetableModel& model, int occupant);
};

}  // namespace zuriplan
