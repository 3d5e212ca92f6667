/*
 * Carries out the drop of a held session or cell text onto another cell. The source cell's item is
 * removed and the held item is placed at the target under one ManualChangeUndo. The outcome of the
 * placement report decides what stays held. For a session, StartFromRing first moves the source to
 * the ring's earliest placed cell and logs the removal in the scratch combination.
 */
#include "solution/timetable_drop.h"

#include <algorithm>

#include "model/cell_texts.h"
#include "model/ring_walk.h"
#include "solution/hold_session.h"

namespace zuriplan {
namespace {

// Larger than any cell index, so the minimum below finds the earliest placed cell.
constexpr int kNotPlaced = 1 << 30;

// Logs the ring's removal and moves the source to the ring's first cell.
void StartFromRing(TimetableModel& model, DragSource& source) {
  int head = -1;
  int start = kNotPlaced;
  ForEachRingMember(model, source.Session, [&](int member) {
    const Session& s = model.Sessions[member];
    // The logged member is the lowest-indexed one with a real assignment.
    if (IsReal(s.Assignment, kAssignmentCapacity) && (head < 0 || member < head)) head = member;
    if (s.StartCell >= 0) start = std::min(start, s.StartCell);
    return true;
  });
  // When no member is placed, the source keeps its cell and nothing is logged.
  if (start == kNotPlaced) return;
  const int d = model.Parameters.CellsPerDay();
  // With 20 cells per day, start 47 gives day 2, slot 7.
  source.Day = start / d;
  source.Slot = start % d;
  Combination& log = model.Combinations.Scratch();
  // The move is logged only while the scratch combination has room for it.
  if (log.MoveCount < kCombinationMoves) log.Moves[log.MoveCount++] = {head, -1, start};
}

}  // namespace

int DropHeldItem(EditingContext& context, ResourceKind table, DragSource& source,
                 const EntityCell& target) {
  TimetableModel& model = context.Model;
  // A drop onto the source's own cell, or with nothing held, changes nothing and returns 0.
  if ((target.Day == source.Day && target.Slot == source.Slot) ||
      (source.Session < 0 && source.CellText < 0))
    return 0;
  // The combinations are cleared before StartFromRing writes its move into the scratch one.
  ClearCombinations(model.Combinations, 1);
  const bool movingSession = source.Session >= 0;
  if (movingSession) StartFromRing(model, source);

  HeldItem& held = model.Held;
  const EntityCell from{table, source.Entity, source.Day, source.Slot};
  const int text = FindCellTextAt(model, source.Day, source.Slot, table, source.Entity);
  held.HeldCellText = text;
  model.Info.CellText = text;
  const int session = SessionInCell(model, from);
  held.HeldSession = held.WorkingSession = model.Info.Session = session;
  // The cell text is copied before the removal below takes it out of its cell.
  if (text >= 0) held.HeldCellTextCopy = model.CellTexts[text];

  ManualChangeUndo undo(model);
  RemoveAtCell(context, from, &undo);
  const int result = PlaceHeldItem(context, target, &undo);
  // On refusal, a dragged session is let go, while a dragged cell text is held again.
  if (result == kReportRefuse && movingSession) {
    held.WorkingSession = held.HeldSession = -1;
    HoldSession(context, -1);
  } else if (result == kReportRefuse && text >= 0) {
    HoldCellText(context, text);
  } else if (result == kReportPlaceDisplaced && context.Generation != nullptr) {
    context.Generation->RunGeneration("PonerDesplazadas");
  }
  ValidateCellTexts(model);
  // Whatever is held after the drop is held again, so the selection matches the model.
  if (held.HeldSession < 0)
    HoldCellText(context, held.HeldCellText);
  else
    HoldSession(context, held.HeldSession);
  return result;
}

}  // namespace zuriplan
