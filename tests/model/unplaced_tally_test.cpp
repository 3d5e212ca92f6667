// The tally of unplaced sessions outside the placement code's own moves: counted by looking when
// no walk holds it, kept by a nested hold's owner, and counted again after the sessions were
// re-laid under a new organising stamp.
#include "model/unplaced_tally.h"

#include <gtest/gtest.h>

#include <optional>

#include "model/placement.h"
#include "placement_fixture.h"

namespace zuriplan {
namespace {

using testing::PlacementFixture;

// 150 lone sessions over three blocks, every fifth an empty member, none placed.
class UnplacedTallyTest : public PlacementFixture {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    for (int i = 0; i < 150; ++i) {
      const int s = AddSession(i, i % kUsedResources, i % kUsedResources, kNone);
      if (i % 5 == 4) model.Sessions[s].Assignment = kNone;
    }
  }

  // Every count against the sessions, from each `above`.
  ::testing::AssertionResult CountsMatch() {
    for (int above = -1; above <= model.LastSession; ++above) {
      int expected = 0;
      for (int i = above + 1; i <= model.LastSession; ++i)
        if (model.Sessions[i].Assignment != kNone && model.Sessions[i].StartCell == kFreeCell)
          ++expected;
      if (CountUnplacedAbove(model, above) != expected)
        return ::testing::AssertionFailure()
               << "above " << above << ": " << CountUnplacedAbove(model, above) << " counted, "
               << expected << " unplaced";
    }
    return ::testing::AssertionSuccess();
  }
};

TEST_F(UnplacedTallyTest, CountsWhatTheSessionsSayHeldOrNot) {
  struct Case {
    const char* name;
    bool held;
    bool nested;  // a second hold taken and let go inside the first
  };
  for (const Case& c : {Case{"not held", false, false}, Case{"held", true, false},
                        Case{"held, nested hold let go", true, true}}) {
    SCOPED_TRACE(c.name);
    std::optional<UnplacedTallyHold> hold;
    if (c.held) hold.emplace(model);
    if (c.nested) std::optional<UnplacedTallyHold>(std::in_place, model).reset();
    EXPECT_TRUE(CountsMatch());
    // Placements and removals across the block edges, and a start cell set outside placement
    // while nothing holds the tally (a file read, an undo).
    for (int s : {0, 63, 64, 65, 127, 128, 149}) PlaceRing(model, s, s % 30);
    EXPECT_TRUE(CountsMatch());
    for (int s : {63, 128}) RemoveRing(model, s);
    EXPECT_TRUE(CountsMatch());
    EXPECT_EQ(model.Unplaced.Held, c.held);
    hold.reset();
    model.Sessions[5].StartCell = 3;
    EXPECT_TRUE(CountsMatch());
    model.Sessions[5].StartCell = kFreeCell;
    for (int s : {0, 64, 65, 127, 149}) RemoveRing(model, s);
  }
}

TEST_F(UnplacedTallyTest, SessionsRelaidUnderANewStampAreCountedAgain) {
  UnplacedTallyHold hold(model);
  PlaceRing(model, 10, 4);
  // A connection re-laid in place: session records move without placement, and the stamp moves.
  model.Sessions[4].Assignment = 4;  // an empty member becomes a line's session
  model.Sessions[10].StartCell = kFreeCell;
  model.Sessions[70].StartCell = 8;
  ++model.OrganisingStamp;
  EXPECT_TRUE(CountsMatch());
  hold.Refresh();
  EXPECT_EQ(model.Unplaced.Stamp, model.OrganisingStamp);
  EXPECT_TRUE(CountsMatch());
  PlaceRing(model, 100, 12);
  RemoveRing(model, 70);
  EXPECT_TRUE(CountsMatch());
}

}  // namespace
}  // namespace zuriplan
