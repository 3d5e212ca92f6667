// Questions about rings: whether two sessions share one, and whether two rings hold the same lines
// at given cells (the solution views use the latter to draw a continuing ring as one block).
#pragma once

#include "model/records.h"

namespace zuriplan {

class TimetableModel;

// 1 when a and b are the same session or members of one ring; 0 otherwise, and 0 for any index
// that is not a session in use.
int SameRing(const TimetableModel& model, int a, int b);

// 1 when the members of a's ring that start at cell c and those of b's ring that start at cell d
// hold the same assignment lines, each as often; 0 otherwise and when any argument is negative.
// Only members of real assignment lines take part.
int RingsSameAssignments(const TimetableModel& model, int a, int b, int c, int d);

// As RingsSameAssignments, but only members that involve resource `key` of `table` take part, and
// paired members must also have the same effective group, teacher and room.
int RingsEquivalentAt(const TimetableModel& model, int a, int b, int c, int d, ResourceKind table,
                      int key);

}  // namespace zuriplan
