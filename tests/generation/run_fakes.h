// Stand-ins for the windows of a generation run: a dialog that records what it shows, a shell
// that records what the run asks of it and presses "&Generar" as a user would, and a ring search
// that places each ring at the first cell where it fits whole, failing or stopping on request.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "generation/generation_context.h"
#include "generation/generation_run.h"
#include "generation/run_seams.h"
#include "model/data_file_context.h"
#include "model/organising_checks.h"
#include "model/placement.h"
#include "model/regeneration.h"
#include "model/timetable_model.h"

namespace zuriplan::testing {

class RecordingDialog : public RunDialog {
 public:
  void ReadConditions(GenerationContext& run) override {
    ++ConditionReads;
    run.Parameters.Potencia = run.Status.ReviewPassActive != 0 ? 1 : Potencia;
  }
  void ShowCounters(const RunCounters& counters) override {
    if (counters.Total) Counters.Total = counters.Total;
    Counters.Current = counters.Current;
    Counters.Unplaced = counters.Unplaced;
  }
  void ShowMemory(int64_t figure) override { Memory = figure; }
  void ShowBanner(const std::string& text) override { Banners.push_back(text); }
  void ShowButtons(RunButtons buttons) override { Buttons = buttons; }
  void ShowSearchLabels(const SearchLabels&) override {}
  void ShowCombinationsFound(int32_t) override {}
  int ChooseCombination() override { return -1; }
  void StartRingClock() override {}
  void StopRingClock() override {}
  double TotalClock() override { return Clock; }
  void Close() override { Closed = true; }

  int32_t Potencia = 2;
  int ConditionReads = 0;
  // As the labels show them: a Total left as it was keeps the last one shown.
  RunCounters Counters;
  int64_t Memory = 0;
  std::vector<std::string> Banners;
  RunButtons Buttons = RunButtons::Idle;
  double Clock = 1.0;
  bool Closed = false;
};

// What the scripted search is told to do with the rings of some assignment lines.
struct SearchScript {
  std::set<int> FailingLines;  // the search finds no place
  int StopAtLine = -1;         // the user presses "&Parar" during the search (once)
  std::vector<int> Tried;      // sessions handed to the search, in order
  std::vector<int> OldCells;   // their cells to avoid
};

class ScriptedSearch : public RingSearch {
 public:
  ScriptedSearch(GenerationContext& run, RingPlacementDriver& driver, SearchScript& script)
      : run_(run), driver_(driver), script_(script) {}

  int PlaceRingBySearch(int session, int oldCell) override {
    driver_.ReadConditions(run_);
    script_.Tried.push_back(session);
    script_.OldCells.push_back(oldCell);
    TimetableModel& model = run_.Model;
    const int line = model.Sessions[session].Assignment;
    if (line == script_.StopAtLine) {
      script_.StopAtLine = -1;
      driver_.PressStop();
      return 0;
    }
    if (script_.FailingLines.contains(line)) return Fail();
    const int step = model.Parameters.Step();
    for (int cell = 0; cell < model.Parameters.CellsInUse(); cell += step) {
      if (cell == oldCell) continue;
      if (PlaceRing(model, session, cell) == 0 && model.Sessions[session].StartCell != -1) return 1;
      RemoveRing(model, session);
    }
    return Fail();
  }

 private:
  int Fail() {
    if (run_.Status.State == RunState::Running) run_.Status.State = RunState::Stopped;
    return 0;
  }

  GenerationContext& run_;
  RingPlacementDriver& driver_;
  SearchScript& script_;
};

class RecordingShell : public RunShell {
 public:
  explicit RecordingShell(OrganisingChecks& checks) : checks_(checks) {}

  void LoadAllTables() override { Calls.push_back("LoadAllTables"); }
  void StoreAssignments() override { Calls.push_back("StoreAssignments"); }
  Done SaveDataFile() override {
    Calls.push_back("SaveDataFile");
    return true;
  }
  void UpdateCaption() override {}
  void ShowDataFrame() override { Calls.push_back("ShowDataFrame"); }
  void OpenSolutionFrameWhenNone() override { Calls.push_back("OpenSolutionFrame"); }
  OrganisingChecks& ChecksBeforeOrganising() override { return checks_; }
  int RegenerateSolution() override {
    Calls.push_back("RegenerateSolution");
    return RegenerateResult;
  }
  void SessionsOrganisedAfresh() override {
    Calls.push_back("SessionsOrganisedAfresh");
    if (FileState != nullptr) RaiseLoadedFormatLetter(*FileState);
  }
  Done WriteBackup() override {
    ++Backups;
    return true;
  }
  void EmptyIncidents() override { Calls.push_back("EmptyIncidents"); }
  void WriteIncidents(IncidentLog& incidents) override { incidents.ClearPending(); }
  void ShowIncidentsWhenAny() override { Calls.push_back("ShowIncidents"); }
  // Presses "&Generar" up to Presses times, while the run neither finished nor closed.
  void ShowGenerationDialog(GenerationRun& run) override {
    Calls.push_back("ShowGenerationDialog");
    run.AttachDialog(Dialog);
    for (int i = 0; i < Presses && !run.Finished() && !Dialog.Closed; ++i) run.Generate();
    Run = &run;
    AfterPresses(run);
    run.DetachDialog();
    Run = nullptr;
  }
  std::unique_ptr<RingSearch> MakeRingSearch(GenerationContext& run,
                                             RingPlacementDriver& driver) override {
    return std::make_unique<ScriptedSearch>(run, driver, Script);
  }

  // Forgets everything of the last run.
  void Reset() {
    AfterPresses = [](GenerationRun&) {};
    Calls.clear();
    Dialog = RecordingDialog{};
    Script = SearchScript{};
    Presses = 1;
    Backups = 0;
    RegenerateResult = 1;
  }

  // Called with the dialog still open, after the presses.
  std::function<void(GenerationRun&)> AfterPresses = [](GenerationRun&) {};
  std::vector<std::string> Calls;
  RecordingDialog Dialog;
  SearchScript Script;
  GenerationRun* Run = nullptr;
  int Presses = 1;
  int Backups = 0;
  int RegenerateResult = 1;
  // The loaded format letter that SessionsOrganisedAfresh raises; none: only the call is kept.
  DataFileState* FileState = nullptr;

 private:
  OrganisingChecks& checks_;
};

// The recording shell with the engine's own ring search instead of the scripted one.
class SearchingShell : public RecordingShell {
 public:
  using RecordingShell::RecordingShell;
  std::unique_ptr<RingSearch> MakeRingSearch(GenerationContext& run,
                                             RingPlacementDriver& driver) override {
    return MakeSearchingRingSearch(run, driver);
  }
};

}  // namespace zuriplan::testing
