// The passes that carry a saved placement over to the rebuilt session table. Each works on the
// rebuilt sessions in the model and the saved ones of the snapshot; only SettlePlacement touches
// the occupancy grids.
#pragma once

#include <functional>

#include "model/regeneration_snapshot.h"

namespace zuriplan {

class TimetableModel;

// Told the share of a pass done, as a per cent.
using PassProgress = std::function<void(int percent)>;

// Passes 1 (mode 1, every member the same) and 2 (mode 2, any likeness): every saved ring that
// was placed, or that belongs to no real line, and is not carried over yet gives its start
// cells, flags and chosen or overridden resources (and its unit layout) to the rebuilt ring that
// matches it. A start cell outside the week in use is not carried over. Carried-over saved
// sessions get RegenerationMark 1. formatLetter is the loaded one: with the old layout
// (HasOldSessionLayout) a saved session gives its data to every unit of its block, each unit
// starting its unit length after the one before, and the rebuilt units keep their own layout.
void CarryOverRings(TimetableModel& model, SolutionSnapshot& saved, int mode, char formatLetter,
                    const PassProgress& progress);

// Every rebuilt session of a flexible connection takes the whole data, its NextMember apart, of
// the first saved session of the same grid place, subject, group and teacher that no other
// rebuilt session took; it keeps its own line and the room of that line.
void CarryOverFlexibleSessions(TimetableModel& model, SolutionSnapshot& saved);

// Empties the occupancy grids and writes into them, in index order, every placed ring; a ring
// one of whose members would share a cell of a group, teacher or room with a ring written before
// it is unplaced whole. Afterwards every unplaced session has StartCell -1 and the grids hold
// exactly the placed sessions.
void SettlePlacement(TimetableModel& model, const PassProgress& progress);

}  // namespace zuriplan
