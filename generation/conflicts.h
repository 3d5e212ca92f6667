// Whether a ring member fits at a cell, and which rings it would displace there: the conflict list
// and the result codes of FindConflicts.
#pragma once

#include <array>
#include <cstdint>

namespace zuriplan {

class GenerationContext;
class TimetableModel;

// The first members of the rings a placement would displace, filled from the front; -1 empty.
inline constexpr int kConflictCapacity = 20;
struct ConflictList {
  std::array<int32_t, kConflictCapacity> Entries;

  ConflictList() { Clear(); }
  void Clear() { Entries.fill(-1); }
  // The entries before the first empty one.
  int Count() const;
  // Whether any member of session's ring is among the first `entries` entries: a ring is listed
  // whatever member stands for it.
  bool ListsRingOf(const TimetableModel& model, int session, int entries = kConflictCapacity) const;
};

// Results of FindConflicts besides the number of rings to displace (0..20); any value of 10 or
// more makes the cell impossible.
inline constexpr int kIdenticalPart = 31;  // an identical part of an alike ring is there
inline constexpr int kOutsideDay = 32;     // past the day's end, onto another day, or over a cut
inline constexpr int kFixedOrMovedInWay =
    33;  // a fixed ring, or one moved in this search, is in the way
inline constexpr int kTeacherDayFull = 34;  // the teacher's daily maximum would be exceeded
inline constexpr int kNoOpenRoom = 35;      // no room of the open list is free and acceptable
inline constexpr int kNoPoolTeacher = 36;   // no teacher of the teacher assignment is free
inline constexpr int kImpossibleCount = 10;

// Adds the ring of session, by its first member, unless a member of it is among the first 10
// entries already; 1 added, 0 not (also when all 20 entries are in use).
int AddConflict(const TimetableModel& model, ConflictList& conflicts, int session);

// 1 when every member of a's ring, empty ones included, has a member of b's ring with the same
// assignment line and length; 1 when a equals b; 0 when either is not a session in use.
int RingsAlike(const TimetableModel& model, int a, int b);

// The member session of a ring standing at ringCell: the rings its cells would displace are added
// to conflicts, and the count returned, or one of the codes above. On the way it may choose a
// pool teacher for an undetermined teacher (ChosenTeacher, a use counted in its teacher-assignment
// row, an incident noted once per ring placement) and a room of an open room list (ChosenRoom, for
// the ring's members of the same teacher). preferenceLevel 0 lets an open room take a cell its
// availability marks "p".
int FindConflicts(GenerationContext& run, int session, int ringCell, ConflictList& conflicts,
                  int preferenceLevel);

}  // namespace zuriplan
