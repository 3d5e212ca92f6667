/*
 * Keeps the permutation marks, whose slots from 1 hold marked sessions and the cells they stood
 * at, and carries out the permutation: each marked ring moves to the next mark's cell and the last
 * to the first's, through one RingChange that takes out, checks, displaces and places each ring
 * and then lets the user decide. PermutationCommand and SwapCommand are the grid commands: they
 * clear the combinations, ask the rearrange host what to do and act on its answer.
 */
#include "solution/permutation.h"

#include "model/cell_texts.h"
#include "model/placement.h"
#include "model/rings.h"
#include "platform/text/fixed_field.h"
#include "solution/ring_change.h"
#include "solution/session_search.h"
#include "solution/swaps.h"

namespace zuriplan {
namespace {

// The last used slot, 0 when none is.
int LastMark(const PermutationMarks& marks) {
  int last = 0;
  // Marks are kept packed from slot 1, so the scan stops at the first free slot; with marks in
  // slots 1 to 3 the result is 3.
  for (int k = 1; k < kPermutationMarkSlots && marks[k].Session != -1; ++k) last = k;
  return last;
}

}  // namespace

void ToggleMark(PermutationMarks& marks, const TimetableModel& model, int s, int cell) {
  // A mark of the same ring as s is removed and the later ones shift down by one, keeping the
  // marks packed.
  for (int k = 1; k < kPermutationMarkSlots; ++k) {
    const int marked = marks[k].Session;
    if (marked == -1 || SameRing(model, marked, s) != 1) continue;
    for (int next = k; next + 1 < kPermutationMarkSlots; ++next) marks[next] = marks[next + 1];
    marks[kPermutationMarkSlots - 1] = PermutationMark{};
    return;
  }
  // Only an unmarked ring is added, in the first free slot; with every slot used nothing is added.
  for (int k = 1; k < kPermutationMarkSlots; ++k) {
    if (marks[k].Session != -1) continue;
    marks[k] = PermutationMark{s, cell};
    return;
  }
}

void ClearMarks(PermutationMarks& marks) { marks.fill(PermutationMark{}); }

int Permute(EditingContext& context) {
  TimetableModel& model = context.Model;
  PermutationMarks& marks = model.Permutation;
  const int last = LastMark(marks);
  // Fewer than two marks leave nothing to permute, yet SolutionModified is still set.
  if (last < 2) {
    model.Flags.SolutionModified = 1;
    return kReportRefuse;
  }
  RingChange change(context);
  model.Flags.SolutionModified = 1;
  // Every marked ring leaves before any is put back, so no target cell still holds the ring that
  // stood there.
  for (int k = 1; k <= last; ++k) change.TakeOut(marks[k].Session);
  bool blocked = false;
  for (int k = 1; k <= last && !blocked; ++k) {
    // Targets rotate: with three marks, ring 1 goes to mark 2's cell, ring 2 to mark 3's, and ring
    // 3 to mark 1's.
    const int target = marks[k == last ? 1 : k + 1].Cell;
    DisplacementList list;
    blocked = change.Check(marks[k].Session, target, list);
    if (blocked) break;
    change.TakeOutListed(list);
    // A ring that cannot be put at its target abandons the whole change.
    if (!change.PutAt(marks[k].Session, target)) {
      change.Abandon();
      return kReportRefuse;
    }
  }
  const int result = change.Decide();
  change.Finish(result);
  // Marks are kept only after a refusal.
  if (result != kReportRefuse) ClearMarks(marks);
  return result;
}

void PermutationCommand(EditingContext& context, const EntityCell& at) {
  TimetableModel& model = context.Model;
  ClearCombinations(model.Combinations, 1);
  int s = SessionInCell(model, at);
  const EditBuffer& buffer = model.Held.Buffer;
  const bool named = !FieldText(buffer.Subject).empty() || !FieldText(buffer.Group).empty() ||
                     !FieldText(buffer.Teacher).empty() || !FieldText(buffer.Room).empty();
  // With no session in the cell, a session named in the edit buffer is looked up instead.
  if (s < 0 && named) s = FindSession(context, 0);
  // Nothing is asked without a session or without a rearrange host.
  if (s < 0 || context.Rearrange == nullptr) return;
  switch (context.Rearrange->AskPermutation()) {
    case kPermuteClear:
      ClearMarks(model.Permutation);
      break;
    case kPermuteMark: {
      // A placed ring is named by its first cell, wherever it was clicked: that is where the
      // permutation puts the ring that takes its place.
      const int ringCell = RingCell(model, s);
      ToggleMark(model.Permutation, model, s,
                 ringCell >= 0 ? ringCell : at.Day * model.Parameters.CellsPerDay() + at.Slot);
      break;
    }
    case kPermutePermute:
      Permute(context);
      break;
    default:
      break;
  }
}

void SwapCommand(EditingContext& context, const EntityCell& at) {
  ClearCombinations(context.Model.Combinations, 1);
  if (context.Rearrange == nullptr) return;
  SwapRequest request;
  const int result = context.Rearrange->AskSwap(at.Table, at.Entity, request);
  // The host's answer is passed on with the request, so CarryOutSwap decides whether anything
  // moves.
  CarryOutSwap(context, request, result);
  ValidateCellTexts(context.Model);
}

}  // namespace zuriplan
