// The weighted load of a group, by which organising and the weighting condition rank it.
#pragma once

#include <cstdint>

#include "model/timetable_model.h"

namespace zuriplan {

// Over the group's lines with a subject name: subject weight x half-hours, the lines of one
// connection counted once by the first of them; divided by divisor (integer division) plus 1.
// 1 when divisor is 0 or less.
int32_t GroupPonderation(const TimetableModel& model, int group, int32_t divisor);

}  // namespace zuriplan
