// The solution as a fresh run finds it, its cell texts included: a run that is refused before it
// places anything puts it back, so that a failure changes nothing.
#pragma once

#include <vector>

#include "model/records.h"
#include "model/regeneration_snapshot.h"

namespace zuriplan {

class TimetableModel;

struct SolutionBeforeRun {
  SolutionSnapshot Solution;
  std::vector<CellText> CellTexts;
};

// Copies the solution; throws std::bad_alloc when memory runs out (the model is untouched).
SolutionBeforeRun TakeSolutionBeforeRun(const TimetableModel& model);

void RestoreSolutionBeforeRun(TimetableModel& model, const SolutionBeforeRun& before);

}  // namespace zuriplan
