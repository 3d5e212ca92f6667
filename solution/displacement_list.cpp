/*
 * Keeps a -1-padded list of occupants, counting up to the first -1 and refusing an occupant whose
 * ring is already among the first ten entries.
 */
#include "solution/displacement_list.h"

#include "model/rings.h"

namespace zuriplan {

int DisplacementList::Count() const {
  int n = 0;
  while (n < kDisplacementListSize && Entries[n] != -1) ++n;
  return n;
}

bool DisplacementList::Append(const TimetableModel& model, int occupant) {
  for (int i = 0; i < kDisplacementRingsSeen; ++i)
    if (Entries[i] != -1 && SameRing(model, Entries[i], occupant) == 1) return false;
  for (int i = 0; i < kDisplacementEntries; ++i) {
    if (Entries[i] == -1) {
      Entries[i] = occupant;
      return true;
    }
  }
  return false;
}

}  // namespace zuriplan
