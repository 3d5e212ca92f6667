#include "solution/swap_entries.h"

#include <algorithm>

#include "model/ring_walk.h"
#include "generation/search.h"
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

bool RecordOnce(const TimetableModel& model, std::vector<SwapEntry>& entries, int s) {
  for (const SwapEntry& entry : entries)
    if (SameRing(model, entry.Session, s) == 1) return false;
  const Session& session = model.Sessions[s];
  entries.push_back({s, session.StartCell, RingCell(model, s)});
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
