// The flags that say a data set has just been created, opened or imported.
#pragma once

namespace zuriplan {

struct DataFileState;
struct StateFlags;

// How the data set came in.
struct LoadedDataSet {
  // The program's own data file and a new data set bring a solution; the old formats and the
  // imports do not.
  bool SolutionPresent = false;
  // An import that reads no connections leaves ConnectionsPending as it was.
  bool RaisesConnectionsPending = true;
};

// Sets DataLoaded and SolutionPresent as the data set says, clears SolutionModified,
// SessionsCurrent and DataModified, and raises ConnectionsPending unless told not to.
void MarkDataSetLoaded(DataFileState& state, StateFlags& flags, LoadedDataSet loaded);

}  // namespace zuriplan
