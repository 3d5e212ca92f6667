/*
 * Takes and puts back the snapshot and the cell texts as a pair; the texts vector is copied by
 * value both ways.
 */
#include "generation/solution_before_run.h"

#include "model/timetable_model.h"

namespace zuriplan {

SolutionBeforeRun TakeSolutionBeforeRun(const TimetableModel& model) {
  return {TakeSnapshot(model), model.CellTexts};
}

void RestoreSolutionBeforeRun(TimetableModel& model, const SolutionBeforeRun& before) {
  RestoreSnapshot(model, before.Solution);
  model.CellTexts = before.CellTexts;
}

}  // namespace zuriplan
