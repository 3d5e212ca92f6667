// The cell-text slots of the model: free texts placed in the cell of a teacher, a group and/or a
// room. Their lookup, allocation and the dropping of texts that no longer fit the solution.
#pragma once

#include "model/records.h"

namespace zuriplan {

class TimetableModel;

// The cleared state of a slot: zeros, no owners, no cell.
void ClearCellText(CellText& text);

// Slot of the text placed at cell day x 2H + slot whose owner of the given kind is entity, or -1.
// Only the owner of that kind counts: a group's text is not found in a teacher's timetable.
int FindCellTextAt(const TimetableModel& model, int day, int slot, ResourceKind table, int entity);

// First free slot (no cell, or all five lines empty), cleared; -1 when none is free.
int AllocCellText(TimetableModel& model);
// The slot AllocCellText would give, left as it is; -1 when none is free.
int FirstFreeCellText(const TimetableModel& model);

// Clears every placed text whose cell lies outside the week in use, or over a cell where one of
// its owners has a session; sets SolutionModified when it drops any.
void ValidateCellTexts(TimetableModel& model);

}  // namespace zuriplan
