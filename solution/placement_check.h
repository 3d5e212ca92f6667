// What putting a session or the held cell text at a cell would do, asked before a manual change
// moves anything: the conditions it breaks (flags x 256) and the rings it would push out (count),
// and how the cell suits the availability grids and preferences.
#pragma once

#include "solution/displacement_list.h"
#include "solution/editing_context.h"

namespace zuriplan {

// Condition flags of a placement check.
inline constexpr int kSameSubjectThatDay = 1;  // warning
inline constexpr int kDoesNotFit = 2;          // blocks: past the day, or no usable room
inline constexpr int kFixedDisplaced = 4;      // blocks: a fixed or moved session is in the way
inline constexpr int kTeacherDayMaximum = 8;
inline constexpr int kOverCut = 16;
inline constexpr int kTeacherBuildingChange = 32;
inline constexpr int kGroupBuildingChange = 64;

// Flags x 256 + the entries of list in use, for one unit of session placed with its ring at
// ringCell; appends its occupants to list. When its room is an open list without a usable chosen
// room it asks the context's RoomChooser and may give the ring's members a chosen room.
int CheckPlacement(EditingContext& context, int session, int ringCell, DisplacementList& list);

// The same for the held cell text copy at cell: only kFixedDisplaced exists (1024, count 0).
int CheckCellTextPlacement(const TimetableModel& model, int cell, DisplacementList& list);

// Availability codes: 1 no objection; -1 -2 -3 a cell prohibited for the group, teacher, room;
// -7 prohibited and -8 not desired for the assignment; -10 -11 -12 a count preference of the
// group, teacher, room broken; -4 -5 -6 a cell not desired by the group, teacher, room.
inline constexpr int kAvailable = 1;
int CheckAvailability(const TimetableModel& model, int session, int ringCell);
// The not-desired cells alone (-4 -5 -6, else 1), which a broken count preference hides from
// CheckAvailability.
int CheckNotDesired(const TimetableModel& model, int session, int ringCell);
// For the held cell text copy at one cell: 1 or -1 to -6.
int CheckCellTextAvailability(const TimetableModel& model, int cell);

}  // namespace zuriplan
