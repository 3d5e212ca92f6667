/*
 * Builds one run's context, with a minimum cache sized to the teacher slots and search tables for
 * the model, and spaces out the search's calls into the dialog's pump.
 */
#include "generation/generation_context.h"

namespace zuriplan {

GenerationContext::GenerationContext(TimetableModel& model, OrganisingTables& tables)
    : Model(model), Tables(tables), MinimumCache(model.Teachers.Capacity()), searchTables_(model) {}

GenerationContext::~GenerationContext() { ReleaseRingIndex(Model); }

void GenerationContext::ShowMemoryAndPump() {
  // Counted before any pump check, so Evaluations grows for every cell even with no pump attached.
  ++Evaluations;
  if (Pump == nullptr) return;
  const auto now = std::chrono::steady_clock::now();
  if (lastPump_ && now - *lastPump_ < PumpInterval) return;
  lastPump_ = now;
  Pump->ShowMemoryAndPump(Status.MemoryCounter);
}

}  // namespace zuriplan
