/*
 * Answers how many real sessions are unplaced above a given session, using per-block counts in the
 * model's tally when they can be trusted and a scan of the sessions otherwise. SetStartCell is the
 * write path that keeps the block counts right as sessions are placed or freed. UnplacedTallyHold
 * recounts and marks the tally held when it is first taken, and releases it when it is destroyed.
 * Refresh recounts once the organising stamp has moved.
 */
#include "model/unplaced_tally.h"

#include <algorithm>
#include <numeric>

#include "model/ring_walk.h"
#include "model/timetable_model.h"

namespace zuriplan {
namespace {

// Real means the session belongs to an assignment line (index below the capacity); unplaced means
// its start cell is free.
bool CountsAsUnplaced(const Session& s) {
  return s.Assignment < kAssignmentCapacity && s.StartCell == kFreeCell;
}

int CountUnplacedIn(const TimetableModel& model, int first, int end) {
  int count = 0;
  for (int i = first; i < end; ++i)
    if (CountsAsUnplaced(model.Sessions[i])) ++count;
  return count;
}

// The tally while it may be trusted: held, for the sessions in use now and the same stamp.
const UnplacedTally* HeldTally(const TimetableModel& model) {
  const UnplacedTally& tally = model.Unplaced;
  // The tally is only used if it was built for the same number of sessions in use and at the same
  // organising stamp; otherwise the callers scan.
  return tally.Held && tally.Sessions == SessionsInUse(model) &&
                 tally.Stamp == model.OrganisingStamp
             ? &tally
             : nullptr;
}

void Recount(TimetableModel& model) {
  UnplacedTally& tally = model.Unplaced;
  tally.Sessions = SessionsInUse(model);
  tally.Stamp = model.OrganisingStamp;
  tally.Blocks.fill(0);
  for (int i = 0; i < tally.Sessions; ++i)
    if (CountsAsUnplaced(model.Sessions[i])) ++tally.Blocks[i / UnplacedTally::kBlock];
}

}  // namespace

int CountUnplacedAbove(const TimetableModel& model, int above) {
  const int sessions = SessionsInUse(model);
  // Any above of -1 or less makes first 0, which counts every session in use.
  const int first = std::max(above + 1, 0);
  if (first >= sessions) return 0;
  const UnplacedTally* tally = HeldTally(model);
  if (tally == nullptr) return CountUnplacedIn(model, first, sessions);
  // The first block's sessions below `first` are counted and taken back off.
  const int block = first / UnplacedTally::kBlock;
  const int lastBlock = (sessions - 1) / UnplacedTally::kBlock;
  // With kBlock 64, above 69 and 200 sessions, first is 70, block 1 and lastBlock 3. Blocks 1 to 3
  // are summed and the scan of slots 64..69 is subtracted.
  const int blocks =
      std::accumulate(tally->Blocks.begin() + block, tally->Blocks.begin() + lastBlock + 1, 0);
  return blocks - CountUnplacedIn(model, block * UnplacedTally::kBlock, first);
}

void SetStartCell(TimetableModel& model, int index, int32_t startCell) {
  Session& s = model.Sessions[index];
  const bool wasUnplaced = CountsAsUnplaced(s);
  s.StartCell = startCell;
  // Change is +1 when the session becomes unplaced, -1 when it becomes placed, and 0 otherwise.
  const int change = static_cast<int>(CountsAsUnplaced(s)) - static_cast<int>(wasUnplaced);
  UnplacedTally& tally = model.Unplaced;
  // A session at or beyond the count the tally was built for lies in no block it covers.
  if (change != 0 && tally.Held && index < tally.Sessions)
    tally.Blocks[index / UnplacedTally::kBlock] += change;
}

UnplacedTallyHold::UnplacedTallyHold(TimetableModel& model)
    : owner_(model.Unplaced.Held ? nullptr : &model) {
  if (owner_ == nullptr) return;
  Recount(model);
  model.Unplaced.Held = true;
}

void UnplacedTallyHold::Refresh() {
  if (owner_ != nullptr && owner_->Unplaced.Stamp != owner_->OrganisingStamp) Recount(*owner_);
}

UnplacedTallyHold::~UnplacedTallyHold() {
  if (owner_ != nullptr) owner_->Unplaced.Held = false;
}

}  // namespace zuriplan
