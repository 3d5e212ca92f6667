#include "solution/swap_entries.h"

#include <algorithm>
#include <new>

#include "model/messages.h"
#include "model/placement.h"
#include "model/ring_walk.h"
#include "model/rings.h"
#include "solution/placement_check.h"

namespace zuriplan {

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
      ShowOutOfMemory(context.UserHost, context.Texts,
                      which == 0 ? "EN INTERCAMBIA 1" : "EN INTERCAMBIA 2");
      return false;
    }
  }
  return true;
}

bool CheckAndCarryOut(EditingContext& context, RingChange& change,
                      const std::vector<SwapEntry>& entries, const std::function<bool()>& commit) {
  // Each entry is checked where the entries before it already stand, and put at its target at
  // once: the report tells what the swap does as a whole, and entries that would collide block
  // it there, with the reason, before the user is asked.
  for (const SwapEntry& entry : entries) {
    if (entry.Target < 0) continue;
    DisplacementList list;
    if (change.Check(entry.Session, entry.Target, list)) break;
    change.TakeOutListed(list);
    if (!change.PutAt(entry.Session, entry.Target)) {
      change.Refuse(context.Texts.LoadMessage("SParteNoCabe", "Parte de la sesión no cabe."));
      break;
    }
    change.Settle(entry.Session);
  }
  const int result = change.Decide();
  if (result == kReportRefuse || (commit && !commit())) {
    change.Finish(kReportRefuse);
    return false;
  }
  change.Finish(result);
  return true;
}

}  // namespace zuriplan
