/*
 * Implements copy, cut, paste, edit and generation commands on the model's HeldItem. Each command
 * sets HeldSession and HeldCellText, then HoldSession or HoldCellText fills the held buffer and
 * texts from them. Pasting goes through PlaceHeldItem and may run a generation mode afterwards.
 * The session editor and generation runs are reached through optional context pointers and are
 * skipped when these are null.
 */
#include "solution/editing_commands.h"

#include "model/cell_texts.h"
#include "model/ring_walk.h"
#include "solution/hold_session.h"

namespace zuriplan {

bool SolutionEditable(const TimetableModel& model) {
  return model.Flags.SolutionPresent != 0 && model.Flags.ErrorsFound == 0;
}

void CopyCell(EditingContext& context, const EntityCell& at) {
  HeldItem& held = context.Model.Held;
  held.HeldSession = SessionInCell(context.Model, at);
  held.HeldCellText = FindCellTextAt(context.Model, at.Day, at.Slot, at.Table, at.Entity);
  // A session in the cell wins over a cell text. A cell with neither goes to HoldSession with -1,
  // which clears the held session.
  if (held.HeldSession >= 0 || held.HeldCellText < 0)
    HoldSession(context, held.HeldSession);
  else
    HoldCellText(context, held.HeldCellText);
}

void CutCell(EditingContext& context, const EntityCell& at) {
  CopyCell(context, at);
  HeldItem& held = context.Model.Held;
  held.HeldCellText = -1;  // the copy taken above is what a paste places
  RemoveAtCell(context, at);
  // Holds the session again after removal, so the held position and day-hour are read from its
  // state after the cut.
  if (held.HeldSession >= 0) HoldSession(context, held.HeldSession);
}

bool PasteAtCell(EditingContext& context, const EntityCell& at) {
  return PasteHeldAt(context, at) != kReportRefuse;
}

int PasteHeldAt(EditingContext& context, const EntityCell& at, ManualChangeUndo* undo) {
  TimetableModel& model = context.Model;
  HeldItem& held = model.Held;
  ClearCombinations(model.Combinations, 1);
  held.WorkingSession = held.HeldSession;
  // The copy is refreshed only when CellTextAt yields a text; otherwise the copy kept from an
  // earlier copy or cut is what gets placed.
  if (const CellText* text = model.CellTextAt(held.HeldCellText)) held.HeldCellTextCopy = *text;
  const int result = PlaceHeldItem(context, at, undo);
  if (result == kReportRefuse) return result;
  // The displaced sessions are placed only when the report asked for it and a runner exists.
  // ValidateCellTexts runs for every result except a refusal.
  if (result == kReportPlaceDisplaced && context.Generation != nullptr)
    context.Generation->RunGeneration("PonerDesplazadas");
  ValidateCellTexts(model);
  return result;
}

void EditCell(EditingContext& context, const EntityCell& at) {
  TimetableModel& model = context.Model;
  HeldItem& held = model.Held;
  int s = SessionInCell(model, at);
  // A free cell edits the held session instead, but only when that index is real and the session
  // has no start cell.
  if (s < 0 && IsReal(held.HeldSession, SessionsInUse(model)) &&
      model.Sessions[held.HeldSession].StartCell < 0)
    s = held.HeldSession;
  held.HeldSession = s;
  held.HeldCellText = FindCellTextAt(model, at.Day, at.Slot, at.Table, at.Entity);
  if (context.SessionEditor != nullptr)
    context.SessionEditor->OpenSessionEditor(context, at.Table, at.Entity, at.Day, at.Slot);
}

void CopyReportSession(EditingContext& context, int s) {
  if (s < 0) return;
  HeldItem& held = context.Model.Held;
  held.HeldSession = s;
  held.HeldCellText = -1;
  HoldSession(context, s);
}

void EditReportSession(EditingContext& context, ResourceKind table, int entity, int s) {
  if (s < 0) return;
  HeldItem& held = context.Model.Held;
  held.HeldSession = s;
  held.HeldCellText = -1;
  if (context.SessionEditor != nullptr)
    context.SessionEditor->OpenSessionEditor(context, table, entity, 0, 0);
  // Holds s again after the modal editor closes, so the buffer shows the session as edited.
  CopyReportSession(context, s);
}

namespace {

void HoldAndGenerate(EditingContext& context, int s, const char* mode) {
  context.Model.Held.HeldSession = s;
  // A negative s is still stored as held, but nothing is held or generated.
  if (s < 0) return;
  HoldSession(context, s);
  if (context.Generation != nullptr) context.Generation->RunGeneration(mode);
}

}  // namespace

void PlaceByGeneration(EditingContext& context, int s) {
  HoldAndGenerate(context, s, "PonerEditada");
}
void MoveByGeneration(EditingContext& context, int s) {
  HoldAndGenerate(context, s, "MoverEditada");
}

}  // namespace zuriplan
