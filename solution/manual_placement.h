// Placing the held item at a cell through the placement report, removing what stands in a cell,
// and the teacher-assignment uses of the sessions a change places or removes.
#pragma once

#include "solution/editing_context.h"
#include "solution/manual_change_undo.h"

namespace zuriplan {

// Where a command acts: the view's resource table, the entity and a half-hour cell of its day.
struct EntityCell {
  ResourceKind Table;
  int Entity;
  int Day;
  int Slot;
};

// The session standing in the entity's cell, -1 when it is free.
int SessionInCell(const TimetableModel& model, const EntityCell& at);

// Places the working session (its ring at the cell) or the held cell text copy, which then gets
// the view's entity as its one owner. Returns 1 when nothing is held or the item was placed after
// "&Poner" or without a report, 6 when placed after "Poner desplazadas (&Generar)", 2 when blocked,
// refused or impossible (the model then as before, including what undo recorded earlier), 0 when
// every identical session is placed already. undo, when given, is the change's own and has
// recorded what the change took out before.
int PlaceHeldItem(EditingContext& context, const EntityCell& target,
                  ManualChangeUndo* undo = nullptr);

// Removes the ring standing in the entity's cell (its members' flags cleared), or else the
// entity's cell text there; undo, when given, records it first.
void RemoveAtCell(EditingContext& context, const EntityCell& at, ManualChangeUndo* undo = nullptr);

// Bring the counts of the teacher-assignment row of s back to the placed sessions' choices; only
// for a session whose declared teacher is undetermined. Called for every member of every ring a
// change places (claim) or removes (release).
void ClaimListTeacher(TimetableModel& model, int s);
void ReleaseListTeacher(TimetableModel& model, int s);

}  // namespace zuriplan
