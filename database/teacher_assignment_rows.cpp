/*
 * Matches teacher-assignment rows to a group. A row matches when its record is in use, its subject
 * abbreviation without trailing blanks equals subject, and its level and course equal the group's,
 * with trailing blanks ignored on both sides. The subject argument is compared exactly as given.
 * The scan covers slots below the count, held to the array size, and returns the first match.
 */
#include "database/teacher_assignment_rows.h"

#include "model/text_helpers.h"

namespace zuriplan {

bool GroupIsOf(const Resource& group, std::string_view level, std::string_view course) {
  return WithoutTrailingBlanks(FieldText(group.Level(), Resource::kLevelSize)) ==
             WithoutTrailingBlanks(level) &&
         WithoutTrailingBlanks(FieldText(group.Course(), Resource::kCourseSize)) ==
             WithoutTrailingBlanks(course);
}

int FindTeacherAssignmentRow(const TimetableModel& model, std::string_view subject,
                             const Resource& group) {
  const int count = std::clamp(model.TeacherAssignmentCount, 0,
                               static_cast<int32_t>(model.TeacherAssignments.size()));
  for (int row = 0; row < count; ++row) {
    const TeacherAssignment& record = model.TeacherAssignments[row];
    if (record.Id != kNone && WithoutTrailingBlanks(FieldText(record.SubjectAbbrev)) == subject &&
        GroupIsOf(group, FieldText(record.Level), FieldText(record.Course)))
      return row;
  }
  return -1;
}

}  // namespace zuriplan
