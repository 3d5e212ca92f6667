// What a generation run needs of the windows around it: the modal generation dialog with its
// labels, buttons and clocks, and the main window with the data-entry frame, the incidents list
// and the files. The program fills them with its forms; tests and bench/generate with fakes, so
// that a run works without any window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "generation/ring_placement.h"
#include "platform/text/done.h"

namespace zuriplan {

class GenerationContext;
class GenerationRun;
class IncidentLog;
class OrganisingChecks;

// Which buttons of the dialog are visible.
enum class RunButtons {
  Running,   // "&Parar" and "S&altar Sesión"
  Idle,      // "&Generar" and "&Salir": before a run, and while it is paused
  StopOnly,  // "&Parar": the review pass
  ExitOnly,  // "&Salir": the run has finished
};

// The session counters of the dialog.
struct RunCounters {
  std::optional<int32_t> Total;  // labTotSes: LastSession; none leaves the figure shown
  int32_t Current = 0;           // labActSes
  int32_t Unplaced = 0;          // labSinColSes
};

// The generation dialog as the run drivers see it. Its buttons and timer call the run's
// Generate, Stop, SkipRing and Tick.
class RunDialog {
 public:
  virtual ~RunDialog() = default;
  // Reads the parameters, condition levels and weights into the run: the start of every ring.
  virtual void ReadConditions(GenerationContext& run) = 0;
  virtual void ShowCounters(const RunCounters& counters) = 0;
  virtual void ShowMemory(int64_t figure) = 0;           // labMemDisp
  virtual void ShowBanner(const std::string& text) = 0;  // labTextoGen
  virtual void ShowButtons(RunButtons buttons) = 0;
  virtual void ShowSearchLabels(const SearchLabels& labels) = 0;
  virtual void ShowCombinationsFound(int32_t count) = 0;
  // The combination review: a row to apply, -1 none, -2 the user stopped the run.
  virtual int ChooseCombination() = 0;
  virtual void StartRingClock() = 0;
  virtual void StopRingClock() = 0;
  // The total clock's reading in days, never 0 once the run started.
  virtual double TotalClock() = 0;
  virtual void Close() = 0;
};

// One ring placement at a time, as ring_placement.h does it; a seam so that the drivers can be
// tested with a scripted placer.
class RingSearch {
 public:
  virtual ~RingSearch() = default;
  // 1 placed, 0 not (RunState Stopped when it was Running).
  virtual int PlaceRingBySearch(int session, int oldCell) = 0;
};

// What a run needs of the main window, the data-entry frame and the files.
class RunShell {
 public:
  virtual ~RunShell() = default;
  // The data-entry frame reads every work table into the model, and writes the assignment lines
  // back to their table.
  virtual void LoadAllTables() = 0;
  virtual void StoreAssignments() = 0;
  // The file command "Salvar"; false when the data set was not saved.
  virtual Done SaveDataFile() = 0;
  virtual void UpdateCaption() = 0;
  // Shows the data-entry frame, so that the errors of a failed organisation are visible.
  virtual void ShowDataFrame() = 0;
  // Opens solution frame 0 when no solution frame is open.
  virtual void OpenSolutionFrameWhenNone() = 0;
  virtual OrganisingChecks& ChecksBeforeOrganising() = 0;
  // RegenerateSolution over the current solution: 1 done, 0 failed (already reported).
  virtual int RegenerateSolution() = 0;
  // The sessions were organised afresh, in the current layout: the loaded format letter is
  // raised (RaiseLoadedFormatLetter), so that the next regeneration matches them as such.
  virtual void SessionsOrganisedAfresh() = 0;
  // The backup data file of a finished run; false when it was not written.
  virtual Done WriteBackup() = 0;
  // "Inciden.dbf": emptied at the start of a run, appended between rings, listed after it.
  virtual void EmptyIncidents() = 0;
  virtual void WriteIncidents(IncidentLog& incidents) = 0;
  virtual void ShowIncidentsWhenAny() = 0;
  // Shows the generation dialog modally for the run: the dialog attaches itself with
  // GenerationRun::AttachDialog and drives the run until the user leaves it.
  virtual void ShowGenerationDialog(GenerationRun& run) = 0;
  // The search of a ring for the run, driven by driver.
  virtual std::unique_ptr<RingSearch> MakeRingSearch(GenerationContext& run,
                                                     RingPlacementDriver& driver) = 0;
};

// The engine's own search of ring_placement.h behind the seam.
std::unique_ptr<RingSearch> MakeSearchingRingSearch(GenerationContext& run,
                                                    RingPlacementDriver& driver);
// Builds the ring search of a run; MakeSearchingRingSearch is the engine's own.
using RingSearchFactory =
    std::function<std::unique_ptr<RingSearch>(GenerationContext&, RingPlacementDriver&)>;

}  // namespace zuriplan
