// The verdict on one candidate cell for a whole ring: the rings it would displace, or impossible.
#pragma once

namespace zuriplan {

class GenerationContext;
struct ConditionLevels;
struct ConflictList;

// The rings the search would have to displace to put the ring whose first member is ring at
// cell, or this value when the cell is impossible.
inline constexpr int kImpossibleCell = 11;

// Returns 0..9, the rings listed in conflicts, or kImpossibleCell: a member clashes with what
// cannot move or with an alike ring, breaks a condition at the levels given, or ten or more rings
// would have to go. Counts the evaluation and pumps the user interface. In the placing modes the
// members with a declared room first pass it to the members of their teacher with an open list.
// An impossible cell outside advanced generation takes the members' chosen rooms back; chosen
// pool teachers stay.
int EvaluateRingAt(GenerationContext& run, int ring, int cell, const ConditionLevels& levels,
                   ConflictList& conflicts);

}  // namespace zuriplan
