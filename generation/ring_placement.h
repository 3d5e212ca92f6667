// The step every generation mode takes for one ring: read the conditions, clear the ring's choices
// and search a place for it, relaxing the conditions (standard generation) or collecting scored
// combinations (advanced generation).
#pragma once

#include <cstdint>
#include <memory>

namespace zuriplan {

class GenerationContext;
class SearchEngine;
class UseCountLedger;

// The cursor value of a search that was interrupted by the stop or skip buttons.
inline constexpr int32_t kInterruptedCursor = -111;

// What the dialog shows of a try: the power (depth + 1) and per condition 'S' (on), 'N' (off) or
// ' ' (emptied, advanced generation).
struct SearchLabels {
  int32_t Power = 0;
  char Weighting = ' ';
  char Alternation = ' ';
  char Contiguity = ' ';
  char Preferences = ' ';
  char Prohibitions = ' ';
};

// What ring placement needs from the run driver and its dialog.
class RingPlacementDriver {
 public:
  virtual ~RingPlacementDriver() = default;
  // Reads the parameters, condition levels and weights into the run (start of every ring).
  virtual void ReadConditions(GenerationContext& run) = 0;
  // The walk's cursor; kInterruptedCursor marks an interrupted search.
  virtual int32_t Cursor() const = 0;
  virtual void SetCursor(int32_t cursor) = 0;
  // The ring before / after the ring of session in the walk, -1 when none.
  virtual int PrevRing(int session) = 0;
  virtual int NextRing(int session) = 0;
  virtual void ShowProgress(int session) = 0;
  // Whether the run's mode is "PonerTodas".
  virtual bool PlacingAll() const = 0;
  // The per-ring clock ("OvcClockSesion").
  virtual void StartRingClock() = 0;
  virtual void StopRingClock() = 0;
  // true: "&Parar" and the skip button shown, "&Generar" and "&Salir" hidden; false: the reverse.
  virtual void ShowRunningButtons(bool running) = 0;
  virtual void ShowSearchLabels(const SearchLabels& labels) = 0;
  virtual void ShowCombinationsFound(int32_t count) = 0;
  // The combination review: a row to apply, -1 none, -2 the user stopped the run.
  virtual int ChooseCombination() = 0;
  // The dialog's stop button ("&Parar").
  virtual void PressStop() = 0;
  // "MEMORIA INSUFICIENTE " followed by tag ("EN COLOCA 2", "EN RECURRE 2").
  virtual void ShowOutOfMemory(const char* tag) = 0;
};

// One per run: holds the search's pooled node arrays and candidate lists, so that placing a ring
// allocates nothing. Construction allocates (std::bad_alloc when memory runs out).
class RingPlacement {
 public:
  RingPlacement(GenerationContext& run, RingPlacementDriver& driver);
  ~RingPlacement();
  RingPlacement(const RingPlacement&) = delete;
  RingPlacement& operator=(const RingPlacement&) = delete;

  // Places the ring of session (or, for a ring with an undetermined pool teacher, the group of
  // rings of its assignment that follow in the walk). oldCell is -1 in the placing modes and the
  // ring's former start cell in the moving modes. 1 placed, 0 not placed (RunState then becomes
  // Stopped when it was Running).
  int PlaceRingBySearch(int session, int oldCell);

  // The search alone: CollectCombinations in advanced generation, else RelaxAndSearch.
  int SearchRingPlacement(int session, int oldCell);

 private:
  int SearchWithRelays(int session, int oldCell);
  bool ShareAlikeChoice(int session);
  bool ContinuesGroup(int first, int c);
  int PlacePoolGroup(int first, int oldCell);
  int Finish(int session, int placed);

  GenerationContext& run_;
  RingPlacementDriver& driver_;
  std::unique_ptr<SearchEngine> engine_;
  std::unique_ptr<UseCountLedger> ledger_;
};

}  // namespace zuriplan
