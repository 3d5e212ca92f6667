// Figures of one resource in the current solution, for the generation's scores and the teacher
// statistics: the free cells between its classes and how many classes sit where it does not
// want them.
#pragma once

#include <cstdint>

#include "model/timetable_model.h"

namespace zuriplan {

// All counts in half-hour cells.
struct ResourceGapCounts {
  int32_t Gaps = 0;       // free cells between the first and last class of each band of each day
  int32_t Forbidden = 0;  // classes in cells coded "x" or "z"
  int32_t Unwanted = 0;   // classes in cells coded "p", "x" or "z"

  bool operator==(const ResourceGapCounts&) const = default;
};

// The codes are the resource's availability grid with its restriction code applied (marks
// included); the bands are the model's DayBands. Zero counts for an index outside the table.
// Allocates nothing: the generation engine calls it while it scores.
ResourceGapCounts ResourceGaps(const TimetableModel& model, ResourceKind kind, int index);

}  // namespace zuriplan
