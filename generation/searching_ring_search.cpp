/*
 * Puts a RingPlacement behind the RingSearch interface. The factory binds one placement to the run
 * and the driver, and each PlaceRingBySearch call goes straight through to it.
 */
#include "generation/run_seams.h"

namespace zuriplan {

namespace {

class SearchingRingSearch : public RingSearch {
 public:
  SearchingRingSearch(GenerationContext& run, RingPlacementDriver& driver)
      : placement_(run, driver) {}
  int PlaceRingBySearch(int session, int oldCell) override {
    return placement_.PlaceRingBySearch(session, oldCell);
  }

 private:
  RingPlacement placement_;
};

}  // namespace

std::unique_ptr<RingSearch> MakeSearchingRingSearch(GenerationContext& run,
                                                    RingPlacementDriver& driver) {
  return std::make_unique<SearchingRingSearch>(run, driver);
}

}  // namespace zuriplan
