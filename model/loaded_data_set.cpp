/*
 * Marks a data set as loaded in the shared state and flags, clearing the markers of unsaved or
 * stale work.
 */
#include "model/loaded_data_set.h"

#include "model/data_file_context.h"
#include "model/timetable_model.h"

namespace zuriplan {

void MarkDataSetLoaded(DataFileState& state, StateFlags& flags, LoadedDataSet loaded) {
  state.DataLoaded = 1;
  flags.SolutionPresent = loaded.SolutionPresent ? 1 : 0;
  flags.SolutionModified = 0;
  flags.SessionsCurrent = 0;
  flags.DataModified = 0;
  // Only ever raised here, so an import that passes false keeps the flag's earlier value.
  if (loaded.RaisesConnectionsPending) flags.ConnectionsPending = 1;
}

}  // namespace zuriplan
