/*
 * Finds a subject's hours for a level and course by way of the groups. The first used group whose
 * level matches in its first 5 characters, and whose course matches in its first 4, is searched
 * for a line of that subject with an undetermined teacher. That line's hours are then parsed as
 * half-hours. Groups without such a line are passed over, and 0 means that no group gave one.
 */
#include "model/level_course_hours.h"

#include <algorithm>

#include "model/half_hours.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

constexpr std::size_t kLevelCompared = 5;
constexpr std::size_t kCourseCompared = 4;

// substr clamps to the shorter text, so "1A" and "1AB" compared over 5 differ, while "1BACHX" and
// "1BACHY" compared over 5 match.
bool SameLeading(std::string_view a, std::string_view b, std::size_t count) {
  return a.substr(0, count) == b.substr(0, count);
}

// A first "*" makes the line's teacher undetermined, as the line's Teacher reference says.
bool HasUndeterminedTeacher(const Assignment& line) { return line.TeacherAbbrev[0] == '*'; }

// The first line with an undetermined teacher that gives subject to the group.
const Assignment* UndeterminedLine(const TimetableModel& model, std::string_view subject,
                                   std::string_view group) {
  // The count is clamped to the table, so a count beyond capacity never indexes outside it.
  const int lines =
      std::clamp<int>(model.AssignmentCount, 0, static_cast<int>(model.Assignments.size()));
  for (int i = 0; i < lines; ++i) {
    const Assignment& line = model.Assignments[i];
    if (HasUndeterminedTeacher(line) && FieldText(line.SubjectAbbrev) == subject &&
        FieldText(line.GroupAbbrev) == group)
      return &line;
  }
  return nullptr;
}

}  // namespace

int32_t LevelCourseHours(const TimetableModel& model, std::string_view subject,
                         std::string_view level, std::string_view course) {
  const int groups = std::clamp(model.Groups.Count, 0, model.Groups.Capacity());
  for (int g = 0; g < groups; ++g) {
    const Resource& group = model.Groups[g];
    if (group.Id == kNone ||
        !SameLeading(FieldText(group.Level(), Resource::kLevelSize), level, kLevelCompared) ||
        !SameLeading(FieldText(group.Course(), Resource::kCourseSize), course, kCourseCompared))
      continue;
    if (const Assignment* line = UndeterminedLine(model, subject, FieldText(group.Abbrev)))
      return ParseHalfHours(FieldText(line->Hours));
  }
  return 0;
}

}  // namespace zuriplan
