#include "solution/swap_entries.h"

#include <algorithm>
#include <new>

#include "model/placement.h"
#include "model/ring_walk.h"
#include "model/messages.h"
#include "model/rings.h"
#include "solution/placement_check.h"

namespace zuriplan {
namespace {

bool Listed(const TimetableModel& model, const std::vector<int>& rings, int s) {
  return std::any_of(rings.begin(), rings.end(), [&](int r) { return SameRing(model, r, s) == 1; });
}

// Takes out what the entry's placement displaces; false when it blocks or would displace a ring
// the report did not list.
bool ClearWayFor(EditingContext& context, RingChange& change, const SwapEntry& entry,
                 const std::vector<int>& reported) {
  bool clear = true;
  ForEachRingMember(context.Model, entry.Session, [&](int member) {
    DisplacementList list;
    const int check = CheckPlacement(context, member, entry.Target, list);
    if (((check >> 8) & (kDoesNotFit | kFixedDisplaced)) != 0) clear = false;
    for (int i = 0; clear && i < list.Count(); ++i) {
      if (!Listed(context.Model, reported, list.Entries[i])) clear = false;
    }
    if (clear) change.TakeOutListed(list);
    return clear;
  });
  return clear;
}

}  // namespace

SwapEntry* RecordedRing(const TimetableModel& model, std::vector<SwapEntry>& entries, int s) {
  for (SwapEntry& entry : entries)
    if (SameRing(model, entry.Session, s) == 1) return &entry;
  return nullptr;
}

bool RecordOnce(const TimetableModel& model, std::vector<SwapEntry>& entries, int s) {
  if (RecordedRing(model, entries, s) != nullptr) return false;
  const Session& session = model.Sessions[s];
  entries.push_back({s, session.StartCell, RingCell(model, s)});
  return true;
}

bool AllocateSwapRecords(EditingContext& context, std::vector<SwapEntry> (&records)[2]) {
  constexpr std::size_t kSessions = kSessionCapacity;
  for (int which = 0; which < 2; ++which) {
    try {
      records[which].reserve(which == 0 ? 2 * kSessions : kSessions);
    } catch (const std::bad_alloc&) {
      records[0] = {};
      records[1] = {};
      ShowOutOfMemory(context.UserHost, context.Texts, which == 0 ? "EN INTERCAMBIA 1" : "EN INTERCAMBIA 2");
      return false;
    }
  }
  return true;
}

bool CheckAndCarryOut(EditingContext& context, RingChange& change, const std::vector<SwapEntry>& entries,
                      const std::function<bool()>& commit) {
  std::vector<int> reported;
  for (const SwapEntry& entry : entries) {
    if (entry.Target < 0) continue;
    DisplacementList list;
    if (change.Check(entry.Session, entry.Target, list)) break;
    for (int i = 0; i < list.Count(); ++i) reported.push_back(list.Entries[i]);
  }
  const int result = change.Decide();
  if (result == kReportRefuse) {
    change.Finish(result);
    return false;
  }
  for (const SwapEntry& entry : entries) {
    if (entry.Target < 0) continue;
    if (!ClearWayFor(context, change, entry, reported) || !change.PutAt(entry.Session, entry.Target)) {
      change.Abandon();
      return false;
    }
  }
  if (commit && !commit()) {
    change.Finish(kReportRefuse);
    return false;
  }
  change.Finish(result);
  return true;
}

}  // namespace zuriplan
