// The statistics line of the reporting solution frame: the figures of the teacher, group or room
// its view shows, joined with the looked-up words. The session information panel shows it.
#pragma once

#include <string>

#include "model/messages.h"
#include "model/numbered_kinds.h"
#include "model/timetable_model.h"

namespace zuriplan {

// UTF-8, lines separated by "\n". Empty for a single view of a kind without entities; an
// all-entity view of such a kind gives zero figures.
std::string StatisticsLine(const TimetableModel& model, const Messages& texts, SolutionView view,
                           int entity);

}  // namespace zuriplan
