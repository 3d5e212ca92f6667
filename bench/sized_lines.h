// The benchmarks' schools of any size: the sample's lines again and again, or its first ones.
#pragma once

#include "model/timetable_model.h"

namespace zuriplan {

// The sample's lines repeated, or its first ones kept, up to count; each a line of its own
// outside any connection.
inline void SizeLines(TimetableModel& model, int count) {
  const int original = model.AssignmentCount;
  for (int slot = original; slot < count; ++slot) {
    Assignment line = model.Assignments[slot % original];
    line.Id = slot;
    line.ConnectionNumber = 0;
    line.FlexConnectionNumber = 0;
    line.ConnectionLevel = 0;
    line.ConnectedPattern[0] = '\0';
    model.Assignments[slot] = line;
  }
  for (int slot = count; slot < original; ++slot) model.Assignments[slot].Id = kNone;
  model.AssignmentCount = count;
}

}  // namespace zuriplan
