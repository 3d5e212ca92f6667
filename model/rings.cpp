#include "model/rings.h"

#include <array>

#include "model/effective_resources.h"
#include "model/ring_walk.h"
#include "model/timetable_model.h"

namespace zuriplan {

namespace {

// Members of one ring at one cell; more than a ring of the organiser can hold at one start.
constexpr int kListedMembers = 200;

struct MemberList {
  std::array<int32_t, kListedMembers> Members;
  int Count = 0;
};

// Members of ring's ring from real assignment lines that start at cell and pass `involved`.
template <class Involved>
MemberList MembersStartingAt(const TimetableModel& model, int ring, int cell, Involved&& involved) {
  MemberList list;
  ForEachRingMember(model, ring, [&](int member) {
    const Session& s = model.Sessions[member];
    if (IsReal(s.Assignment, kAssignmentCapacity) && s.StartCell == cell && involved(s))
      list.Members[list.Count++] = member;
    return list.Count < kListedMembers;
  });
  return list;
}

// True when the two lists pair up one to one under `pairs`, an equivalence, so that a greedy
// match finds a pairing whenever one exists.
template <class Pairs>
bool PairOneToOne(const TimetableModel& model, const MemberList& a, const MemberList& b,
                  Pairs&& pairs) {
  if (a.Count != b.Count) return false;
  std::array<bool, kListedMembers> taken{};
  for (int i = 0; i < a.Count; ++i) {
    const Session& left = model.Sessions[a.Members[i]];
    int j = 0;
    while (j < b.Count && (taken[j] || !pairs(left, model.Sessions[b.Members[j]]))) ++j;
    if (j == b.Count) return false;
    taken[j] = true;
  }
  return true;
}

bool SameLine(const Session& x, const Session& y) { return x.Assignment == y.Assignment; }

bool SameLineAndResources(const Session& x, const Session& y) {
  return x.Assignment == y.Assignment && EffectiveGroup(x) == EffectiveGroup(y) &&
         EffectiveTeacher(x) == EffectiveTeacher(y) && EffectiveRoom(x) == EffectiveRoom(y);
}

// Whether a session names resource key of the table in any of its real references.
bool Involves(const Session& s, ResourceKind table, int key) {
  if (!IsReal(key, kResourceCapacity)) return false;
  switch (table) {
    case ResourceKind::Group:
      return s.OverrideGroup == key || s.Group == key;
    case ResourceKind::Teacher:
      return s.OverrideTeacher == key || s.Teacher == key || s.ChosenTeacher == key;
    case ResourceKind::Room:
      return s.OverrideRoom == key || s.Room == key || s.ChosenRoom == key;
  }
  return false;
}

}  // namespace

int SameRing(const TimetableModel& model, int a, int b) {
  const int sessions = SessionsInUse(model);
  if (!IsReal(a, sessions) || !IsReal(b, sessions)) return 0;
  if (a == b) return 1;
  if (const RingIndex* index = CurrentRingIndex(model))
    if (index->Ring[a] != kUnindexed && index->Ring[b] != kUnindexed)
      return index->Ring[a] == index->Ring[b] ? 1 : 0;
  if (model.Sessions[a].NextMember == a || model.Sessions[b].NextMember == b) return 0;
  bool met = false;
  ForEachRingMember(model, a, [&](int member) {
    met = member == b;
    return !met;
  });
  return met ? 1 : 0;
}

int RingsSameAssignments(const TimetableModel& model, int a, int b, int c, int d) {
  if (a < 0 || b < 0 || c < 0 || d < 0) return 0;
  const auto any = [](const Session&) { return true; };
  const MemberList first = MembersStartingAt(model, a, c, any);
  const MemberList second = MembersStartingAt(model, b, d, any);
  return PairOneToOne(model, first, second, SameLine) ? 1 : 0;
}

int RingsEquivalentAt(const TimetableModel& model, int a, int b, int c, int d, ResourceKind table,
                      int key) {
  if (a < 0 || b < 0 || c < 0 || d < 0) return 0;
  const auto involved = [&](const Session& s) { return Involves(s, table, key); };
  const MemberList first = MembersStartingAt(model, a, c, involved);
  const MemberList second = MembersStartingAt(model, b, d, involved);
  return PairOneToOne(model, first, second, SameLineAndResources) ? 1 : 0;
}

}  // namespace zuriplan
