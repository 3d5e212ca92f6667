#include "model/weekly_load.h"

#include <algorithm>
#include <bitset>
#include <string_view>

#include "model/half_hours.h"
#include "model/level_course_hours.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

// The line's reference to a resource of the kind.
int32_t LineResource(const Assignment& line, LoadKind kind) {
  switch (kind) {
    case LoadKind::Group:
      return line.Group;
    case LoadKind::Teacher:
      return line.Teacher;
    case LoadKind::Room:
      return line.Room;
  }
  return kNone;
}

bool IsConnectionNumber(int32_t number) { return number >= 1 && number < kConnectionCapacity; }

// The flexible connection first, then the ordinary one; a number outside 1..999 (from a file)
// counts as none rather than reaching past the connection table.
int32_t LoadConnectionNumber(const Assignment& line) {
  if (IsConnectionNumber(line.FlexConnectionNumber)) return line.FlexConnectionNumber;
  if (IsConnectionNumber(line.ConnectionNumber)) return line.ConnectionNumber;
  return kNone;
}

// The half-hours of a session text, leaving out its grouping and gap marks.
int PatternHalfHours(std::string_view pattern) {
  int total = 0;
  for (int n = 0;; ++n) {
    const int length = NthSessionLength(pattern, n);
    if (length == 0) return total;
    if (length != '(' && length != ')' && length != '.') total += length;
  }
}

// Per column of the connection's grid, the longest cell whose line names the resource.
int32_t ConnectionShare(const TimetableModel& model, int32_t number, LoadKind kind, int index) {
  if (!IsReal(number, static_cast<int64_t>(model.Connections.size()))) return 0;
  const Connection& connection = model.Connections[number];
  if (connection.Grid.empty()) return 0;
  int32_t share = 0;
  for (int column = 0; column < connection.Columns; ++column) {
    int longest = 0;
    for (int row = 0; row < connection.Rows; ++row) {
      const ConnectionGridCell* cell = model.ConnectionCellAt(number, row, column);
      const Assignment* line = cell ? model.AssignmentAt(cell->Assignment) : nullptr;
      if (line && LineResource(*line, kind) == index)
        longest = std::max<int>(longest, cell->Length);
    }
    share += longest;
  }
  return share;
}

// The load of the resource's own lines; each connection counts once, however many of its lines
// name the resource.
int32_t LinesLoad(const TimetableModel& model, LoadKind kind, int index) {
  // A free reference (29999) must not make every unassigned line the load of a resource.
  if (!IsReal(index, model.Resources(KindOf(kind)).Capacity())) return 0;
  std::bitset<kConnectionCapacity> counted;
  int32_t total = 0;
  const int lines =
      std::clamp<int>(model.AssignmentCount, 0, static_cast<int>(model.Assignments.size()));
  for (int i = 0; i < lines; ++i) {
    const Assignment& line = model.Assignments[i];
    if (LineResource(line, kind) != index) continue;
    const int32_t number = LoadConnectionNumber(line);
    if (number == kNone) {
      total += ParseHalfHours(FieldText(line.Hours));
      continue;
    }
    // The line's sessions outside the connection.
    total += std::max(0, PatternHalfHours(FieldText(line.SessionPattern)) -
                             PatternHalfHours(FieldText(line.ConnectedPattern)));
    if (counted[number]) continue;
    counted[number] = true;
    total += ConnectionShare(model, number, kind, index);
  }
  return total;
}

// The hours of the teacher-assignment slots that name the teacher, whose groups are given out
// only when a solution is built.
int32_t TeacherAssignmentShares(const TimetableModel& model, int teacher) {
  const std::string_view abbrev = FieldText(model.Teachers[teacher].Abbrev);
  if (abbrev.empty()) return 0;
  int32_t total = 0;
  const int rows = std::clamp<int>(model.TeacherAssignmentCount, 0,
                                   static_cast<int>(model.TeacherAssignments.size()));
  for (int r = 0; r < rows; ++r) {
    const TeacherAssignment& row = model.TeacherAssignments[r];
    for (int slot = 0; slot < kTeachersPerAssignment; ++slot) {
      if (FieldText(row.TeacherAbbrevs[slot]) != abbrev) continue;
      total += LevelCourseHours(model, FieldText(row.SubjectAbbrev), FieldText(row.Level),
                                FieldText(row.Course)) *
               row.GroupCounts[slot];
    }
  }
  return total;
}

}  // namespace

int32_t WeeklyLoad(const TimetableModel& model, LoadKind kind, int index) {
  switch (kind) {
    case LoadKind::Group:
      return GroupWeeklyLoad(model, index);
    case LoadKind::Teacher:
      return TeacherWeeklyLoad(model, index);
    case LoadKind::Room:
      return RoomWeeklyLoad(model, index);
  }
  return 0;
}

int32_t GroupWeeklyLoad(const TimetableModel& model, int group) {
  return LinesLoad(model, LoadKind::Group, group);
}

int32_t RoomWeeklyLoad(const TimetableModel& model, int room) {
  return LinesLoad(model, LoadKind::Room, room);
}

int32_t TeacherWeeklyLoad(const TimetableModel& model, int teacher) {
  if (!IsReal(teacher, model.Teachers.Capacity())) return 0;
  return LinesLoad(model, LoadKind::Teacher, teacher) + TeacherAssignmentShares(model, teacher);
}

}  // namespace zuriplan
