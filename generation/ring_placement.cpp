/*
 * Places one ring by search for a generation run, and owns a search engine and a use-count ledger.
 * PlaceRingBySearch takes the ledger and clears the members' chosen rooms, and also their teachers
 * when placing. It then searches directly, retries through connection relays, or places a pool
 * group when a pool ring has no placed alike ring. Finish commits the ledger for the ring, stops
 * the ring clock, and pauses a running run on failure. PlacePoolGroup walks backwards from the
 * first ring, trying pool-teacher combinations until one places the group or the retry of the best
 * one fails.
 */
#include "generation/ring_placement.h"

#include <array>

#include "generation/combination_collection.h"
#include "generation/conflicts.h"
#include "generation/connection_relay.h"
#include "generation/generation_context.h"
#include "generation/pool_assignment.h"
#include "generation/relaxation.h"
#include "generation/search.h"
#include "generation/use_count_ledger.h"
#include "model/placement.h"
#include "model/ring_walk.h"

namespace zuriplan {

namespace {

// A re-laid connection may come back to an arrangement already tried: the retries of one ring
// are bounded.
constexpr int kMaxRelays = 6;

// The rings one pool group may place.
constexpr int kMaxPoolGroup = 20;

bool RealLine(const TimetableModel& model, int32_t line) {
  return IsReal(line, model.AssignmentCount);
}

template <class Visit>
void ForEachRealMember(TimetableModel& model, int session, Visit&& visit) {
  ForEachRingMember(model, session, [&](int member) {
    if (RealLine(model, model.Sessions[member].Assignment)) visit(model.Sessions[member]);
    return true;
  });
}

// Looks only at members on real lines; found stays true once it is set.
bool RingHasLine(TimetableModel& model, int session, int32_t line) {
  bool found = false;
  ForEachRealMember(model, session, [&](Session& s) { found = found || s.Assignment == line; });
  return found;
}

}  // namespace

RingPlacement::RingPlacement(GenerationContext& run, RingPlacementDriver& driver)
    : run_(run),
      driver_(driver),
      engine_(std::make_unique<SearchEngine>(run, driver)),
      ledger_(std::make_unique<UseCountLedger>(run.Model)) {}

RingPlacement::~RingPlacement() = default;

int RingPlacement::SearchRingPlacement(int session, int oldCell) {
  engine_->ResetOutOfMemory();
  if (run_.Parameters.AdvancedMode != 0)
    return CollectCombinations(*engine_, run_, driver_, session, oldCell);
  return RelaxAndSearch(*engine_, run_, driver_, session, oldCell);
}

int RingPlacement::Finish(int session, int placed) {
  // Only a run still going pauses: a skip or a time limit goes on with the next ring.
  if (placed == 0 && run_.Status.State == RunState::Running) run_.Status.State = RunState::Stopped;
  ledger_->Commit(session);
  driver_.StopRingClock();
  return placed;
}

int RingPlacement::SearchWithRelays(int session, int oldCell) {
  // Example: with kMaxRelays at 6, the search runs at most seven times: once, then after each of
  // six successful relays. It stops early on a placement, on memory exhaustion, or when a relay
  // returns 0.
  for (int relays = 0;; ++relays) {
    const int placed = SearchRingPlacement(session, oldCell);
    if (placed == 1 || engine_->RanOutOfMemory() || relays == kMaxRelays ||
        RelayConnection(run_.Model, session, driver_.PlacingAll()) == 0)
      return placed;
  }
}

int RingPlacement::PlaceRingBySearch(int session, int oldCell) {
  TimetableModel& model = run_.Model;
  // A session outside the sessions in use returns 0 without starting the clock or touching the
  // ledger.
  if (!IsReal(session, SessionsInUse(model))) return 0;
  // Resetting the flag lets this ring note one incident through ChoosePoolTeacher.
  run_.IncidentWritten = 0;
  driver_.StartRingClock();
  driver_.ReadConditions(run_);
  ledger_->Take();
  const bool placing = run_.Status.PlacingMode != 0;
  ForEachRealMember(model, session, [&](Session& s) {
    s.ChosenRoom = kNone;
    if (placing) s.ChosenTeacher = kNone;
  });

  // Outside the placing modes there are no relays and no pool groups.
  if (!placing) return Finish(session, SearchRingPlacement(session, oldCell));
  driver_.ShowRunningButtons(true);
  if (!IsPoolRing(model, session)) return Finish(session, SearchWithRelays(session, oldCell));
  // A placed alike ring lends its teachers, so the search runs as it does for a plain ring.
  if (ShareAlikeChoice(session)) return Finish(session, SearchWithRelays(session, oldCell));
  return PlacePoolGroup(session, oldCell);
}

// A placed ring alike to session's passes its pool teachers to the unplaced sessions of the same
// lines. false when no placed ring is alike.
bool RingPlacement::ShareAlikeChoice(int session) {
  TimetableModel& model = run_.Model;
  const int sessions = SessionsInUse(model);
  for (int j = 0; j < sessions; ++j) {
    // Only the first placed alike ring is used. The function returns true after it, even if none
    // of its members had a teacher to pass on.
    if (model.Sessions[j].StartCell < 0 || RingsAlike(model, session, j) == 0) continue;
    ForEachRealMember(model, j, [&](Session& m) {
      if (m.Teacher != kOpen || !IsReal(m.ChosenTeacher, model.Teachers.Capacity())) return;
      for (int i = 0; i < sessions; ++i) {
        Session& other = model.Sessions[i];
        if (other.Assignment == m.Assignment && other.StartCell < 0)
          other.ChosenTeacher = m.ChosenTeacher;
      }
    });
    return true;
  }
  return false;
}

// Whether the pool group of first goes on with ring c, the previous ring of the walk.
bool RingPlacement::ContinuesGroup(int first, int c) {
  TimetableModel& model = run_.Model;
  if (!IsReal(c, SessionsInUse(model))) return false;
  const Session& s = model.Sessions[c];
  // A placed or fixed ring ends the group.
  if (s.StartCell >= 0 || (s.Flags & kFixedFlag) != 0) return false;
  if (s.FlexConnectionNumber == kNone)
    return c > 0 && RingHasLine(model, c, model.Sessions[first].Assignment);
  return RingsAlike(model, c, first) == 1;
}

int RingPlacement::PlacePoolGroup(int first, int oldCell) {
  TimetableModel& model = run_.Model;
  int combination = 0;
  int bestCombination = 0;
  int bestCount = 0;
  bool retrying = false;
  // Holds the rings placed under the current combination, so that they can be removed in reverse
  // order when the combination fails.
  std::array<int, kMaxPoolGroup> placedRings{};
  for (;;) {
    // When the combinations run out, the best one is assigned again for a last attempt. Example:
    // combination 0 places 3 rings and then fails, so bestCombination stays 0; combination 1
    // returns 0, and 0 is retried.
    if (AssignPoolTeachers(model, first, combination) == 0) {
      // Combination 0 always exists, and the retry is the last attempt.
      retrying = true;
      combination = bestCombination;
      AssignPoolTeachers(model, first, combination);
    }
    int count = 0;
    int c = first;
    int relays = 0;
    for (;;) {
      driver_.ShowProgress(c);
      const int placed = SearchRingPlacement(c, oldCell);
      // Only a failure that is not the retry, with memory left and the run still running, moves on
      // to the next combination. Every other failure falls to the relay path below.
      if (placed == 0 && !retrying && !engine_->RanOutOfMemory() &&
          run_.Status.State == RunState::Running) {
        if (count > bestCount) {
          bestCount = count;
          bestCombination = combination;
        }
        // The rings are removed newest first, which undoes the combination's placements.
        for (int i = count - 1; i >= 0; --i) RemoveRing(model, placedRings[i]);
        // Every use the failed combination took is given back, not only the failed ring's.
        ledger_->Restore();
        ++combination;
        break;
      }
      // relays counts across all the group's rings, and a successful relay retries the same ring
      // c.
      if (placed == 0) {
        if (!engine_->RanOutOfMemory() && relays++ < kMaxRelays &&
            RelayConnection(model, c, driver_.PlacingAll()) == 1)
          continue;
        // The rings placed so far stay placed and are committed, and the cursor points at the ring
        // that failed.
        for (int i = 0; i < count; ++i) ledger_->Commit(placedRings[i]);
        driver_.SetCursor(c);
        return Finish(c, 0);
      }
      placedRings[count++] = c;
      // The group grows backwards through PrevRing, up to kMaxPoolGroup rings.
      const int next = driver_.PrevRing(c);
      if (count < kMaxPoolGroup && ContinuesGroup(first, next)) {
        c = next;
        continue;
      }
      for (int i = 0; i < count; ++i) ledger_->Commit(placedRings[i]);
      // The cursor is set from next, the ring that ended the group, and the result is reported for
      // first.
      driver_.SetCursor(driver_.NextRing(next));
      return Finish(first, 1);
    }
  }
}

}  // namespace zuriplan
