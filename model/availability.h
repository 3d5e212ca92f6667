// The combined availability of assignment lines: merging grids and codes, and counting the cells
// a line or resource can use.
#pragma once

#include "model/availability_grid.h"
#include "model/restriction_entry.h"
#include "model/timetable_model.h"

namespace zuriplan {

// Merges source into destination over the cells in use. Prohibitions: a ".", "p", "x" or "z"
// replaces a code earlier in character order. Marks: "a" goes over "." and "d", "d" over "a",
// "o" over ".", "p", "a" and "d". Other source codes change nothing.
void MergeGrid(const TimetableModel& model, GridCells destination, ConstGridCells source,
               MergeMode mode);

// Whether the line belongs to a connection: a number outside 1..999 counts as none.
bool IsConnectedLine(const Assignment& line);
// Whether member is a used line of the connection of line, itself included.
bool IsConnectionMember(const Assignment& member, const Assignment& line);

// Merges into grid (prepared by the caller) the availability grids and codes of the line's
// teacher, group and room and the line's own code; for a connected line, those of every line of
// its connection. A line index outside the table changes nothing.
void AssignmentAvailability(const TimetableModel& model, int line, GridCells grid, MergeMode mode);

// The usable cells (".", "p", "o", "a", "d") among the cells in use.
int CountUsableCells(const TimetableModel& model, ConstGridCells grid);
// The same after merging code (MergeMode::Prohibitions), less the cells its counting rules keep
// free, except those that are prohibited anyway.
int CountUsableCells(const TimetableModel& model, ConstGridCells grid, ConstRestrictionCode code);

}  // namespace zuriplan
