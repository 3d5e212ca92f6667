/*
 * Carries out the manual placement of the held item. PlaceHeldItem works out the cell from day and
 * slot, moves on to the next unplaced identical session when the working one is placed already,
 * asks the placement report, takes out the displaced rings and then places the ring or the held
 * cell text. Each step that can fail goes back through a ManualChangeUndo, the caller's or a local
 * one, so a refused or impossible placement leaves the model as recorded. RemoveAtCell clears what
 * stands in a cell, and the teacher-list recount runs over each member of a ring placed or
 * removed.
 */
#include "solution/manual_placement.h"

#include <algorithm>

#include "model/cell_texts.h"
#include "model/placement.h"
#include "model/ring_walk.h"
#include "solution/displacement_list.h"
#include "solution/placement_report.h"

namespace zuriplan {
namespace {

bool IsConnected(const Session& s) {
  // Connection numbers run from 1 to below kConnectionCapacity; any other number means the session
  // stands alone.
  return s.ConnectionNumber >= 1 && s.ConnectionNumber < kConnectionCapacity;
}

// The first unplaced session in use of the same line, or of the same connection for a connected
// one; -1 when none.
int NextIdenticalSession(const TimetableModel& model, int held) {
  const Session& pattern = model.Sessions[held];
  const int sessions = SessionsInUse(model);
  for (int s = 0; s < sessions; ++s) {
    const Session& candidate = model.Sessions[s];
    // Placed sessions and those whose assignment lies outside the assignment table are skipped.
    if (candidate.StartCell >= 0 || !IsReal(candidate.Assignment, kAssignmentCapacity)) continue;
    if (IsConnected(pattern) ? candidate.ConnectionNumber == pattern.ConnectionNumber
                             : candidate.Assignment == pattern.Assignment)
      return s;
  }
  return -1;
}

int CellOf(const TimetableModel& model, const EntityCell& at) {
  // Cells are numbered day after day: with 10 cells per day, day 2 slot 3 is cell 23.
  return at.Day * model.Parameters.CellsPerDay() + at.Slot;
}

void ForEachMember(TimetableModel& model, int s, void (*visit)(TimetableModel&, int)) {
  ForEachRingMember(model, s, [&](int member) {
    visit(model, member);
    return true;
  });
}

// The held text placed for the view's entity alone, whatever owners it was copied with.
void OwnHeldText(TimetableModel& model, const EntityCell& target) {
  CellText& text = model.Held.HeldCellTextCopy;
  // Owners are cleared first, so a text whose entity is out of range keeps none and PlaceHeldText
  // clears it again.
  text.OwnerTeacher = text.OwnerGroup = text.OwnerRoom = kNone;
  const ResourceTable& table = model.Resources(target.Table);
  if (!IsReal(target.Entity, table.Capacity())) return;
  const int32_t id = table[target.Entity].Id;
  switch (target.Table) {
    case ResourceKind::Teacher:
      text.OwnerTeacher = id;
      break;
    case ResourceKind::Group:
      text.OwnerGroup = id;
      break;
    case ResourceKind::Room:
      text.OwnerRoom = id;
      break;
  }
}

bool Empty(const CellText& text) {
  return std::all_of(std::begin(text.Lines), std::end(text.Lines),
                     [](const char(&line)[26]) { return line[0] == '\0'; });
}

// Puts the held text at cell in place of the texts of its owner there.
void PlaceHeldText(TimetableModel& model, int cell, ManualChangeUndo& undo) {
  const CellText& held = model.Held.HeldCellTextCopy;
  for (int t = 0; t < static_cast<int>(model.CellTexts.size()); ++t) {
    CellText& text = model.CellTexts[t];
    // Each text at the cell sharing an owner with the held copy is recorded for undo and cleared,
    // so the owner ends with only the new text there.
    if (text.CellPosition == cell && SharesOwner(text, held)) {
      undo.KeepCellText(t);
      ClearCellText(text);
    }
  }
  // The slot is recorded for undo while still free, before AllocCellText takes it; PlaceHeldItem
  // has checked that a free slot exists.
  const int slot = FirstFreeCellText(model);
  undo.KeepCellText(slot);
  AllocCellText(model);
  CellText& text = model.CellTexts[slot];
  text = held;
  text.CellPosition = static_cast<int16_t>(cell);
  const bool owned =
      text.OwnerTeacher != kNone || text.OwnerGroup != kNone || text.OwnerRoom != kNone;
  // A copy with no owner or with no line written is cleared again, leaving the slot free.
  if (!owned || Empty(text)) ClearCellText(text);
}

void ShowImpossible(EditingContext& context) {
  context.UserHost.ShowMessage(
      MessageCaption::Attention,
      context.Texts.LoadMessage("SImposibleColocar", "¡¡¡Imposible colocar la sesión!!!"),
      MessageIcon::Stop, MessageButtons::Ok);
}

// Shows the report when it has something to say; kReportPlace otherwise.
int AskReport(EditingContext& context, int cell, DisplacementList& list) {
  PlacementReport report;
  bool blocked = false;
  bool warning = false;
  BuildPlacementReport(context, report, cell, blocked, warning, list);
  // A blocked placement gets the impossibility line and ends as kReportRefuse whatever the user
  // picks in the report.
  if (blocked)
    AddReportLine(report, context.Texts.LoadMessage("SImposibleColocar",
                                                    "¡¡¡Imposible colocar la sesión!!!"));
  int result = kReportPlace;
  // Without a report host, a warning or block is refused rather than placed.
  if (blocked || warning)
    result = context.Reports != nullptr ? context.Reports->ShowReport(report) : kReportRefuse;
  return blocked ? kReportRefuse : result;
}

}  // namespace

int SessionInCell(const TimetableModel& model, const EntityCell& at) {
  const ResourceTable& table = model.Resources(at.Table);
  const int cell = CellOf(model, at);
  // An entity or cell out of range, or a grid value that is not a session in use, gives -1.
  if (!IsReal(at.Entity, table.Capacity()) || !IsReal(cell, kWeekCells)) return -1;
  const int32_t occupant = table.Grids[at.Entity][cell];
  return IsReal(occupant, SessionsInUse(model)) ? occupant : -1;
}

int PlaceHeldItem(EditingContext& context, const EntityCell& target, ManualChangeUndo* undo) {
  TimetableModel& model = context.Model;
  HeldItem& held = model.Held;
  const int cell = CellOf(model, target);
  // Nothing is held: no working session and no held text copy with a position.
  if (held.WorkingSession < 0 && held.HeldCellTextCopy.CellPosition < 0) return 1;
  // A working session comes first; the text copy is placed only when no session is being worked
  // on.
  const bool placingText = held.WorkingSession < 0;
  ManualChangeUndo ownUndo(model);
  // The local undo is used only when the caller gives none; with the caller's, an Undo here also
  // puts back what the caller recorded earlier.
  ManualChangeUndo& changes = undo != nullptr ? *undo : ownUndo;

  if (!placingText && IsReal(held.WorkingSession, SessionsInUse(model)) &&
      model.Sessions[held.WorkingSession].StartCell >= 0) {
    const int next = NextIdenticalSession(model, held.WorkingSession);
    if (next < 0) {
      context.UserHost.ShowMessage(
          MessageCaption::Attention,
          context.Texts.LoadMessage("STodasColoc",
                                    "Todas las sesiones idénticas a la editada\\n o de la misma "
                                    "conexión están colocadas"),
          MessageIcon::Exclamation, MessageButtons::Ok);
      return 0;
    }
    held.WorkingSession = next;
  }
  // Checked before anything changes; the Undo still restores what a caller's undo recorded.
  if (placingText && FirstFreeCellText(model) < 0) {
    context.UserHost.ShowMessage(
        MessageCaption::Attention,
        context.Texts.FormatMessage("SLimTextLib", "No se pueden colocar más de %d textos libres.",
                                    static_cast<long long>(kCellTextCapacity)),
        MessageIcon::Stop, MessageButtons::Ok);
    changes.Undo();
    return 2;
  }

  int result;
  DisplacementList list;
  {
    context.UserHost.SetStatusText(0,
                                   context.Texts.LoadMessage("STrabajando", " - Trabajando . . ."));
    HourglassScope hourglass(context.UserHost);
    if (placingText)
      OwnHeldText(model, target);
    else
      changes.KeepRing(held.WorkingSession);  // the room choice may give it a room
    // Moved flags are cleared on every session in use before the report is built, so none left by
    // an earlier change remains set.
    for (int s = 0; s < SessionsInUse(model); ++s) model.Sessions[s].Flags &= ~kMovedFlag;
    result = AskReport(context, cell, list);
    context.UserHost.SetStatusText(0, "");
  }
  if (result == kReportRefuse) {
    changes.Undo();
    return kReportRefuse;
  }

  // The list ends at the first -1 or after kDisplacementEntries. Every displaced ring is recorded
  // before any is removed, so each record holds the ring as it stood before this placement.
  for (int i = 0; i < kDisplacementEntries && list.Entries[i] != -1; ++i)
    changes.KeepRing(list.Entries[i]);
  for (int i = 0; i < kDisplacementEntries && list.Entries[i] != -1; ++i) {
    RemoveRing(model, list.Entries[i]);
    ForEachMember(model, list.Entries[i], ReleaseListTeacher);
  }
  if (placingText) {
    PlaceHeldText(model, cell, changes);
    model.Flags.SolutionModified = 1;  // cell texts are saved with the solution
    return result;
  }
  const int working = held.WorkingSession;
  const int clashes = PlaceRing(model, working, cell);
  // The ring counts as placed only when its start cell is set and PlaceRing reports no clash;
  // otherwise every recorded ring, displaced ones included, goes back.
  if (model.Sessions[working].StartCell < 0 || clashes > 0) {
    changes.Undo();
    ShowImpossible(context);
    return kReportRefuse;
  }
  // The teacher-list recount runs only once the ring stands, for each of its members.
  ForEachMember(model, working, ClaimListTeacher);
  model.Flags.SolutionModified = 1;
  return result;
}

void RemoveAtCell(EditingContext& context, const EntityCell& at, ManualChangeUndo* undo) {
  TimetableModel& model = context.Model;
  const int occupant = SessionInCell(model, at);
  // A session in the cell is removed in preference to a cell text there.
  if (occupant >= 0) {
    if (undo != nullptr) undo->KeepRing(occupant);
    model.Flags.SolutionModified = 1;
    ForEachRingMember(model, occupant, [&](int member) {
      // Flags of every ring member are cleared before the ring leaves the grid.
      model.Sessions[member].Flags = 0;
      return true;
    });
    RemoveRing(model, occupant);
    ForEachMember(model, occupant, ReleaseListTeacher);
    return;
  }
  // Only a cell holding no session has the entity's own cell text removed.
  const int t = FindCellTextAt(model, at.Day, at.Slot, at.Table, at.Entity);
  if (t < 0) return;
  if (undo != nullptr) undo->KeepCellText(t);
  ClearCellText(model.CellTexts[t]);
  model.Flags.SolutionModified = 1;
}

namespace {

void RecountListTeacherUses(TimetableModel& model, int s) {
  const Session* session = model.SessionAt(s);
  // Only a session with an open teacher whose assignment line lies inside both the declared count
  // and the table is recounted; anything else does nothing.
  if (session == nullptr || session->Teacher != kOpen) return;
  const int rows = std::min<int>(model.TeacherAssignmentCount,
                                 static_cast<int>(model.TeacherAssignments.size()));
  if (!IsReal(session->TeacherAssignmentLine, rows)) return;
  // The ledger recounts the whole row from the placements as they stand, rather than adding or
  // taking one use.
  UseCountLedger(model).Recount(session->TeacherAssignmentLine);
}

}  // namespace

// Claim and release do the same recount, since the row is rebuilt from the current placements;
// calling either again gives the same counts.
void ClaimListTeacher(TimetableModel& model, int s) { RecountListTeacherUses(model, s); }
void ReleaseListTeacher(TimetableModel& model, int s) { RecountListTeacherUses(model, s); }

}  // namespace zuriplan
