/*
 * Derives per-line data into model.AssignmentExtras, which is indexed like model.Assignments.
 * FillAssignmentExtras resets each record while keeping its LineNumber. It then parses the line's
 * session texts into 0-terminated length lists and finds the line's teacher assignment.
 * FillWeeklySessions uses those SessionCount and ConnectedCount values, together with the
 * connection member lists, to total the sessions for each subject and group. FreeAssignmentExtras
 * releases the whole table.
 */
#include "model/assignment_extras.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "model/connected_units.h"
#include "model/connection_fields.h"
#include "model/half_hours.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

using PatternLengths = uint8_t[kMaxPatternEntries + 1];

// The entries of a session text, 0-terminated; returns how many there are.
template <std::size_t N>
int32_t FillLengths(const char (&pattern)[N], PatternLengths& lengths) {
  // The array is zeroed so the terminator and unused entries are 0 even after an earlier fill.
  std::fill(std::begin(lengths), std::end(lengths), 0);
  const std::string_view text = FieldText(pattern);
  int32_t count = 0;
  // At most kMaxPatternEntries entries are stored, which keeps the last slot as the terminator.
  // The first zero length ends the list.
  while (count < kMaxPatternEntries) {
    const int length = NthSessionLength(text, count);
    if (length == 0) break;
    lengths[count++] = static_cast<uint8_t>(length);
  }
  return count;
}

// For a line with an undetermined teacher and a known group: the first teacher assignment of the
// line's subject for the group's level and course.
int32_t TeacherAssignmentFor(const TimetableModel& model, const Assignment& line) {
  // Only a teacher abbreviation starting with "*" and a real group lead to a search; any other
  // line gets kNone.
  if (line.TeacherAbbrev[0] != '*' || !IsReal(line.Group, model.Groups.Capacity())) return kNone;
  const Resource& group = model.Groups[line.Group];
  const std::string_view level = FieldText(group.Level(), Resource::kLevelSize);
  const std::string_view course = FieldText(group.Course(), Resource::kCourseSize);
  // The count is held to the vector's size, so a larger count cannot index past it.
  const int count = std::clamp(model.TeacherAssignmentCount, 0,
                               static_cast<int32_t>(model.TeacherAssignments.size()));
  for (int t = 0; t < count; ++t) {
    const TeacherAssignment& record = model.TeacherAssignments[t];
    // Records with Id kNone are skipped, and the index of the first match is returned.
    if (record.Id != kNone && record.Subject == line.Subject && FieldText(record.Level) == level &&
        FieldText(record.Course) == course)
      return t;
  }
  return kNone;
}

}  // namespace

void FillAssignmentExtras(TimetableModel& model) {
  for (AssignmentExtra& extra : model.AssignmentExtras) {
    const int32_t lineNumber = extra.LineNumber;
    extra = AssignmentExtra{};
    extra.LineNumber = lineNumber;
  }
  const int lines = LineSlotsInUse(model);
  for (int a = 0; a < lines; ++a) {
    const Assignment& line = model.Assignments[a];
    AssignmentExtra& extra = model.AssignmentExtras[a];
    extra.TeacherAssignmentLine = TeacherAssignmentFor(model, line);
    extra.SessionCount = FillLengths(line.SessionPattern, extra.SessionLengths);
    // The return value is not used. ConnectedCount counts only the entries that IsSessionEntry
    // accepts.
    FillLengths(line.ConnectedPattern, extra.ConnectedLengths);
    extra.ConnectedCount = static_cast<int32_t>(std::count_if(
        std::begin(extra.ConnectedLengths), std::end(extra.ConnectedLengths), IsSessionEntry));
  }
}

void FillWeeklySessions(TimetableModel& model) {
  const int lines = LineSlotsInUse(model);
  // Session totals keyed by subject and group. Two lines of subject 5 and group 2, with 3 and 2
  // sessions, both get 5.
  std::map<std::pair<int32_t, int32_t>, int32_t> sessionsOfSubjectAndGroup;
  for (int a = 0; a < lines; ++a) {
    const Assignment& line = model.Assignments[a];
    if (IsUsedLine(line) && line.Group != kNone)
      sessionsOfSubjectAndGroup[{line.Subject, line.Group}] +=
          model.AssignmentExtras[a].SessionCount;
  }
  for (int a = 0; a < lines; ++a) {
    const Assignment& line = model.Assignments[a];
    if (IsUsedLine(line) && line.Group != kNone)
      model.AssignmentExtras[a].WeeklySessions =
          sessionsOfSubjectAndGroup[{line.Subject, line.Group}];
  }
  // This third pass overwrites the total for lines of a connection.
  for (int a = 0; a < lines; ++a) {
    const Assignment& line = model.Assignments[a];
    const int32_t number = ConnectionNumberOf(line);
    if (!IsUsedLine(line) || number == kNone) continue;
    int32_t mostConnected = 0;
    int32_t ownSessions = 0;
    for (const int32_t member : ConnectionMembers(model.Connections[number])) {
      const Assignment& other = model.Assignments[member];
      // Members of another subject or group add nothing.
      if (other.Subject != line.Subject || other.Group != line.Group) continue;
      const AssignmentExtra& extra = model.AssignmentExtras[member];
      mostConnected = std::max(mostConnected, extra.ConnectedCount);
      ownSessions += extra.SessionCount - extra.ConnectedCount;
    }
    // Example: member A has 4 sessions, 2 of them connected, and member B has 3, 2 of them
    // connected. mostConnected is 2 and the own sessions are (4-2)+(3-2)=3, so the total is 5, not
    // 7.
    model.AssignmentExtras[a].WeeklySessions = mostConnected + ownSessions;
  }
}

void FreeAssignmentExtras(TimetableModel& model) {
  // Swapping with an empty vector frees the capacity as well, which clear would keep.
  std::vector<AssignmentExtra>().swap(model.AssignmentExtras);
}

}  // namespace zuriplan
