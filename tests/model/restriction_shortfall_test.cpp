#include "model/restriction_shortfall.h"

#include <gtest/gtest.h>

#include <string>

#include "model/day_bands.h"
#include "tests/model/restriction_code_support.h"

namespace zuriplan {
namespace {

using testing::CodeOf;

// 3 days of 4 hours (8 cells a day) cut after hour 2: bands [0, 4) and [4, 8) of each day.
// Occupied: Monday hour 1 (cells 0, 1) and Tuesday hour 4 (cell 14). Cell 24 lies beyond the
// week but still holds a session, as a week shortened by the general parameters leaves it.
class RestrictionShortfallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model.Parameters.DaysPerWeek = 3;
    model.Parameters.HoursPerDay = 4;
    model.Parameters.Cuts = {2, 0, 0, 0, 0, 0};
    RebuildDayBands(model);
    occupancy.fill(kFreeCell);
    occupancy[0] = occupancy[1] = 5;
    occupancy[14] = 7;
    occupancy[24] = 9;
  }

  TimetableModel model;
  OccupancyGrid occupancy;
};

TEST_F(RestrictionShortfallTest, AtACellTheFirstFailingRuleDecides) {
  const struct {
    std::string code;
    int cell;
    char lowest;
    int shortfall;
  } cases[] = {
      // Counting rules: hour 1 is free on Tuesday and Wednesday.
      {"3p02", 12, 'p', 1},
      {"3p02", 12, 'x', 0},  // kind below the lowest: not looked at
      {"3z02", 12, 'x', 1},
      {"2p02", 12, 'p', 0},
      {"2p02", 8, 'p', 1},   // the cell takes Tuesday's hour 1
      {"3p02", -1, 'p', 1},  // no cell taken
      // Exclusion pairs: hour 1 and hour 4 not both.
      {"@I02@i68", 4, 'p', 0},
      {"@I02@i68", 6, 'p', 2},   // Monday's hour 4 taken: with hour 1, both used
      {"@I02@i68", 22, 'p', 0},  // Wednesday's hour 1 is free
      {"AI02Bi68", 4, 'p', 2},   // Monday hour 1 and Tuesday hour 4 are both used
      {"AI02Bi68", 20, 'p', 0},  // Wednesday is neither day of the pair
      {"AI02", 6, 'p', 0},       // no closing entry
      // Bands rules.
      {"@B2@", 16, 'p', 1},  // Wednesday's first band taken
      {"@B2@", 2, 'p', 1},   // Monday's first band is used already
      {"@B1@", 2, 'p', 0},
      {"@B1@", 4, 'p', 1},  // Monday's second band taken as well
      {"AB1@", 4, 'p', 1},
      {"AB1@", 20, 'p', 0},  // Wednesday is not the rule's day
      {"@B5@", 2, 'p', 0},   // 5 bands of 2: lowered to 1
      {"@B5@", 4, 'p', 1},
      {"@B1@", -1, 'p', 0},  // no cell taken: no day to look at
      {"@B1@", 24, 'p', 0},  // nor for a cell beyond the week
      // Order.
      {"@I02@i683p02", 6, 'p', 2},
      {"3p02@I02@i68", 6, 'p', 1},
      // Entries a file may hold: skipped, or held to the day.
      {"Hp02", 12, 'p', 0},
      {"3?02", 12, 'p', 0},
      {"2B1@", 4, 'p', 0},      // bands need a day, not a count
      {"3p0\xFF", -1, 'p', 2},  // to held to the end of the day: Monday and Tuesday are used
  };
  for (const auto& c : cases)
    EXPECT_EQ(RestrictionShortfallAt(model, occupancy, CodeOf(c.code), c.cell, c.lowest),
              c.shortfall)
        << c.code << " at " << c.cell;
}

TEST(RestrictionShortfallAt, CountingRuleOnAFiveDayWeek) {
  TimetableModel model;  // 5 days of 6 hours
  OccupancyGrid occupancy;
  occupancy.fill(kFreeCell);
  for (const int cell : {0, 12, 24, 36}) occupancy[cell] = 1;  // hour 1 used but on Friday
  const auto code = CodeOf("2p02");
  EXPECT_EQ(RestrictionShortfallAt(model, occupancy, code, 5, 'p'), 1);
  EXPECT_EQ(RestrictionShortfallAt(model, occupancy, code, 49, 'p'), 2);
}

// Worked by hand from the occupancy of the fixture:
//   "3p02": hour 1 free on 2 days                       3 - 2 = +1
//   "1p46": hour 3 free on all 3 days                   1 - 3 = -2
//   "@I02@i68": Monday hour 1, Tuesday hour 4 occupied         +2
//   "AI02Bi68": the same two ranges                            +2
//   "AB2@": Monday 1 band free, 6 days wholly free  (2-1) + 6 x 0 = +1
//   "@B1@": Monday 1 - 1, Tuesday 1 - 1, Wednesday 1 - 2, and 4 days beyond the week wholly
//           free (their stale cell 24 not read): 0 + 0 - 1 - 4 = -5
TEST_F(RestrictionShortfallTest, BalanceOfAllRulesOverTheGrid) {
  const struct {
    std::string code;
    int balance;
  } cases[] = {
      {"3p02", 1},
      {"1p46", 0},
      {"3p021p46", 0},
      {"@I02@i68", 2},
      {"AI02Bi68", 2},
      {"AB2@", 1},
      {"@B1@", 0},
      {"@B5@", 0},
      {"3p02@I02@i68AB2@1p46", 1 + 2 + 1 - 2},
      {"@B1@@I02@i68@I02@i68@I02@i68", -5 + 3 * 2},
      {"Hp02Bq02AI02", 0},
      {"", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RestrictionShortfall(model, occupancy, CodeOf(c.code)), c.balance) << c.code;
}

TEST(RestrictionShortfall, NeverReadsBeyondTheGrid) {
  TimetableModel model;
  model.Parameters.DaysPerWeek = 9;  // held to 7 days of 20 hours
  model.Parameters.HoursPerDay = 30;
  model.Bands.Count = 50;
  model.Bands.Bounds = {-5, 500, 7, 3, 90, -1, -1, -1, -1, -1};
  std::array<int32_t, kWeekCells + 20> cells;
  cells.fill(kFreeCell);
  std::fill(cells.begin() + kWeekCells, cells.end(), 1);  // occupied, were they read
  const ConstOccupancyCells occupancy(cells.data(), kWeekCells);
  for (const std::string code : {"6p0\xFF", "GB1@", "GI0\xFFGi\xFF\xFF"}) {
    EXPECT_EQ(RestrictionShortfall(model, occupancy, CodeOf(code)), 0) << code;
    EXPECT_EQ(RestrictionShortfallAt(model, occupancy, CodeOf(code), 279, 'p'), 0) << code;
  }
}

}  // namespace
}  // namespace zuriplan
