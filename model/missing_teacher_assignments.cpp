/*
 * Adds a teacher assignment record for every line with an undetermined teacher whose subject,
 * level and course have none yet. Each new record takes the first slot whose Id is kNone and gets
 * that slot's index as its Id. The count is raised as soon as a record is added, so HasRecord sees
 * it for the following lines. At the end the count is set again from the highest used slot.
 */
#include "model/missing_teacher_assignments.h"

#include <algorithm>
#include <string_view>

#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

bool HasRecord(const TimetableModel& model, int32_t subject, std::string_view level,
               std::string_view course) {
  // The count is clamped to the allocated records, so a count that is too large or negative does
  // not read past the vector.
  const int count = std::clamp(model.TeacherAssignmentCount, 0,
                               static_cast<int32_t>(model.TeacherAssignments.size()));
  return std::any_of(model.TeacherAssignments.begin(), model.TeacherAssignments.begin() + count,
                     [&](const TeacherAssignment& record) {
                       return record.Id != kNone && record.Subject == subject &&
                              FieldText(record.Level) == level &&
                              FieldText(record.Course) == course;
                     });
}

// Scans the whole vector, not only the slots below the count, so a used slot above the old count
// is still counted.
int HighestUsedRecord(const TimetableModel& model) {
  for (int row = static_cast<int>(model.TeacherAssignments.size()) - 1; row >= 0; --row)
    if (model.TeacherAssignments[row].Id != kNone) return row;
  return -1;
}

}  // namespace

void AddMissingTeacherAssignments(TimetableModel& model) {
  const int lines =
      std::clamp(model.AssignmentCount, 0, static_cast<int32_t>(model.Assignments.size()));
  for (int a = 0; a < lines; ++a) {
    const Assignment& line = model.Assignments[a];
    if (line.Id == kNone || line.TeacherAbbrev[0] != '*' ||
        !IsReal(line.Group, model.Groups.Capacity()))
      continue;
    const Resource& group = model.Groups[line.Group];
    // The level's 5 characters and the course's 3, as the records hold them.
    const std::string_view level = FieldText(group.Level(), Resource::kLevelSize);
    const std::string_view course = FieldText(group.Course(), Resource::kCourseSize);
    if (HasRecord(model, line.Subject, level, course)) continue;
    // The free slot is searched over the whole vector, so a freed slot in the middle is filled
    // before the end.
    const auto free =
        std::find_if(model.TeacherAssignments.begin(), model.TeacherAssignments.end(),
                     [](const TeacherAssignment& record) { return record.Id == kNone; });
    // With no free slot the remaining lines are left unprocessed, not only this one.
    if (free == model.TeacherAssignments.end()) break;
    TeacherAssignment& record = *free;
    record.Id = static_cast<int32_t>(free - model.TeacherAssignments.begin());
    record.Subject = line.Subject;
    SetFieldText(record.SubjectAbbrev, FieldText(line.SubjectAbbrev));
    SetFieldText(record.Level, level);
    SetFieldText(record.Course, course);
    std::fill(std::begin(record.Teachers), std::end(record.Teachers), kNone);
    for (char(&abbrev)[5] : record.TeacherAbbrevs) SetFieldText(abbrev, "");
    std::fill(std::begin(record.GroupCounts), std::end(record.GroupCounts), 0);
    std::fill(std::begin(record.UseCounts), std::end(record.UseCounts), 0);
    // Counted now, so that the next line's search sees the record.
    model.TeacherAssignmentCount = std::max(model.TeacherAssignmentCount, record.Id + 1);
  }
  // The count can shrink here: with slots 0 and 1 used, every later slot free and an old count of
  // 5, the count becomes 2.
  model.TeacherAssignmentCount = HighestUsedRecord(model) + 1;
}

}  // namespace zuriplan
