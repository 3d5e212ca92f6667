// The dialog and the run driver as ring placement sees them: the parameters it is given, and
// what it was shown.
#pragma once

#include <string>
#include <vector>

#include "generation/generation_context.h"
#include "generation/ring_placement.h"

namespace zuriplan::testing {

class FakeDriver : public RingPlacementDriver {
 public:
  void ReadConditions(GenerationContext& run) override { run.Parameters = Parameters; }
  int32_t Cursor() const override { return cursor; }
  void SetCursor(int32_t value) override { cursor = value; }
  int PrevRing(int session) override { return session - 1; }
  int NextRing(int session) override { return session + 1; }
  void ShowProgress(int) override {}
  bool PlacingAll() const override { return true; }
  void StartRingClock() override {}
  void StopRingClock() override {}
  void ShowRunningButtons(bool) override {}
  void ShowSearchLabels(const SearchLabels& labels) override {
    tries.push_back(std::to_string(labels.Power) + labels.Preferences);
  }
  void ShowCombinationsFound(int32_t count) override { combinationsShown = count; }
  int ChooseCombination() override { return 0; }
  void PressStop() override {}
  void ShowOutOfMemory(const char* tag) override { outOfMemory = tag; }

  GenerationParameters Parameters;
  int32_t cursor = 0;
  std::vector<std::string> tries;  // power and preferences label of every try
  int32_t combinationsShown = 0;
  std::string outOfMemory;
};

}  // namespace zuriplan::testing
