/*
 * Records, before a manual change touches them, the rings and cell-text slots it will alter,
 * together with the teacher-assignment counts and SolutionModified, and puts them all back on
 * Undo. The constructor takes the counts snapshot. KeepRing and KeepCellText must run before their
 * ring or slot changes, and each records a ring or slot at most once, so the record always holds
 * the earliest state.
 */
#include "solution/manual_change_undo.h"

#include <algorithm>

#include "model/placement.h"
#include "model/ring_walk.h"
#include "model/rings.h"
#include "model/timetable_model.h"

namespace zuriplan {

ManualChangeUndo::ManualChangeUndo(TimetableModel& model)
    : model_(model), counts_(model), solutionModified_(model.Flags.SolutionModified) {
  // This snapshot is what Restore goes back to in Undo.
  counts_.Take();
}

void ManualChangeUndo::KeepRing(int session) {
  // A session that IsReal rejects against the sessions in use records nothing.
  if (!IsReal(session, SessionsInUse(model_))) return;
  // A ring already kept through any of its members is not recorded again, so a later call cannot
  // overwrite the state from before the change.
  for (const KeptRing& kept : rings_)
    if (SameRing(model_, kept.First, session) == 1) return;
  KeptRing kept{RingFirstMember(model_, session), RingCell(model_, session), {}};
  ForEachRingMember(model_, session, [&](int member) {
    kept.Members.emplace_back(member, model_.Sessions[member]);
    return true;
  });
  rings_.push_back(std::move(kept));
}

void ManualChangeUndo::KeepCellText(int t) {
  const CellText* text = model_.CellTextAt(t);
  if (text == nullptr) return;
  if (std::any_of(cellTexts_.begin(), cellTexts_.end(),
                  [t](const auto& kept) { return kept.first == t; }))
    return;
  cellTexts_.emplace_back(t, *text);
}

// Every ring comes out before any goes back, so that none is put back over another that has not
// left its old place yet.
void ManualChangeUndo::Undo() {
  for (const KeptRing& kept : rings_) RemoveRing(model_, kept.First);
  for (const KeptRing& kept : rings_) {
    for (const auto& [index, record] : kept.Members) {
      model_.Sessions[index] = record;
      // Each record is written back free of a cell so that PlaceRing below sets the start cells
      // anew; a ring kept unplaced (ring cell below 0) stays out.
      model_.Sessions[index].StartCell = kFreeCell;
    }
    if (kept.RingCell >= 0) PlaceRing(model_, kept.First, kept.RingCell);
  }
  for (const auto& [index, record] : cellTexts_) model_.CellTexts[index] = record;
  counts_.Restore();
  model_.Flags.SolutionModified = solutionModified_;
}

}  // namespace zuriplan
