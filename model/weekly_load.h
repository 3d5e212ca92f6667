// Weekly class load of a group, teacher or room in half-hours: the data checks compare it with
// the free cells, organising weighs priorities by it and the data-entry frame shows it.
#pragma once

#include <cstdint>

#include "model/numbered_kinds.h"
#include "model/timetable_model.h"

namespace zuriplan {

// The load of the resource of the given kind; 0 for an index that names no resource slot.
int32_t WeeklyLoad(const TimetableModel& model, LoadKind kind, int index);

// The lines of the resource: for an unconnected line its hours; for a connected one the part of
// its session pattern that its connection does not cover, plus once per connection the longest
// cell the resource has in each column of the connection's grid.
int32_t GroupWeeklyLoad(const TimetableModel& model, int group);
int32_t RoomWeeklyLoad(const TimetableModel& model, int room);
// As for groups, plus for every teacher-assignment slot naming the teacher its group count times
// LevelCourseHours of the slot's subject, level and course.
int32_t TeacherWeeklyLoad(const TimetableModel& model, int teacher);

}  // namespace zuriplan
