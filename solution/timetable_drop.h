// Dropping what was picked in a timetable cell onto another cell: the ring or cell text leaves its
// cell and is placed at the target through the placement report; a refused drop leaves everything
// as it was.
#pragma once

#include "solution/manual_placement.h"

namespace zuriplan {

// The cell where a drag started and what stood there (-1 none).
struct DragSource {
  int Day = 0;
  int Slot = 0;
  int Entity = -1;
  int Session = -1;
  int CellText = -1;
};

// Moves what source holds to target of the view's table. A session moves its whole ring, measured
// from the ring's first cell (source's day and slot move there). Returns the placement's result
// (1, 2 or 6; the generation of the displaced sessions has run for 6), or 0 when nothing was to
// move: the same cell, or nothing picked.
int DropHeldItem(EditingContext& context, ResourceKind table, DragSource& source,
                 const EntityCell& target);

}  // namespace zuriplan
