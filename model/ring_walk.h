// Bounded walks over the members of a ring. NextMember links come from data files, so a walk
// never trusts them: it takes at most LastSession + 1 steps and stops at a link that leaves the
// session table, and a broken chain ends the walk instead of hanging it.
#pragma once

#include <algorithm>

#include "model/timetable_model.h"

namespace zuriplan {

// Session slots in use, 0 .. LastSession, never past the table.
inline int SessionsInUse(const TimetableModel& model) {
  return std::clamp(model.LastSession + 1, 0, static_cast<int>(model.Sessions.size()));
}

// Calls visit(member) for start and the members that follow it, until start comes round again or
// visit returns false. Nothing is visited when start is not a session in use.
template <class Visit>
void ForEachRingMember(const TimetableModel& model, int start, Visit&& visit) {
  const int sessions = SessionsInUse(model);
  if (!IsReal(start, sessions)) return;
  int member = start;
  for (int step = 0; step < sessions; ++step) {
    if (!visit(member)) return;
    member = model.Sessions[member].NextMember;
    if (member == start || !IsReal(member, sessions)) return;
  }
}

}  // namespace zuriplan
