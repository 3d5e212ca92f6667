// One generation run, from the dialog's "&Generar" to its "&Salir": the seven mode drivers, the
// walk over the rings from the highest session index down, the pauses and their automatic
// continuation, the review pass that ends a full run and the end of a run with its backup.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "generation/generation_mode.h"
#include "generation/ring_placement.h"
#include "generation/run_seams.h"

namespace zuriplan {

class GenerationContext;
class Host;
class Messages;

class GenerationRun final : public RingPlacementDriver {
 public:
  GenerationRun(GenerationMode mode, GenerationContext& run, RunShell& shell, Host& host,
                const Messages& messages);
  ~GenerationRun() override;
  GenerationRun(const GenerationRun&) = delete;
  GenerationRun& operator=(const GenerationRun&) = delete;

  // The dialog was created: it shows the run from now on (idle buttons, cursor at the top).
  // Allocates the ring search (std::bad_alloc when memory runs out).
  void AttachDialog(RunDialog& dialog);
  // The dialog is closing: the conditions are read once more and the connections are marked to
  // be rebuilt before the next organisation.
  void DetachDialog();

  // The dialog's events.
  void Generate();  // "&Generar": starts, or continues a paused run below the ring that failed
  void Stop();      // "&Parar"
  void SkipRing();  // "S&altar Sesión"
  // The one-second timer: the per-ring time limit (ringMinutes on the ring clock) and the
  // automatic continuation of a pause the user did not ask for.
  void Tick(double totalClock, double ringMinutes);

  GenerationMode Mode() const { return mode_; }
  bool Finished() const { return finished_; }
  int32_t LastVisited() const { return lastVisited_; }
  int32_t LastTried() const { return lastTried_; }
  int RingsFailed() const { return ringsFailed_; }
  bool StopPressed() const;

  // RingPlacementDriver.
  void ReadConditions(GenerationContext& run) override;
  int32_t Cursor() const override { return cursor_; }
  void SetCursor(int32_t cursor) override { cursor_ = cursor; }
  int PrevRing(int session) override;
  int NextRing(int session) override;
  void ShowProgress(int session) override;
  bool PlacingAll() const override { return mode_ == GenerationMode::PonerTodas; }
  void StartRingClock() override;
  void StopRingClock() override;
  void ShowRunningButtons(bool running) override;
  void ShowSearchLabels(const SearchLabels& labels) override;
  void ShowCombinationsFound(int32_t count) override;
  int ChooseCombination() override;
  void PressStop() override { Stop(); }
  void ShowOutOfMemory(const char* tag) override;

 private:
  enum class Choice { Unplaced, Displaced, Failing, Marked };

  void Dispatch();
  void GenerateAll();
  void WalkAllRings();
  void PlaceUnplacedRings();
  void PlaceEditedSession(int held);
  void PlaceDisplacedRings();
  void MoveFailingRings();
  void MoveMarkedRings();
  void MoveEditedSession(int info);
  void ReviewPass();
  void FinishRun();
  void ShowCannotPlace(int session);

  // Both return true when the walk ran out, false when it paused.
  bool PlacingWalk(Choice choice);
  bool MovingWalk(Choice choice);
  // Moves the cursor on after the ring just tried, by the state its search left; false when the
  // walk pauses there. A moving walk also goes on below the ring it paused at or skipped.
  bool StepAfterRing(bool moving);
  bool Chosen(Choice choice, int session);
  bool BreaksConditions(int session);
  bool AlikeToFailed(int session) const;
  // One ring through the search; the incidents it noted go to their table.
  void Search(int session, int oldCell);
  // Removes the ring and searches it a new place; puts it back where it was when none is found.
  void MoveRing(int session);
  // Stands the run still with a message, as "&Parar" does.
  void RefuseEdited(const char* key, const char* builtin);
  int CountUnplaced(int above) const;

  // The banner's heading while rings are placed, by the pass that places them.
  struct ProgressHeadings {
    std::string Reviewing;
    std::string Regenerating;
    std::string Generating;
  };

  GenerationMode mode_;
  GenerationContext& run_;
  RunShell& shell_;
  Host& host_;
  const Messages& messages_;
  // Loaded once: ShowProgress heads the banner of every ring the run tries with one of them.
  const ProgressHeadings headings_;
  RunDialog* dialog_ = nullptr;
  std::unique_ptr<RingSearch> search_;

  int32_t cursor_ = -1;
  int32_t lastVisited_ = -1;
  int32_t lastTried_ = -1;
  int ringsFailed_ = 0;
  bool walking_ = false;  // a walk is going: "&Generar" must not start a second one inside it
  bool finished_ = false;
};

}  // namespace zuriplan
