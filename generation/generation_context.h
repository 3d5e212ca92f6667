// Everything one generation run works with: the model and the organising tables it was given,
// the parameters and run state, and the tables allocated once per run. The engine's evaluators
// take it by reference; they allocate nothing and do no I/O.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

#include "generation/cut_pattern.h"
#include "generation/generation_state.h"
#include "generation/incidents.h"
#include "generation/run_random.h"
#include "generation/search_tables.h"
#include "model/organising_tables.h"
#include "model/settings.h"
#include "model/timetable_model.h"

namespace zuriplan {

// What the dialog does while a search evaluates cells: show the memory counter and let the user
// interface handle its pending events, so that the stop and skip buttons stay live.
class EvaluationPump {
 public:
  virtual ~EvaluationPump() = default;
  virtual void ShowMemoryAndPump(int32_t memoryCounter) = 0;
};

class GenerationContext {
 public:
  // Allocates the per-run tables (std::bad_alloc when memory runs out).
  GenerationContext(TimetableModel& model, OrganisingTables& tables);
  // Lets go of the model's ring index, which only a run may trust.
  ~GenerationContext();
  GenerationContext(const GenerationContext&) = delete;
  GenerationContext& operator=(const GenerationContext&) = delete;

  // The search tables, built first when the model was organised since (see SearchTables).
  // For a caller that changed the data (resources, lines, sessions or their links) while the
  // context lives: the tables and the ring index are made again when next asked for.
  void DataChanged() {
    searchTables_.Forget();
    ReleaseRingIndex(Model);
  }

  SearchTables& Prepared() {
    searchTables_.Prepare();
    return searchTables_;
  }

  // Counts an evaluation and pumps, but not more often than PumpInterval; the first evaluation
  // of a run always pumps.
  void ShowMemoryAndPump();

  // The day's cuts as the conflict finder reads them for every cell it judges: made again
  // whenever the model's cuts are no longer the ones they were made from.
  const CutPattern& Cuts() {
    if (cutsFrom_ != Model.Parameters.Cuts) {
      cutsFrom_ = Model.Parameters.Cuts;
      cuts_ = CutPatternOf(Model.Parameters);
    }
    return cuts_;
  }

  TimetableModel& Model;
  OrganisingTables& Tables;
  GenerationParameters Parameters;  // read again at the start of every ring
  ScoreWeights WeightsInUse;
  RunStatus Status;
  RunRandom Random;
  TeacherMinimumCache MinimumCache;  // one entry per teacher slot
  IncidentLog Incidents;
  int32_t IncidentWritten = 0;  // the current ring placement has met its incident
  int64_t Evaluations = 0;      // cells evaluated in the run

  // The RoomChoiceTable entries whose teacher was set since the last reset, so that the next
  // evaluation resets only those; past the capacity, at first, and once organising made the
  // table anew (the organising stamp moved on), it resets every entry.
  std::array<int32_t, 64> NotedRooms{};
  int NotedRoomCount = 0;
  bool NotedRoomsOverflow = true;
  uint32_t NotedRoomsStamp = 0;

  EvaluationPump* Pump = nullptr;  // none: nothing is pumped
  std::chrono::steady_clock::duration PumpInterval = std::chrono::milliseconds(25);

 private:
  // None until the first pump: the steady clock may start near zero on a freshly started
  // machine, so its epoch is no pump time.
  std::optional<std::chrono::steady_clock::time_point> lastPump_;
  std::array<int32_t, 6> cutsFrom_{};  // all zero: no cuts, which cuts_ holds at first
  CutPattern cuts_;
  SearchTables searchTables_;
};

}  // namespace zuriplan
