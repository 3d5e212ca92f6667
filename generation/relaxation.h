// Standard generation's search for one ring: the conditions are relaxed step by step, and at
// every setting the displacement search is deepened up to the search power.
#pragma once

namespace zuriplan {

class GenerationContext;
class RingPlacementDriver;
class SearchEngine;

// 1 placed (also when the search was interrupted by the user), 0 not placed. Weighting is the
// outermost condition, so it is relaxed last; the depth is the innermost loop.
int RelaxAndSearch(SearchEngine& engine, GenerationContext& run, RingPlacementDriver& driver,
                   int session, int oldCell);

}  // namespace zuriplan
