/*
 * Tries to place one ring by running the search engine over every combination of condition levels,
 * from desired down to mandatory. At each combination it runs the depths 0 to Potencia - 1. The
 * first success returns 1, and running out of memory stops at once with 0.
 */
#include "generation/relaxation.h"

#include "generation/generation_context.h"
#include "generation/ring_placement.h"
#include "generation/search.h"

namespace zuriplan {

namespace {

// Any non-zero level shows as S, and zero shows as N.
char OnOff(int32_t level) { return level != 0 ? 'S' : 'N'; }

}  // namespace

int RelaxAndSearch(SearchEngine& engine, GenerationContext& run, RingPlacementDriver& driver,
                   int session, int oldCell) {
  const GenerationParameters& p = run.Parameters;
  ConditionLevels levels;
  // Example: weighting desired 2 and mandatory 1 gives two outer passes. If a desired level is
  // below its mandatory level, that loop runs zero times and nothing is tried.
  for (levels.Weighting = p.WeightingDesired; levels.Weighting >= p.WeightingMandatory;
       --levels.Weighting)
    for (levels.Alternation = p.AlternationDesired; levels.Alternation >= p.AlternationMandatory;
         --levels.Alternation)
      for (levels.Contiguity = p.ContiguityDesired; levels.Contiguity >= p.ContiguityMandatory;
           --levels.Contiguity)
        for (levels.Preferences = p.PreferencesDesired;
             levels.Preferences >= p.PreferencesMandatory; --levels.Preferences)
          for (levels.MinimumSessions = p.MinimumSessionsOn; levels.MinimumSessions >= 0;
               --levels.MinimumSessions)
            for (int depth = 0; depth < p.Potencia; ++depth) {
              // The label shows depth + 1, so the first depth reads 1. Prohibitions are shown but
              // never relaxed.
              driver.ShowSearchLabels(SearchLabels{
                  depth + 1, OnOff(levels.Weighting), OnOff(levels.Alternation),
                  OnOff(levels.Contiguity), OnOff(levels.Preferences), OnOff(p.ProhibitionsOn)});
              if (engine.Try(session, oldCell, depth, levels) == 1) return 1;
              if (engine.RanOutOfMemory()) return 0;
            }
  // When every setting fails, the cursor decides: the interrupted value reports 1, so the run does
  // not treat the ring as unplaced.
  return driver.Cursor() == kInterruptedCursor ? 1 : 0;
}

}  // namespace zuriplan
