// The only code that writes sessions into the occupancy grids and takes them out again. Callers
// decide beforehand whether a placement is allowed: PlaceRing itself refuses a ring only when its
// first member clashes or the ring cell lies outside the week.
//
// A member placed with its ring at ring cell b covers Length cells from
// b + step x (UnitShift + UnitIndex), step being 2 cells in whole-hour mode and 1 in half-hour
// mode; cells off b's day are not written. A group cell is free only when it holds -1; a teacher
// or room cell is free when it holds any negative value (-2 marks one freed by a removal). A cell
// holding a member of the same ring also counts as free.
#pragma once

#include <cstdint>

#include "model/records.h"

namespace zuriplan {

struct GeneralParameters;
class TimetableModel;

// The group, teacher or room whose grid a placed member's cells go to: the first of the hand-set,
// declared and chosen ones that names a record in use; kNone when none does.
int32_t PlacedResource(const TimetableModel& model, const Session& member, ResourceKind kind);

// The grid cells a member of a ring placed at ringCell covers: Start is its own start cell,
// First .. End - 1 the cells written, none of them off the ring's day.
struct MemberCellRange {
  int Start;
  int First;
  int End;
};
MemberCellRange MemberCellsAt(const GeneralParameters& parameters, const Session& member,
                              int ringCell);

// The ring cell a placed member was placed with: its start less its offset in the ring.
int RingCellOf(const GeneralParameters& parameters, const Session& member);

// The ring cell of the ring of session (its first member's start less the member's offset), -1
// when unplaced.
int RingCell(const TimetableModel& model, int session);

// Places the ring of s at ring cell b and sets SolutionModified. A ring cell outside the week in
// use is refused: nothing is written. When the first member clashes the whole ring is taken out
// again. A later member is written where its cells are free and leaves any other session in place
// where they are not; the result is the number of grid cells so left (0 when refused).
int PlaceRing(TimetableModel& model, int s, int ringCell);

// Writes one member of a ring placed at ringCell. Returns 1 when written; 0 when the index or the
// ring cell is out of range (nothing changes) or, with `first` set, when one of its cells clashes
// (nothing of it is written and the whole ring is removed). Without `first`, clashing cells are
// left as they are and added to `clashes`.
int PlaceSession(TimetableModel& model, int index, int ringCell, bool first, int& clashes);

// Takes every member of s's ring out of the grids and marks it unplaced; sets SolutionModified.
// Returns the start cell of the first placed member met walking from s, or -1 when none was.
int RemoveRing(TimetableModel& model, int s);

// Takes one member out and marks it unplaced: in the grid of every group, teacher and room it
// names (set by hand, declared or chosen, in use or not) every cell that holds its ring becomes
// free, -1 for groups and -2 for teachers and rooms. Returns cellSoFar, or the member's start
// cell when cellSoFar is -1.
int RemoveSession(TimetableModel& model, int index, int cellSoFar);

// Applies row k of the combination table: takes out the rings its moves take from a cell, then
// puts the rings at their destinations, each pass from the last move to the first. Moves that
// name no session in use (a cell text's 20000, -1) are passed over. Returns the clashes that the
// placements left (see PlaceRing); a row outside the table changes nothing.
int ApplyCombination(TimetableModel& model, int k);

}  // namespace zuriplan
