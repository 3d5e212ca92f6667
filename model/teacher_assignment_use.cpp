#include "model/teacher_assignment_use.h"

#include <algorithm>
#include <limits>

#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

bool CountsTowardsTeacherAssignment(const Session& session) {
  return IsReal(session.Assignment, kAssignmentCapacity) && session.StartCell != kFreeCell &&
         session.OverrideTeacher >= kOpen && (session.Teacher == kOpen || session.Teacher == kNone);
}

// An earlier session of the same line with the same chosen teacher, or -1.
int EarlierSessionOfSameChoice(const TimetableModel& model, int i) {
  const Session& session = model.Sessions[i];
  for (int j = 0; j < i; ++j) {
    const Session& earlier = model.Sessions[j];
    if (earlier.Assignment == session.Assignment && earlier.ChosenTeacher == session.ChosenTeacher)
      return j;
  }
  return -1;
}

// The first used teacher-assignment row of the line's subject and of its group's level and
// course, or kNone.
int32_t TeacherAssignmentOfLine(const TimetableModel& model, const Assignment& line) {
  if (line.TeacherAbbrev[0] != '*' || !IsReal(line.Group, model.Groups.Capacity())) return kNone;
  const Resource& group = model.Groups[line.Group];
  const std::string_view level = FieldText(group.Level(), Resource::kLevelSize);
  const std::string_view course = FieldText(group.Course(), Resource::kCourseSize);
  const int rows = std::min<int>(model.TeacherAssignmentCount,
                                 static_cast<int>(model.TeacherAssignments.size()));
  for (int row = 0; row < rows; ++row) {
    const TeacherAssignment& candidate = model.TeacherAssignments[row];
    // A free row would match a line whose subject is unresolved.
    if (candidate.Id != kNone && candidate.Subject == line.Subject &&
        FieldText(candidate.Level) == level && FieldText(candidate.Course) == course)
      return row;
  }
  return kNone;
}

}  // namespace

void CountTeacherAssignmentUse(TimetableModel& model, int i) {
  Session* const counted = model.SessionAt(i);
  if (counted == nullptr || !CountsTowardsTeacherAssignment(*counted)) return;
  Session& session = *counted;
  if (const int earlier = EarlierSessionOfSameChoice(model, i); earlier >= 0) {
    session.TeacherAssignmentLine = model.Sessions[earlier].TeacherAssignmentLine;
    return;
  }
  const int32_t row = TeacherAssignmentOfLine(model, *model.AssignmentAt(session.Assignment));
  if (row == kNone) return;
  session.TeacherAssignmentLine = row;
  TeacherAssignment& record = model.TeacherAssignments[row];
  for (int t = 0; t < kTeachersPerAssignment; ++t) {
    if (IsReal(record.Teachers[t], kResourceCapacity) &&
        record.Teachers[t] == session.ChosenTeacher) {
      // A byte counter: it stays at its top rather than wrapping to 0.
      if (record.UseCounts[t] < std::numeric_limits<uint8_t>::max()) ++record.UseCounts[t];
      return;
    }
  }
}

}  // namespace zuriplan
