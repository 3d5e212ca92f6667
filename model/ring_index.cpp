/*
 * Builds, holds and releases the ring index that the walks in model/ring_walk.h consult.
 * AllocateRingIndex sizes each table once. RebuildRingIndex then walks each ring that closes a
 * cycle twice: first to decide whether its members share subject, group, line and length, then to
 * write the ring's summary into every member's slot. Last it lists the sessions by line and
 * records Sessions, LastSession and Stamp. ReleaseRingIndex only clears Held.
 */
#include "model/ring_index.h"

#include <algorithm>
#include <numeric>

#include "model/ring_walk.h"
#include "model/timetable_model.h"

namespace zuriplan {
namespace {

// Whether the bounded walk from start comes round to start again, as ForEachRingMember walks.
bool ClosesCycle(const TimetableModel& model, int start, int sessions) {
  // At most sessions steps are taken. A link outside the sessions in use ends the walk as a broken
  // chain. A chain that runs into another ring without coming back to start uses up its steps and
  // gives false.
  int member = start;
  for (int step = 0; step < sessions; ++step) {
    member = model.Sessions[member].NextMember;
    if (member == start) return true;
    if (!IsReal(member, sessions)) return false;
  }
  return false;
}

void ListSessionsByLine(const TimetableModel& model, RingIndex& index, int sessions) {
  std::vector<int32_t>& starts = index.LineStarts;
  std::fill(starts.begin(), starts.end(), 0);
  for (int s = 0; s < sessions; ++s)
    if (const int32_t line = model.Sessions[s].Assignment; IsReal(line, kAssignmentCapacity))
      ++starts[line + 1];
  std::partial_sum(starts.begin(), starts.end(), starts.begin());
  // Each line's start moves past its sessions as they are filled in, in index order; moved
  // back one line afterwards, the starts are the starts again.
  for (int s = 0; s < sessions; ++s)
    if (const int32_t line = model.Sessions[s].Assignment; IsReal(line, kAssignmentCapacity))
      index.LineSessions[starts[line]++] = s;
  std::copy_backward(starts.begin(), starts.end() - 1, starts.end());
  starts[0] = 0;
}

}  // namespace

void AllocateRingIndex(RingIndex& index) {
  index.Ring.assign(kSessionCapacity, kUnindexed);
  index.First.assign(kSessionCapacity, kUnindexed);
  index.Subject.assign(kSessionCapacity, 0);
  index.Group.assign(kSessionCapacity, 0);
  index.Uniform.assign(kSessionCapacity, 0);
  index.Line.assign(kSessionCapacity, 0);
  index.Length.assign(kSessionCapacity, 0);
  index.LineUniform.assign(kSessionCapacity, 0);
  index.LineStarts.assign(kAssignmentCapacity + 1, 0);
  index.LineSessions.assign(kSessionCapacity, 0);
  index.Held = false;
}

void RebuildRingIndex(TimetableModel& model) {
  RingIndex& index = model.Rings;
  const int sessions = std::min(SessionsInUse(model), static_cast<int>(index.Ring.size()));
  std::fill(index.Ring.begin(), index.Ring.begin() + sessions, kUnindexed);
  std::fill(index.First.begin(), index.First.begin() + sessions, kUnindexed);
  for (int s = 0; s < sessions; ++s) {
    // Every member of a cycle closes it, so the first member reached in index order claims the
    // ring; the later members are skipped as already set, and each ring is summed up once, by its
    // lowest index.
    if (index.Ring[s] != kUnindexed || !ClosesCycle(model, s, sessions)) continue;
    int first = RingFirstMember(model, s);
    if (!IsReal(model.Sessions[first].Assignment, kAssignmentCapacity)) first = kUnindexed;
    const Session& own = model.Sessions[s];
    bool uniform = true;
    bool lineUniform = true;
    // Both flags must be final before the second walk copies them into every member.
    ForEachRingMember(model, s, [&](int member) {
      const Session& m = model.Sessions[member];
      uniform = uniform && m.Subject == own.Subject && m.Group == own.Group;
      lineUniform = lineUniform && m.Assignment == own.Assignment && m.Length == own.Length;
      return true;
    });
    ForEachRingMember(model, s, [&](int member) {
      index.Ring[member] = s;
      index.First[member] = first;
      index.Subject[member] = own.Subject;
      index.Group[member] = own.Group;
      index.Uniform[member] = uniform ? 1 : 0;
      index.Line[member] = own.Assignment;
      index.Length[member] = own.Length;
      index.LineUniform[member] = lineUniform ? 1 : 0;
      return true;
    });
  }
  ListSessionsByLine(model, index, sessions);
  index.Sessions = sessions;
  index.LastSession = model.LastSession;
  index.Stamp = model.OrganisingStamp;
  index.Held = true;
}

void ReleaseRingIndex(TimetableModel& model) { model.Rings.Held = false; }

}  // namespace zuriplan
