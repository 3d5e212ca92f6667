/*
 * Drives one generation run. Generate dispatches by mode to a placing or a moving walk, which goes
 * down from the last session, picks rings with a Choice filter, searches each through the shell's
 * ring search and pauses when one cannot be placed. The attached dialog gets the counters,
 * banners, buttons and clocks, and its timer calls Tick, which skips a ring over its time limit
 * and resumes a pause. AttachDialog must come before Generate, and once FinishRun has run Generate
 * does nothing. cursor_, lastVisited_, lastTried_ and run_.Status carry the walk's place across
 * pauses.
 */
#include "generation/generation_run.h"

#include <algorithm>
#include <new>
#include <string>

#include "generation/condition_checks.h"
#include "generation/conflicts.h"
#include "generation/generation_context.h"
#include "generation/prepare_regeneration.h"
#include "generation/ring_steps.h"
#include "generation/session_description.h"
#include "generation/solution_before_run.h"
#include "model/connections.h"
#include "model/day_spread.h"
#include "model/messages.h"
#include "model/numbering.h"
#include "model/placement.h"
#include "model/ring_walk.h"
#include "model/stacking.h"
#include "model/unplaced_tally.h"
#include "platform/host/host.h"
#include "platform/text/cp1252.h"
#include "platform/text/done.h"

namespace zuriplan {

namespace {

bool IsFixed(const Session& s) { return (s.Flags & kFixedFlag) != 0; }
bool IsPlaced(const Session& s) { return s.StartCell != -1; }
// FinishRun counts only these sessions, with an assignment below the capacity, as unplaced.
bool IsRealSession(const Session& s) { return s.Assignment < kAssignmentCapacity; }

// Seconds of a pause before the timer continues the run: placing waits longer, as each ring
// takes longer to search.
constexpr double kPlacingPauseSeconds = 10;
constexpr double kMovingPauseSeconds = 1;
// TotalClock reads in days, so a difference times this gives seconds: 0.0001 day is 8.64 s, which
// is still inside the 10 s placing pause but past the 1 s moving pause.
constexpr double kSecondsPerDay = 86400;

// A run that has finished shows this memory figure in place of the last search's.
constexpr int64_t kFinishedMemoryFigure = 1048576;

// The displaced list entries a walk looks at.
constexpr int kDisplacedEntries = 200;

}  // namespace

// The three banner headings are loaded once, and ShowProgress picks among them for the review
// pass, a regeneration and a first generation.
GenerationRun::GenerationRun(GenerationMode mode, GenerationContext& run, RunShell& shell,
                             Host& host, const Messages& messages)
    : mode_(mode),
      run_(run),
      shell_(shell),
      host_(host),
      messages_(messages),
      headings_{messages.LoadMessage("SRepasando1", "*\\n * *   R E P A S A N D O   1  * *\\n"),
                messages.LoadMessage("SRegenerando", "*\\n * *   R E G E N E R A N D O   * *\\n"),
                messages.LoadMessage("Sgenerando", "*\\n * *     G E N E R A N D O     * *\\n")} {}

GenerationRun::~GenerationRun() = default;

// The search is made here with this run as its seams, so no walk can search before a dialog is
// attached. Both cursors start at LastSession, the top of the downward walk.
void GenerationRun::AttachDialog(RunDialog& dialog) {
  dialog_ = &dialog;
  search_ = shell_.MakeRingSearch(run_, *this);
  dialog.ShowButtons(RunButtons::Idle);
  run_.Status.State = RunState::Running;
  run_.Status.MemoryCounter = 0;
  run_.Status.ReviewPassActive = 0;
  cursor_ = lastVisited_ = run_.Model.LastSession;
}

// The dialog's conditions are read back into the run before the search and dialog are let go.
void GenerationRun::DetachDialog() {
  if (dialog_ != nullptr) dialog_->ReadConditions(run_);
  run_.Model.Flags.ConnectionsPending = 1;
  search_.reset();
  dialog_ = nullptr;
}

// walking_ guards against re-entry, because Tick may call Generate while a search pumps events. A
// Running state starts again at the top, and any other state resumes at lastVisited_. Tick sets
// Stopped before it calls this, so a timed resume carries on from where the walk paused.
void GenerationRun::Generate() {
  if (walking_ || finished_ || dialog_ == nullptr) return;
  walking_ = true;
  run_.Status.PauseStamp = 0;
  run_.Status.StopPressed = 0;
  cursor_ = run_.Status.State == RunState::Running ? run_.Model.LastSession : lastVisited_;
  dialog_->ShowButtons(RunButtons::Running);
  Dispatch();
  walking_ = false;
}

bool GenerationRun::StopPressed() const { return run_.Status.StopPressed != 0; }

// Clearing PauseStamp and setting StopPressed both keep Tick from resuming the run on its own.
void GenerationRun::Stop() {
  run_.Status.State = RunState::Stopped;
  run_.Status.PauseStamp = 0;
  run_.Status.StopPressed = 1;
  if (dialog_ == nullptr) return;
  dialog_->StopRingClock();
  dialog_->ShowButtons(RunButtons::Idle);
}

void GenerationRun::SkipRing() {
  run_.Status.State = RunState::SkipRing;
  if (dialog_ != nullptr) dialog_->ShowButtons(RunButtons::Idle);
}

void GenerationRun::Tick(double totalClock, double ringMinutes) {
  const int32_t limit = run_.Parameters.MinutesPerSession;
  if (limit > 0 && ringMinutes > limit) SkipRing();
  const double pauseLimit =
      run_.Status.PlacingMode == 1 ? kPlacingPauseSeconds : kMovingPauseSeconds;
  if (run_.Status.StopPressed == 0 && run_.Status.PauseStamp != 0 &&
      (totalClock - run_.Status.PauseStamp) * kSecondsPerDay > pauseLimit) {
    run_.Status.PauseStamp = 0;
    run_.Status.State = RunState::Stopped;
    Generate();
  }
}

// PonerTodas rebuilds everything on a fresh start and otherwise walks on from the cursor. The
// other modes regenerate the solution first when Running, and a refused regeneration closes the
// dialog.
void GenerationRun::Dispatch() {
  if (mode_ == GenerationMode::PonerTodas) {
    if (run_.Status.State == RunState::Running)
      GenerateAll();
    else
      WalkAllRings();
    return;
  }
  if (run_.Status.State == RunState::Running) {
    run_.Status.RegenerationRun = 1;
    if (PrepareRegeneration(run_.Model, mode_, host_, messages_,
                            [this] { return shell_.RegenerateSolution(); }) == 0) {
      dialog_->Close();
      return;
    }
  }
  // Read after the regeneration, which numbers the sessions afresh and follows these two.
  const int held = run_.Model.Held.HeldSession;
  const int info = run_.Model.Info.Session;
  switch (mode_) {
    case GenerationMode::PonerNoColocadas:
      PlaceUnplacedRings();
      break;
    case GenerationMode::PonerEditada:
      PlaceEditedSession(held);
      break;
    case GenerationMode::PonerDesplazadas:
      PlaceDisplacedRings();
      break;
    case GenerationMode::MoverNoCondic:
      MoveFailingRings();
      break;
    case GenerationMode::MoverMarcadas:
      MoveMarkedRings();
      break;
    case GenerationMode::MoverEditada:
      MoveEditedSession(info);
      break;
    case GenerationMode::PonerTodas:
      break;
  }
}

// Order matters here: ask to save, take a snapshot, clear, assign connections, number and stack.
// Any refusal after the snapshot puts the old solution back through refused().
void GenerationRun::GenerateAll() {
  TimetableModel& model = run_.Model;
  if (model.Flags.SolutionModified != 0) {
    const MessageResult answer = host_.ShowMessage(
        MessageCaption::Warning,
        messages_.LoadMessage("SSolucActModif", "Solución actual han sido modificada. ¿Salvar?"),
        MessageIcon::Question, MessageButtons::YesNoCancel);
    // A save that did not happen stops the run as "Cancelar" does: the run would replace the
    // timetable the user wanted kept.
    if (answer == MessageResult::Cancel ||
        (answer == MessageResult::Yes && !shell_.SaveDataFile())) {
      dialog_->ShowButtons(RunButtons::Idle);
      return;
    }
  }
  // A run refused before it places anything is a failure, and leaves the solution as it was.
  SolutionBeforeRun before;
  try {
    before = TakeSolutionBeforeRun(model);
  } catch (const std::bad_alloc&) {
    ShowOutOfMemory("EN GENERAR");
    dialog_->ShowButtons(RunButtons::Idle);
    return;
  }
  const auto refused = [&] {
    RestoreSolutionBeforeRun(model, before);
    shell_.UpdateCaption();
  };
  run_.Status.RegenerationRun = 0;
  run_.Status.ReviewPassActive = 0;
  model.Flags.ConnectionsPending = 1;
  ClearSolution(model, 1);
  // The solution is gone: the caption says so until organising has built the new one.
  model.Flags.SolutionPresent = 0;
  shell_.UpdateCaption();
  if (AssignConnections(model, host_, messages_) == 0) {
    refused();
    dialog_->ShowButtons(RunButtons::Idle);
    return;
  }
  model.Flags.ConnectionsPending = 0;
  if (NumberAssignments(model, run_.Tables, shell_.ChecksBeforeOrganising(), host_, messages_) ==
      0) {
    refused();
    dialog_->Close();
    // A numbering refusal also brings the data frame forward, after the dialog has closed.
    shell_.ShowDataFrame();
    return;
  }
  if (StackSessions(model, run_.Tables, host_, messages_) == 0) {
    refused();
    dialog_->Close();
    return;
  }
  shell_.SessionsOrganisedAfresh();
  model.Flags.SolutionPresent = 1;
  model.Flags.SessionsCurrent = 1;
  shell_.UpdateCaption();
  // Organising numbers the sessions afresh, so the walk starts at the new LastSession.
  cursor_ = model.LastSession;
  WalkAllRings();
  model.Flags.ConnectionsPending = 1;
}

// A paused walk returns false and leaves the review and the finish undone. The resumed Generate
// comes back here through Dispatch, because the state is no longer Running.
void GenerationRun::WalkAllRings() {
  if (!PlacingWalk(Choice::Unplaced)) return;
  ReviewPass();
  FinishRun();
}

// ReviewPass also calls this with ReviewPassActive set, and then WalkAllRings finishes the run, so
// FinishRun does not run twice.
void GenerationRun::PlaceUnplacedRings() {
  if (PlacingWalk(Choice::Unplaced) && run_.Status.ReviewPassActive == 0) FinishRun();
}

void GenerationRun::PlaceDisplacedRings() {
  // Nothing was displaced: the run ends at once, as a walk that found nothing to place would,
  // instead of standing idle for "&Generar" to regenerate the solution again and again.
  if (run_.Model.Displaced.Lines[0] < 0 || PlacingWalk(Choice::Displaced)) FinishRun();
}

void GenerationRun::MoveFailingRings() {
  if (MovingWalk(Choice::Failing)) FinishRun();
}

void GenerationRun::MoveMarkedRings() {
  if (MovingWalk(Choice::Marked)) FinishRun();
}

// A session is passed over when the last tried ring is still unplaced and RingsAlike says the two
// match. lastTried_ must be inside the sessions in use for this to apply.
bool GenerationRun::AlikeToFailed(int session) const {
  const TimetableModel& model = run_.Model;
  return lastTried_ >= 0 && lastTried_ < SessionsInUse(model) &&
         !IsPlaced(model.Sessions[lastTried_]) && RingsAlike(model, lastTried_, session) == 1;
}

bool GenerationRun::Chosen(Choice choice, int session) {
  const TimetableModel& model = run_.Model;
  const Session& s = model.Sessions[session];
  switch (choice) {
    case Choice::Unplaced:
      return !IsFixed(s) && !IsPlaced(s) && !AlikeToFailed(session);
    case Choice::Displaced: {
      const auto& lines = model.Displaced.Lines;
      // Only the first kDisplacedEntries (200) lines of the displaced list are searched for the
      // session's assignment.
      const auto end = lines.begin() + kDisplacedEntries;
      return !IsFixed(s) && !IsPlaced(s) && !AlikeToFailed(session) &&
             std::find(lines.begin(), end, s.Assignment) != end;
    }
    case Choice::Failing:
      return !IsFixed(s) && IsPlaced(s) && BreaksConditions(session);
    case Choice::Marked:
      // A fixed ring stays where the user fixed it, marked or not.
      return !IsFixed(s) && IsPlaced(s) && (s.Flags & kMarkedFlag) != 0;
  }
  return false;
}

// A preferences result of 2 exempts the ring from every check. Otherwise any one failing check
// marks it as failing.
bool GenerationRun::BreaksConditions(int session) {
  const TimetableModel& model = run_.Model;
  const GenerationParameters& p = run_.Parameters;
  const Session& s = model.Sessions[session];
  // cell is the ring's start cell. For example, StartCell 14 with UnitShift 0, UnitIndex 2 and
  // step 3 gives 14 - 2*3 = 8.
  const int cell = s.StartCell - (s.UnitShift + s.UnitIndex) * model.Parameters.Step();
  if (CheckPreferences(run_, session, cell, p.PreferencesDesired) == 2) return false;
  return CheckWeighting(run_, session, cell, p.WeightingDesired) == 0 ||
         DaySpreadGrade(model, session, cell, p.AlternationMandatory, p.AdvancedMode != 0) <
             p.AlternationMandatory ||
         CheckContiguity(run_, session, cell, kStrictContiguity) == 0 ||
         CheckPreferences(run_, session, cell, p.PreferencesDesired) == 0 ||
         CheckDailyMinimum(run_, kNone, session, cell, p.MinimumSessionsOn) == 0;
}

void GenerationRun::Search(int session, int oldCell) {
  search_->PlaceRingBySearch(session, oldCell);
  // An interrupted search leaves no ring to step from; the walk goes on below the one it tried.
  if (cursor_ == kInterruptedCursor) cursor_ = session;
  // Incidents are written after each search, interrupted or not.
  shell_.WriteIncidents(run_.Incidents);
}

// Walks down from cursor_ and returns true when it runs past session 0 or a review pass is
// stopped. It returns false when a ring's outcome pauses the walk. Sessions with no assignment are
// stepped over one by one, and unchosen ones ring by ring.
bool GenerationRun::PlacingWalk(Choice choice) {
  const TimetableModel& model = run_.Model;
  RunStatus& status = run_.Status;
  status.PlacingMode = 1;
  status.State = RunState::Running;
  UnplacedTallyHold tally(run_.Model);
  const bool review = status.ReviewPassActive != 0;
  while (cursor_ >= 0) {
    while (cursor_ >= 0 && model.Sessions[cursor_].Assignment == kNone) --cursor_;
    if (cursor_ < 0) break;
    lastVisited_ = cursor_;
    if (!Chosen(choice, cursor_)) {
      cursor_ = PrevRing(cursor_);
      continue;
    }
    lastTried_ = cursor_;
    // The tally is refreshed before each search, so it counts the rings placed so far.
    tally.Refresh();
    ShowProgress(cursor_);
    Search(cursor_, -1);
    if (!IsPlaced(model.Sessions[lastTried_])) ++ringsFailed_;
    if (review) {
      // Failures of the review pass never pause it; only "&Parar" ends it.
      if (status.StopPressed != 0) {
        status.StopPressed = 0;
        return true;
      }
      cursor_ = PrevRing(lastVisited_);
      status.State = RunState::Running;
      continue;
    }
    if (!StepAfterRing(false)) return false;
  }
  return true;
}

// Unlike the placing walk, an unchosen session steps down by one index instead of a whole ring, so
// every session is looked at.
bool GenerationRun::MovingWalk(Choice choice) {
  const TimetableModel& model = run_.Model;
  RunStatus& status = run_.Status;
  status.PlacingMode = 0;
  status.State = RunState::Running;
  UnplacedTallyHold tally(run_.Model);
  while (cursor_ >= 0) {
    while (cursor_ >= 0 && model.Sessions[cursor_].Assignment == kNone) --cursor_;
    if (cursor_ < 0) break;
    lastVisited_ = cursor_;
    if (!Chosen(choice, cursor_)) {
      --cursor_;
      continue;
    }
    lastTried_ = cursor_;
    tally.Refresh();
    MoveRing(cursor_);
    if (!StepAfterRing(true)) return false;
  }
  return true;
}

// Decides how the walk goes on after a ring. Stopped means the search could not place it, and both
// stopped states pause the walk. A skipped ring turns back to Running and the walk continues. A
// pause steps from lastTried_, and otherwise from cursor_, which Search may have reset.
bool GenerationRun::StepAfterRing(bool moving) {
  RunStatus& status = run_.Status;
  const RunState state = status.State;
  const bool pauses = state == RunState::Stopped || state == RunState::StoppedAfterChoice;
  if (state == RunState::Stopped) ShowCannotPlace(lastTried_);
  if (state == RunState::SkipRing) status.State = RunState::Running;
  cursor_ = PrevRing(pauses ? lastTried_ : cursor_);
  // A moving walk resumes below the ring it left, so the same ring is not moved again. A placing
  // walk keeps lastVisited_ on the tried ring.
  if (moving && (state == RunState::Stopped || state == RunState::SkipRing)) lastVisited_ = cursor_;
  return !pauses;
}

// Saves each member's chosen room and teacher, lifts the ring and searches from its old start. If
// no place is found, it restores those choices and puts the ring back at the old start when that
// start is not negative. The start is derived as in BreaksConditions.
void GenerationRun::MoveRing(int session) {
  TimetableModel& model = run_.Model;
  ShowProgress(session);
  const Session& s = model.Sessions[session];
  const int oldStart = s.StartCell - (s.UnitShift + s.UnitIndex) * model.Parameters.Step();
  ForEachRingMember(model, session, [&](int member) {
    Session& m = model.Sessions[member];
    m.SavedRoom = m.ChosenRoom;
    m.SavedTeacher = m.ChosenTeacher;
    return true;
  });
  RemoveRing(model, session);
  Search(session, oldStart);
  if (IsPlaced(model.Sessions[session])) return;
  ++ringsFailed_;
  ForEachRingMember(model, session, [&](int member) {
    Session& m = model.Sessions[member];
    m.ChosenRoom = m.SavedRoom;
    m.ChosenTeacher = m.SavedTeacher;
    return true;
  });
  if (oldStart >= 0) PlaceRing(model, session, oldStart);
}

void GenerationRun::RefuseEdited(const char* key, const char* builtin) {
  host_.ShowMessage(MessageCaption::Attention, messages_.LoadMessage(key, builtin),
                    MessageIcon::Exclamation, MessageButtons::Ok);
  // Stop returns the buttons to idle and sets StopPressed, so Tick never resumes the refused run.
  Stop();
}

void GenerationRun::PlaceEditedSession(int held) {
  const TimetableModel& model = run_.Model;
  run_.Status.PlacingMode = 1;
  const int sessions = SessionsInUse(model);
  if (held < 0 || held >= sessions) {
    RefuseEdited("SNoSesEdit", "No hay sesión editada");
    return;
  }
  int session = held;
  // When the held session is already placed, the first unplaced session with the same assignment
  // is placed instead. If there is none, the run is refused.
  if (IsPlaced(model.Sessions[held])) {
    for (int i = 0; i < sessions; ++i) {
      if (model.Sessions[i].Assignment == model.Sessions[held].Assignment &&
          !IsPlaced(model.Sessions[i])) {
        session = i;
        break;
      }
    }
    if (session == held) {
      RefuseEdited("SSesEditColoc", "La sesión editada ya está colocada");
      return;
    }
  }
  run_.Status.State = RunState::Running;
  ShowProgress(session);
  Search(session, -1);
  if (run_.Status.State == RunState::Stopped) {
    // StopPressed keeps Tick from resuming: a single session failing ends the run instead of
    // pausing it.
    run_.Status.StopPressed = 1;
    ShowCannotPlace(session);
    return;
  }
  FinishRun();
}

void GenerationRun::MoveEditedSession(int info) {
  const TimetableModel& model = run_.Model;
  run_.Status.PlacingMode = 0;
  if (info < 0 || info >= SessionsInUse(model)) {
    RefuseEdited("SNoSesEdit", "No hay sesión editada");
    return;
  }
  if (!IsPlaced(model.Sessions[info])) {
    RefuseEdited("SSesEditnoColoc", "La sesión editada no está colocada");
    return;
  }
  run_.Status.State = RunState::Running;
  MoveRing(info);
  if (run_.Status.State == RunState::Stopped) {
    run_.Status.StopPressed = 1;
    ShowCannotPlace(info);
    return;
  }
  FinishRun();
}

// Runs only when few rings are left. For example, LastSession 250 allows at most 250/10 = 25
// unplaced rings, using integer division. The pass restarts at the top, and only "&Parar" is
// offered.
void GenerationRun::ReviewPass() {
  const TimetableModel& model = run_.Model;
  if (CountUnplaced(-1) > model.LastSession / 10) return;
  dialog_->ShowButtons(RunButtons::StopOnly);
  cursor_ = model.LastSession;
  run_.Status.ReviewPassActive = 1;
  PlaceUnplacedRings();
  run_.Status.ReviewPassActive = 0;
}

void GenerationRun::FinishRun() {
  TimetableModel& model = run_.Model;
  host_.Beep();
  int unplaced = 0;
  for (int i = 0; i < SessionsInUse(model); ++i) {
    Session& s = model.Sessions[i];
    if (!IsRealSession(s) || IsPlaced(s)) continue;
    ++unplaced;
    // An open choice that found no place must not leave a resource that the session never got.
    if (s.Room == kOpen) s.ChosenRoom = kNone;
    if (s.Teacher == kOpen) s.ChosenTeacher = kNone;
  }
  dialog_->ShowCounters(RunCounters{std::nullopt, 0, unplaced});
  dialog_->ShowMemory(kFinishedMemoryFigure);
  dialog_->ShowBanner(" \n* * *   F I N   * * * ");
  run_.Status.PauseStamp = 0;
  model.Flags.SolutionPresent = 1;
  model.Flags.SolutionModified = 1;
  // The backup is the program's own copy: a failed one was told by its writer, and the finished
  // solution stays in memory for the user to save.
  NothingToStop(shell_.WriteBackup());
  dialog_->ShowButtons(RunButtons::ExitOnly);
  // finished_ makes every later Generate return at once.
  finished_ = true;
}

int GenerationRun::CountUnplaced(int above) const { return CountUnplacedAbove(run_.Model, above); }

void GenerationRun::ShowProgress(int session) {
  const RunStatus& status = run_.Status;
  const int unplaced =
      mode_ == GenerationMode::PonerTodas ? session + CountUnplaced(session) : CountUnplaced(-1);
  dialog_->ShowCounters(RunCounters{run_.Model.LastSession, session + 1, unplaced});
  dialog_->ShowCombinationsFound(0);
  std::string banner = status.ReviewPassActive != 0  ? headings_.Reviewing
                       : status.RegenerationRun != 0 ? headings_.Regenerating
                                                     : headings_.Generating;
  banner += "* " + Cp1252ToUtf8(DescribeSession(run_.Model, session).View()) + "  *\n*";
  dialog_->ShowBanner(banner);
}

// Stamps the pause with the total clock, so Tick can resume the run after the pause. The review
// pass and negative sessions show nothing and never pause.
void GenerationRun::ShowCannotPlace(int session) {
  if (session < 0 || run_.Status.ReviewPassActive != 0) return;
  run_.Status.PauseStamp = dialog_->TotalClock();
  std::string banner =
      run_.Status.PlacingMode == 0
          ? messages_.LoadMessage("SNoPuedoMover", "*\\n* NO PUEDO MOVER *\\n* ")
          : messages_.LoadMessage("SNoPuedoColoc", "*\\n* NO PUEDO COLOCAR *\\n* ");
  banner += " " + Cp1252ToUtf8(DescribeSession(run_.Model, session).View()) + " *\n*";
  dialog_->ShowBanner(banner);
  dialog_->ShowButtons(RunButtons::Idle);
}

// These forward the search's requests to the dialog, and each needs a dialog attached, between
// AttachDialog and DetachDialog.
void GenerationRun::ReadConditions(GenerationContext& run) { dialog_->ReadConditions(run); }

// The ring steps go by the model's ring order, not by single session indices.
int GenerationRun::PrevRing(int session) { return zuriplan::PrevRing(run_.Model, session); }

int GenerationRun::NextRing(int session) { return zuriplan::NextRing(run_.Model, session); }

void GenerationRun::StartRingClock() { dialog_->StartRingClock(); }

void GenerationRun::StopRingClock() { dialog_->StopRingClock(); }

void GenerationRun::ShowRunningButtons(bool running) {
  dialog_->ShowButtons(running ? RunButtons::Running : RunButtons::Idle);
}

void GenerationRun::ShowSearchLabels(const SearchLabels& labels) {
  dialog_->ShowSearchLabels(labels);
}

void GenerationRun::ShowCombinationsFound(int32_t count) { dialog_->ShowCombinationsFound(count); }

int GenerationRun::ChooseCombination() { return dialog_->ChooseCombination(); }

void GenerationRun::ShowOutOfMemory(const char* tag) {
  zuriplan::ShowOutOfMemory(host_, messages_, tag);
}

}  // namespace zuriplan
