#include "model/regeneration_match.h"

#include <algorithm>

#include "model/regeneration_compare.h"
#include "model/ring_walk.h"
#include "model/timetable_model.h"

namespace zuriplan {

namespace {

// A NextMember chain longer than this is broken, not a ring.
constexpr int kRingWalkLimit = 1000;

bool Accepts(int comparison, int mode) {
  return mode == 1 ? comparison == kAllSame : comparison > 0;
}

int Compare(const Session& rebuilt, const Session& saved) {
  return saved.Split != 0 ? CompareSessionsSplit(rebuilt, saved) : CompareSessions(rebuilt, saved);
}

// The first rebuilt session from `from` on that is not taken and compares with saved as the
// mode asks; -1 when none does.
int FindCandidate(const TimetableModel& model, const Session& saved, int from, int mode) {
  const int sessions = SessionsInUse(model);
  for (int r = from; r < sessions; ++r) {
    const Session& rebuilt = model.Sessions[r];
    if (rebuilt.RegenerationMark != 1 && Accepts(Compare(rebuilt, saved), mode)) return r;
  }
  return -1;
}

// The smallest index of the candidate's ring and its member count.
struct RingExtent {
  int First;
  int Members;
};

RingExtent ExtentOf(const TimetableModel& model, int candidate) {
  RingExtent extent{candidate, 0};
  int steps = 0;
  ForEachRingMember(model, candidate, [&](int member) {
    extent.First = std::min(extent.First, member);
    ++extent.Members;
    return ++steps < kRingWalkLimit;
  });
  return extent;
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

}  // namespace

RingMatch MatchRing(const TimetableModel& model, const std::vector<Session>& saved, int first,
                    int size, int mode) {
  RingMatch match;
  if (!IsReal(first, static_cast<int64_t>(saved.size())) || size < 1 ||
      first + size > static_cast<int>(saved.size()))
    return match;
  const bool split = saved[first].Split != 0;
  for (int from = 0;;) {
    const int candidate = FindCandidate(model, saved[first], from, mode);
    if (candidate < 0) return RingMatch{};
    from = candidate + 1;
    int rebuiltFirst = candidate;
    if (!split) {
      const RingExtent extent = ExtentOf(model, candidate);
      if (extent.Members != size) continue;
      rebuiltFirst = extent.First;
    }
    if (PairMembers(model, saved, first, rebuiltFirst, size, mode, match)) return match;
  }
}

}  // namespace zuriplan
