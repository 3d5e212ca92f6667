// The bands into which the cuts divide every day, for the bands rules of restriction codes and
// the gaps of a resource.
#pragma once

#include "model/timetable_model.h"

namespace zuriplan {

// Bands from the distinct cuts above 0 and below the hours per day, in increasing order: n such
// cuts give n + 1 bands with the bounds 0, 2 x cut 1, ..., 2 x cut n, 2 x hours per day. Cuts
// out of order, repeated or beyond the day therefore never give a band outside the day.
DayBands BuildDayBands(const GeneralParameters& parameters);

// Called whenever the cuts or the hours per day change, and after every data-file read.
void RebuildDayBands(TimetableModel& model);

}  // namespace zuriplan
