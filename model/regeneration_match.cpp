#include "model/regeneration_match.h"

#include <algorithm>

#include "model/regeneration_compare.h"
#include "model/ring_walk.h"
#include "model/timetable_model.h"

namespace zuriplan {

namespace {

// A NextMember chain longer than this is broken, not a ring.
constexpr int kRingWalkLimit = 1000;

using Comparison = int (*)(const Session& rebuilt, const Session& saved);

bool Accepts(int comparison, int mode) {
  return mode == 1 ? comparison == kAllSame : comparison > 0;
}

int Compare(const Session& rebuilt, const Session& saved) {
  return saved.Split != 0 ? CompareSessionsSplit(rebuilt, saved) : CompareSessions(rebuilt, saved);
}

// The first rebuilt session from `from` on that is not taken and compares with saved as the
// mode asks; -1 when none does.
int FindCandidate(const TimetableModel& model, const Session& saved, int from, int mode,
                  Comparison compare) {
  const int sessions = SessionsInUse(model);
  for (int r = from; r < sessions; ++r) {
    const Session& rebuilt = model.Sessions[r];
    if (rebuilt.RegenerationMark != 1 && Accepts(compare(rebuilt, saved), mode)) return r;
  }
  return -1;
}

// The members of the candidate's ring, in index order.
void CollectRing(const TimetableModel& model, int candidate, std::vector<int32_t>& members) {
  members.clear();
  ForEachRingMember(model, candidate, [&](int member) {
    members.push_back(member);
    return members.size() < kRingWalkLimit;
  });
  std::sort(members.begin(), members.end());
}

// Pairs every saved member with a free position of the rebuilt sessions first .. first+size-1;
// false when a saved member finds none.
bool PairMembers(const TimetableModel& model, const std::vector<Session>& saved, int savedFirst,
                 int rebuiltFirst, int size, int mode, RingMatch& match) {
  match.Rebuilt.assign(size, -1);
  match.SavedPosition.assign(size, -1);
  match.Value = 255;
  const int sessions = SessionsInUse(model);
  for (int j = 0; j < size; ++j) {
    const Session& member = saved[savedFirst + j];
    bool paired = false;
    for (int k = 0; k < size && !paired; ++k) {
      const int r = rebuiltFirst + k;
      if (match.Rebuilt[k] != -1 || !IsReal(r, sessions)) continue;
      const int comparison = Compare(model.Sessions[r], member);
      if (!Accepts(comparison, mode)) continue;
      match.Rebuilt[k] = r;
      match.SavedPosition[k] = j;
      match.Value = std::min(match.Value, comparison);
      paired = true;
    }
    if (!paired) return false;
  }
  return true;
}

RingMatch MatchCurrentRing(const TimetableModel& model, const std::vector<Session>& saved,
                           int first, int size, int mode) {
  RingMatch match;
  std::vector<int32_t> members;
  const bool split = saved[first].Split != 0;
  const Comparison compare = split ? CompareSessionsSplit : CompareSessions;
  for (int from = 0;;) {
    const int candidate = FindCandidate(model, saved[first], from, mode, compare);
    if (candidate < 0) return RingMatch{};
    from = candidate + 1;
    int rebuiltFirst = candidate;
    if (!split) {
      CollectRing(model, candidate, members);
      if (static_cast<int>(members.size()) != size) continue;
      rebuiltFirst = members.front();
    }
    if (PairMembers(model, saved, first, rebuiltFirst, size, mode, match)) return match;
  }
}

// A later unit of the block whose first unit is head.
bool LaterUnitOf(const Session& head, const Session& unit) {
  return head.BlockUnits > 1 && unit.Assignment == head.Assignment &&
         unit.BlockId == head.BlockId && unit.UnitIndex > 0;
}

// Pairs every saved member of the old layout with the first free block of the candidate ring
// whose first unit compares as the mode asks; all units of that block take the member's data.
// The ring must come out whole: false when a saved member finds no block or a real member is
// left without a saved one. Empty members take none (their position stays -1).
bool PairOldMembers(const TimetableModel& model, const std::vector<Session>& saved, int savedFirst,
                    int size, const std::vector<int32_t>& members, int mode, RingMatch& match) {
  const int positions = static_cast<int>(members.size());
  match.Rebuilt = members;
  match.SavedPosition.assign(positions, -1);
  match.Value = 255;
  for (int j = 0; j < size; ++j) {
    const Session& member = saved[savedFirst + j];
    int head = -1;
    int comparison = 0;
    for (int k = 0; k < positions && head < 0; ++k) {
      if (match.SavedPosition[k] != -1) continue;
      comparison = CompareSessionsOld(model.Sessions[members[k]], member);
      if (Accepts(comparison, mode)) head = k;
    }
    if (head < 0) return false;
    match.Value = std::min(match.Value, comparison);
    const Session& block = model.Sessions[members[head]];
    for (int k = 0; k < positions; ++k)
      if (k == head ||
          (match.SavedPosition[k] == -1 && LaterUnitOf(block, model.Sessions[members[k]])))
        match.SavedPosition[k] = j;
  }
  for (int k = 0; k < positions; ++k) {
    if (match.SavedPosition[k] != -1) continue;
    if (!IsEmptyMember(model.Sessions[members[k]])) return false;
    match.Rebuilt[k] = -1;
  }
  return true;
}

// The old layout: the next candidate is searched after the ring of the one refused.
RingMatch MatchRingOld(const TimetableModel& model, const std::vector<Session>& saved, int first,
                       int size, int mode) {
  RingMatch match;
  std::vector<int32_t> members;
  for (int from = 0;;) {
    const int candidate = FindCandidate(model, saved[first], from, mode, CompareSessionsOld);
    if (candidate < 0) return RingMatch{};
    CollectRing(model, candidate, members);
    from = members.back() + 1;
    if (PairOldMembers(model, saved, first, size, members, mode, match)) return match;
  }
}

}  // namespace

RingMatch MatchRing(const TimetableModel& model, const std::vector<Session>& saved, int first,
                    int size, int mode, char formatLetter) {
  if (!IsReal(first, static_cast<int64_t>(saved.size())) || size < 1 ||
      first + size > static_cast<int>(saved.size()))
    return RingMatch{};
  return HasOldSessionLayout(formatLetter) ? MatchRingOld(model, saved, first, size, mode)
                                           : MatchCurrentRing(model, saved, first, size, mode);
}

}  // namespace zuriplan
