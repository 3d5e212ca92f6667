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

// The model's ring index when it may be trusted (see model/ring_index.h), else null.
inline const RingIndex* CurrentRingIndex(const TimetableModel& model) {
  const RingIndex& index = model.Rings;
  // The session table never changes its size once allocated: the same LastSession means the
  // same sessions in use.
  return index.Held && index.Stamp == model.OrganisingStamp &&
                 index.LastSession == model.LastSession
             ? &index
             : nullptr;
}

// What the ring index says of the members of session's ring holding subject and declared group:
// none of them, every one, or nothing (not indexed, or members of several subjects or groups):
// then only a walk tells.
enum class RingSummaryMatch { None, Every, Unknown };
// index is CurrentRingIndex(model), looked up once by a caller that asks many times.
inline RingSummaryMatch MatchRingSummary(const RingIndex* index, int session, int32_t subject,
                                         int32_t group) {
  if (index == nullptr || !IsReal(session, index->Sessions) || index->Ring[session] == kUnindexed ||
      index->Uniform[session] == 0)
    return RingSummaryMatch::Unknown;
  return index->Subject[session] == subject && index->Group[session] == group
             ? RingSummaryMatch::Every
             : RingSummaryMatch::None;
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
