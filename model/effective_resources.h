// The resources a session actually uses: a group, teacher or room set by hand comes first, then
// the declared one, then the one the generator chose for an undetermined teacher or an open room
// list. Each returns kNone when none of them is a real index.
#pragma once

#include <cstdint>

#include "model/numbered_kinds.h"
#include "model/records.h"

namespace zuriplan {

inline int32_t FirstRealResource(int32_t first, int32_t second, int32_t third = kNone) {
  if (IsReal(first, kResourceCapacity)) return first;
  if (IsReal(second, kResourceCapacity)) return second;
  if (IsReal(third, kResourceCapacity)) return third;
  return kNone;
}

inline int32_t EffectiveGroup(const Session& s) {
  return FirstRealResource(s.OverrideGroup, s.Group);
}

inline int32_t EffectiveTeacher(const Session& s) {
  return FirstRealResource(s.OverrideTeacher, s.Teacher, s.ChosenTeacher);
}

inline int32_t EffectiveRoom(const Session& s) {
  return FirstRealResource(s.OverrideRoom, s.Room, s.ChosenRoom);
}

// The session's resource of the kind whose timetables are shown.
inline int32_t EffectiveOfKind(const Session& s, ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Teacher:
      return EffectiveTeacher(s);
    case ResourceKind::Group:
      return EffectiveGroup(s);
    default:
      return EffectiveRoom(s);
  }
}

}  // namespace zuriplan
