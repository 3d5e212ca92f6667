// A large school made from a fixed seed, for measuring the generation engine and pinning its
// choices: some 120 groups and 4000 sessions, optional subjects joined into connection rings of
// ten lines across five groups, teachers with counting, exclusion, bands and plain rules, open
// room lists, and a few rings placed and fixed in an otherwise empty timetable.
#pragma once

#include <cstdint>

namespace zuriplan {

class HeadlessSchool;

enum class LargeSchoolWeek {
  WholeHours,  // 5 days of 7 hours, sessions of whole hours
  HalfHours,   // 5 days of 7 hours in half hours, sessions of one and a half hours among them
};

struct LargeSchoolShape {
  LargeSchoolWeek Week = LargeSchoolWeek::WholeHours;
  int GroupsPerCourse = 20;     // six courses; a multiple of 5, the groups of one connection
  int WeeklyTeacherHours = 19;  // the hours a teacher is hired for, at most
  uint32_t Seed = 20261213;
  // After organising, the first line names a teacher the school does not have, as an edit would
  // leave it: the data checks of the next run refuse the school.
  bool UnknownTeacher = false;
};

// Fills the empty model of school with the data, organises it into sessions and places and fixes
// a few rings. False when the data checks or organising refuse it (the reasons are in the
// school's error texts).
bool BuildLargeSchool(HeadlessSchool& school, const LargeSchoolShape& shape);

}  // namespace zuriplan
