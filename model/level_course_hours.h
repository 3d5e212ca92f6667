// The hours a subject gets in one level and course through a line with an undetermined teacher:
// what each teacher of a teacher assignment gives per group.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/timetable_model.h"

namespace zuriplan {

// Half-hours of the first line with an undetermined teacher ("*") that gives subject to a used
// group whose level (first 5 characters) and course (first 4) match; 0 when there is none.
int32_t LevelCourseHours(const TimetableModel& model, std::string_view subject,
                         std::string_view level, std::string_view course);

}  // namespace zuriplan
