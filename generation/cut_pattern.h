// The cuts of the day as the conflict search reads them: they count only when the first k of the
// six are set and the rest are 0; they then divide each day into the bands [0, cut 1),
// [cut 1, cut 2), ..., [cut k, end of day).
#pragma once

#include <algorithm>
#include <array>
#include <utility>

#include "model/timetable_model.h"

namespace zuriplan {

struct CutPattern {
  std::array<int, 6> Cells{};  // cut positions in cells of the day
  int Count = 0;
  bool Regular = true;

  // Whether a span of cells fits in at least one band of a day of d cells.
  bool FitsSomeBand(int span, int d) const {
    int from = 0;
    for (int i = 0; i < Count; ++i) {
      if (span <= Cells[i] - from) return true;
      from = Cells[i];
    }
    return span <= d - from;
  }

  // The band of a day of d cells that holds cellInDay, as [first, end).
  std::pair<int, int> BandOf(int cellInDay, int d) const {
    int first = 0;
    int end = d;
    for (int i = 0; i < Count; ++i) {
      if (Cells[i] <= cellInDay)
        first = std::max(first, Cells[i]);
      else
        end = std::min(end, Cells[i]);
    }
    return {first, end};
  }
};

inline CutPattern CutPatternOf(const GeneralParameters& parameters) {
  CutPattern pattern;
  while (pattern.Count < 6 && parameters.Cuts[pattern.Count] != 0) {
    pattern.Cells[pattern.Count] = 2 * parameters.Cuts[pattern.Count];
    ++pattern.Count;
  }
  for (int i = pattern.Count; i < 6; ++i)
    if (parameters.Cuts[i] != 0) pattern.Regular = false;
  return pattern;
}

}  // namespace zuriplan
