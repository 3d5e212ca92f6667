// Figures of one teacher, group or room in the current solution, in half-hour cells: for the
// statistics line of the solution frames and the teacher report.
#pragma once

#include <cstdint>

#include "model/timetable_model.h"

namespace zuriplan {

struct EntityFigures {
  int32_t Presence = 0;  // cells from the first to the last class of every band of every day
  int32_t Gaps = 0;      // free cells among them
  int32_t Unplaced = 0;  // weekly load not placed, never below 0
  int32_t Placed = 0;    // occupied cells

  bool operator==(const EntityFigures&) const = default;
};

// Zeros for an index outside the table or a free slot.
EntityFigures EntityStatistics(const TimetableModel& model, ResourceKind kind, int entity);

// The sessions that declare the entity (teachers and rooms: also as the chosen one) and carry an
// override of its kind.
int ReassignedSessions(const TimetableModel& model, ResourceKind kind, int entity);

}  // namespace zuriplan
