/*
 * Decides whether a rebuilt session may take over a saved one, returning the bits of its equal
 * subject, group, teacher and room fields, or 0 for refusal. The three variants differ only in
 * which structural fields must agree before those bits are counted.
 */
#include "model/regeneration_compare.h"

namespace zuriplan {

namespace {

int EqualFields(const Session& rebuilt, const Session& saved) {
  return (rebuilt.Subject == saved.Subject ? kSameSubject : 0) |
         (rebuilt.Group == saved.Group ? kSameGroup : 0) |
         (rebuilt.Teacher == saved.Teacher ? kSameTeacher : 0) |
         (rebuilt.Room == saved.Room ? kSameRoom : 0);
}

bool SamePlaceInConnections(const Session& rebuilt, const Session& saved) {
  return rebuilt.ConnectionNumber == saved.ConnectionNumber &&
         rebuilt.FlexConnectionNumber == saved.FlexConnectionNumber;
}

}  // namespace

int CompareSessions(const Session& rebuilt, const Session& saved) {
  // A saved session already carried over is refused, so it gives its data at most once per pass.
  if (saved.RegenerationMark == 1) return 0;
  if (IsEmptyMember(rebuilt) && IsEmptyMember(saved)) return kAllSame;
  // A rebuilt session with StartCell 0 or more has already taken a placement and is refused.
  if (!SamePlaceInConnections(rebuilt, saved) || rebuilt.UnitIndex != saved.UnitIndex ||
      rebuilt.Length != saved.Length || rebuilt.StartCell >= 0)
    return 0;
  return EqualFields(rebuilt, saved);
}

int CompareSessionsSplit(const Session& rebuilt, const Session& saved) {
  if (saved.RegenerationMark == 1) return 0;
  if (IsEmptyMember(rebuilt) && IsEmptyMember(saved)) return kSameSubject;
  if (!SamePlaceInConnections(rebuilt, saved) || rebuilt.StartCell >= 0) return 0;
  return EqualFields(rebuilt, saved);
}

int CompareSessionsOld(const Session& rebuilt, const Session& saved) {
  if (saved.RegenerationMark == 1 || IsEmptyMember(rebuilt) || rebuilt.StartCell >= 0 ||
      rebuilt.UnitIndex != 0 || rebuilt.BlockUnits * rebuilt.Length != saved.Length)
    return 0;
  return EqualFields(rebuilt, saved);
}

}  // namespace zuriplan
