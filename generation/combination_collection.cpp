/*
 * Runs the search for one ring at each depth below Potencia and keeps the combinations it records.
 * It then sorts them and applies row 0, or the row the chooser returns when ShowChanges is on.
 * Returns 1 only when a combination was applied.
 */
#include "generation/combination_collection.h"

#include "generation/combination_recording.h"
#include "generation/generation_context.h"
#include "generation/ring_placement.h"
#include "generation/search.h"
#include "model/placement.h"

namespace zuriplan {

int CollectCombinations(SearchEngine& engine, GenerationContext& run, RingPlacementDriver& driver,
                        int session, int oldCell) {
  TimetableModel& model = run.Model;
  ClearCombinations(model.Combinations, 0);
  // Every condition is off here; the dialog's values come back before the next ring.
  run.Parameters.AlternationDesired = run.Parameters.AlternationMandatory = 0;
  const ConditionLevels levels;
  // Depths run from 0 but are shown to the user from 1; a search that runs out of memory ends the
  // ring with nothing applied.
  for (int depth = 0; depth < run.Parameters.Potencia; ++depth) {
    driver.ShowSearchLabels(SearchLabels{depth + 1});
    engine.Try(session, oldCell, depth, levels);
    if (engine.RanOutOfMemory()) return 0;
  }

  const bool ownRing = model.Sessions[session].FlexConnectionNumber == kNone;
  if (model.Combinations.Count == 0) {
    if (ownRing) driver.ShowRunningButtons(false);
    return 0;
  }
  SortCombinations(model.Combinations);
  int chosen = 0;
  if (run.Parameters.ShowChanges != 0) {
    chosen = driver.ChooseCombination();
    // A -2 presses Stop first; both -1 and -2 apply nothing.
    if (chosen == -2) driver.PressStop();
    if (chosen < 0) return 0;
  }
  ApplyCombination(model, chosen);
  if (run.Parameters.ShowChanges != 0 && run.Status.State == RunState::Stopped)
    run.Status.State = RunState::StoppedAfterChoice;
  if (ownRing) driver.ShowRunningButtons(true);
  return 1;
}

}  // namespace zuriplan
