// Advanced generation's search for one ring: every way of placing it found up to the search power
// is recorded and scored, and the best one, or the one the user picks, is applied.
#pragma once

namespace zuriplan {

class GenerationContext;
class RingPlacementDriver;
class SearchEngine;

// 1 when a combination was applied, 0 otherwise.
int CollectCombinations(SearchEngine& engine, GenerationContext& run, RingPlacementDriver& driver,
                        int session, int oldCell);

}  // namespace zuriplan
