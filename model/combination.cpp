/*
 * Resets the recorded alternatives of advanced generation.
 */
#include "model/combination.h"

namespace zuriplan {

void ClearCombinations(CombinationTable& table, int onlyScratch) {
  const int first = onlyScratch == 1 ? kScratchCombinationRow : 0;
  // With onlyScratch 1 the loop starts at row 200, so only the scratch row is cleared. Any other
  // value clears rows 0 through 200.
  for (int row = first; row <= kScratchCombinationRow; ++row) table.Rows[row] = Combination{};
  table.Count = 0;
}

}  // namespace zuriplan
