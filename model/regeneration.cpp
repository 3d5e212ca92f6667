/*
 * Drives a regeneration: it copies the current solution, organises the sessions afresh from the
 * data, and on success carries the old placement over in four passes before recounting teacher use
 * and warning about lost sessions. The snapshot is the only copy of the old sessions, so it must
 * be taken before Organise clears the solution; it is then either restored on failure or read by
 * the passes. The held and shown sessions are traced before organising, because their indices
 * change, and are looked up again only after placement is settled.
 */
#include "model/regeneration.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <string>

#include "model/data_file_context.h"
#include "model/data_file_format.h"
#include "model/data_file_repair.h"
#include "model/messages.h"
#include "model/numbering.h"
#include "model/regeneration_compare.h"
#include "model/regeneration_passes.h"
#include "model/regeneration_snapshot.h"
#include "model/ring_walk.h"
#include "model/session_trace.h"
#include "model/stacking.h"
#include "model/teacher_assignment_use.h"
#include "model/timetable_model.h"
#include "platform/host/host.h"

namespace zuriplan {

namespace {

// RaiseLoadedFormatLetter only ever raises the header letter to this one, so a header already at
// or past it keeps its letter.
constexpr char kRegeneratedFormatLetter = 'H';

bool IsRealLine(const Session& s) { return IsReal(s.Assignment, kAssignmentCapacity); }

// Counts only sessions of real lines with a negative StartCell among the first count entries;
// empty connection members are never counted.
int UnplacedRealSessions(const Session* first, int count) {
  int unplaced = 0;
  for (int i = 0; i < count; ++i)
    if (IsRealLine(first[i]) && first[i].StartCell < 0) ++unplaced;
  return unplaced;
}

bool Organise(TimetableModel& model, OrganisingTables& tables, OrganisingChecks& checks, Host& host,
              const Messages& messages) {
  // Data warnings stay off for both organising steps and are switched back on whether they succeed
  // or not; the && skips StackSessions when NumberAssignments does not return 1.
  model.Flags.OfferDataWarnings = 0;
  ClearSolution(model, 0);
  const bool organised = NumberAssignments(model, tables, checks, host, messages) == 1 &&
                         StackSessions(model, tables, host, messages) == 1;
  model.Flags.OfferDataWarnings = 1;
  return organised;
}

void ClearRegenerationMarks(TimetableModel& model, SolutionSnapshot& saved) {
  for (Session& session : model.Sessions) session.RegenerationMark = 0;
  for (Session& session : saved.Sessions) session.RegenerationMark = 0;
}

// Every use count is zeroed first, then each session in use adds its own use back, so no count
// left from the old session table survives.
void RecountTeacherAssignmentUse(TimetableModel& model) {
  for (TeacherAssignment& record : model.TeacherAssignments)
    std::fill(std::begin(record.UseCounts), std::end(record.UseCounts), 0);
  const int sessions = SessionsInUse(model);
  for (int i = 0; i < sessions; ++i) CountTeacherAssignmentUse(model, i);
}

void TellWhenSessionsWereLost(const TimetableModel& model, const SolutionSnapshot& saved,
                              Host& host, const Messages& messages) {
  const int savedUnplaced =
      UnplacedRealSessions(saved.Sessions.data(), static_cast<int>(saved.Sessions.size()));
  const int rebuiltUnplaced = UnplacedRealSessions(model.Sessions.data(), SessionsInUse(model));
  // The warning needs both tables to have a positive count and more unplaced real sessions after
  // than before: 3 before and 5 after warns, 5 and 5 does not.
  if (saved.Count <= 0 || model.LastSession <= 0 || rebuiltUnplaced <= savedUnplaced) return;
  std::string text = messages.LoadMessage(
      "SQuitadoSes",
      "Se han quitado algunas sesiones debido a los cambios efectuados en los datos.\\n\\n");
  if (model.Flags.AutoReorganize == 1)
    text += messages.LoadMessage("STengaEnCuenta",
                                 "Tenga en cuenta que está activada la reorganización automática.");
  host.ShowMessage(MessageCaption::Attention, text, MessageIcon::Exclamation, MessageButtons::Ok);
}

// The passes, with the status stages " 1/4" to " 4/4", the progress meter and the hourglass.
void CarryOverPlacement(TimetableModel& model, SolutionSnapshot& saved, char formatLetter,
                        Host& host, const Messages& messages) {
  HourglassScope hourglass(host);
  const std::string working = messages.LoadMessage("STrabajando", " - Trabajando . . .");
  const PassProgress progress = [&host](int percent) {
    host.ShowProgress(percent, 100);
    host.PumpEvents();
  };
  host.SetStatusText(0, working + " 1/4");
  host.ShowProgress(0, 100);
  // Marks on both sides are cleared so pass 1 starts with everything free; pass 2 then skips
  // whatever pass 1 marked.
  ClearRegenerationMarks(model, saved);
  CarryOverRings(model, saved, 1, formatLetter, progress);
  host.SetStatusText(0, working + " 2/4");
  CarryOverRings(model, saved, 2, formatLetter, progress);
  // Split rings carried over may leave a chain that no longer closes.
  RepairRings(model);
  host.SetStatusText(0, working + " 3/4");
  // Sessions of the old layout keep no grid place to find them by; passes 1 and 2 carried them.
  if (!HasOldSessionLayout(formatLetter)) CarryOverFlexibleSessions(model, saved);
  host.SetStatusText(0, working + " 4/4");
  // Only this pass rewrites the occupancy grids, so clashes between carried-over rings are settled
  // here, after all rings have their start cells.
  SettlePlacement(model, progress);
  host.HideProgress();
  host.SetStatusText(0, "");
}

}  // namespace

void RaiseLoadedFormatLetter(DataFileState& state) {
  // A header too short to hold the format letter is left as it is.
  if (state.LoadedHeader.size() <= kFormatLetterPosition) return;
  char& letter = state.LoadedHeader[kFormatLetterPosition];
  if (letter < kRegeneratedFormatLetter) letter = kRegeneratedFormatLetter;
}

int RegenerateSolution(TimetableModel& model, OrganisingTables& tables, OrganisingChecks& checks,
                       DataFileState& state, Host& host, const Messages& messages) {
  SolutionSnapshot saved;
  try {
    // Only bad_alloc is caught; nothing in the model has changed yet, so giving up here leaves the
    // old solution as it was.
    saved = TakeSnapshot(model);
  } catch (const std::bad_alloc&) {
    host.ShowMessage(MessageCaption::Attention,
                     messages.LoadMessage("SMemInsufRegen", "Memoria insuficiente para regenerar."),
                     MessageIcon::Stop, MessageButtons::Ok);
    return 0;
  }
  // The held session and the one the panel shows are found again in the new numbering.
  const SessionTrace held = TraceSession(model, model.Held.HeldSession);
  const SessionTrace shown = TraceSession(model, model.Info.Session);
  if (!Organise(model, tables, checks, host, messages)) {
    // Organise had already cleared the solution before it could fail, so the snapshot is written
    // back in full.
    RestoreSnapshot(model, saved);
    return 0;
  }

  CarryOverPlacement(model, saved, FormatLetter(state.LoadedHeader), host, messages);
  RecountTeacherAssignmentUse(model);
  TellWhenSessionsWereLost(model, saved, host, messages);
  model.Flags.SessionsCurrent = 1;
  RaiseLoadedFormatLetter(state);
  model.Held.HeldSession = FindTracedSession(model, held);
  model.Info.Session = FindTracedSession(model, shown);
  // The working session is not traced; it is always reset to -1.
  model.Held.WorkingSession = -1;
  return 1;
}

}  // namespace zuriplan
