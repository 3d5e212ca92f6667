// Everything one generation run works with: the model and the organising tables it was given,
// the parameters and run state, and the tables allocated once per run. The engine's evaluators
// take it by reference; they allocate nothing and do no I/O.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "generation/generation_state.h"
#include "generation/incidents.h"
#include "generation/run_random.h"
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

  // Counts an evaluation and pumps, but not more often than PumpInterval; the first evaluation
  // of a run always pumps.
  void ShowMemoryAndPump();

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

  EvaluationPump* Pump = nullptr;  // none: nothing is pumped
  std::chrono::steady_clock::duration PumpInterval = std::chrono::milliseconds(25);

 private:
  // None until the first pump: the steady clock may start near zero on a freshly started
  // machine, so its epoch is no pump time.
  std::optional<std::chrono::steady_clock::time_point> lastPump_;
};

}  // namespace zuriplan
