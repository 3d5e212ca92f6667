#include "solution/session_editor_commands.h"

#include "generation/pool_assignment.h"
#include "model/ring_walk.h"
#include "platform/text/fixed_field.h"
#include "solution/session_search.h"

namespace zuriplan {

int CloseEditedSession(EditingContext& context, int s) {
  TimetableModel& model = context.Model;
  // Nothing to look for: an editor opened on a free cell closes without a message.
  if (!FieldText(model.Held.Buffer.Subject).empty()) {
    const int found = FindSession(context, s);
    if (found >= 0) s = found;
  }
  if (!IsReal(s, SessionsInUse(model))) return s;
  // The choice is tested member by member: the first call already serves the line's (or the
  // connection's) other members, and calling again would clear that choice.
  ForEachRingMember(model, s, [&](int member) {
    Session& m = model.Sessions[member];
    if (!IsReal(m.Assignment, kAssignmentCapacity)) return true;
    if (m.ChosenTeacher < 0) m.ChosenTeacher = kNone;
    if (m.Teacher == kOpen && m.ChosenTeacher > kOpen - 1) AssignPoolTeachers(model, member, 0);
    return true;
  });
  return s;
}

std::optional<int> OtherSession(EditingContext& context, int s) {
  const EditBuffer& buffer = context.Model.Held.Buffer;
  if (FieldText(buffer.Subject).empty() && FieldText(buffer.Group).empty() &&
      FieldText(buffer.Teacher).empty() && FieldText(buffer.Room).empty())
    return std::nullopt;
  s = std::max(s, 0);
  int identical = -1;
  const int found = FindSession(context, s);
  if (found < 0) {
    identical = FindIdenticalSession(context, s);
  } else {
    s = found;
    identical = FindIdenticalSession(context, found);
  }
  return identical >= 0 ? identical : s;
}

}  // namespace zuriplan
