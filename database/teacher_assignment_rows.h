// How a line with an undetermined teacher ("*") finds the teacher-assignment row that lists the
// teachers of its subject in the level and course of its group.
#pragma once

#include <algorithm>
#include <string_view>

#include "model/timetable_model.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {

// Calls visit(slot) for every used group below the count whose abbreviation is abbrev exactly.
template <class Visit>
void ForEachGroupNamed(const TimetableModel& model, std::string_view abbrev, Visit visit) {
  const ResourceTable& groups = model.Groups;
  const int count = std::clamp(groups.Count, 0, groups.Capacity());
  for (int g = 0; g < count; ++g)
    if (groups[g].Id != kNone && FieldText(groups[g].Abbrev) == abbrev) visit(g);
}

// Whether the group's level and course are level and course (trailing blanks aside).
bool GroupIsOf(const Resource& group, std::string_view level, std::string_view course);

// The first used teacher-assignment row whose ASIG is subject and whose NIVEL and CURSO are the
// group's (trailing blanks aside); -1 when there is none.
int FindTeacherAssignmentRow(const TimetableModel& model, std::string_view subject,
                             const Resource& group);

}  // namespace zuriplan
