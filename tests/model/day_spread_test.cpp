#include "model/day_spread.h"

#include <gtest/gtest.h>

#include <string>

#include "model/placement.h"
#include "placement_fixture.h"

namespace zuriplan {
namespace {

using testing::PlacementFixture;

constexpr int kGradedLine = 0;
constexpr int kOtherLine = 1;  // the same subject for the same group, on another line
constexpr int kCellsPerDay = 12;

struct SpreadCase {
  const char* name;
  int weekly;        // sessions a week of the graded line
  int subjectDays;   // bit d: a session of the other line stands on day d
  int linePlacedOn;  // day of a placed session of the graded line itself, -1 none
  int cellDay;
  int level;
  bool advanced;
  int expected;
};

class DaySpreadTest : public PlacementFixture, public ::testing::WithParamInterface<SpreadCase> {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    model.AssignmentExtras.assign(kAssignmentCapacity, AssignmentExtra{});
  }

  // A session of the subject kGradedLine for group 1 on the given line, placed on `day`.
  void PlaceOn(int line, int day) {
    const int s = AddSession(line, 1, 1 + day, 1 + day);
    model.Sessions[s].Subject = kGradedLine;
    PlaceRing(model, s, day * kCellsPerDay + 2);
  }
};

TEST_P(DaySpreadTest, GradesTheNeighbouringDays) {
  const SpreadCase& c = GetParam();
  const int graded = AddSession(kGradedLine, 1, 6, 6);
  model.AssignmentExtras[kGradedLine].WeeklySessions = c.weekly;
  for (int day = 0; day < 5; ++day)
    if (c.subjectDays & (1 << day)) PlaceOn(kOtherLine, day);
  if (c.linePlacedOn >= 0) PlaceOn(kGradedLine, c.linePlacedOn);

  EXPECT_EQ(DaySpreadGrade(model, graded, c.cellDay * kCellsPerDay + 4, c.level, c.advanced),
            c.expected);
}

// A week of 5 days. Bits of subjectDays: day 0 = 1, day 1 = 2, day 2 = 4, day 3 = 8, day 4 = 16.
INSTANTIATE_TEST_SUITE_P(
    Cases, DaySpreadTest,
    ::testing::Values(SpreadCase{"LevelZeroAsksNothing", 2, 0b01010, -1, 2, 0, false, 2},
                      SpreadCase{"OncePerWeekCannotCrowd", 1, 0b01010, -1, 2, 2, false, 2},
                      SpreadCase{"FourOfFiveDaysMustNeighbour", 4, 0b01010, -1, 2, 2, false, 2},
                      SpreadCase{"FirstOfThreeOffTheFirstDay", 3, 0, -1, 1, 2, false, 0},
                      SpreadCase{"FirstOfThreeOnTheFirstDay", 3, 0, -1, 0, 2, false, 2},
                      SpreadCase{"LevelTwoRefusesTheDayBefore", 2, 0b00010, -1, 2, 2, false, 0},
                      SpreadCase{"LevelTwoRefusesTheDayAfter", 2, 0b01000, -1, 2, 2, false, 0},
                      SpreadCase{"LevelTwoTakesTwoDaysAway", 2, 0b10001, -1, 2, 2, false, 2},
                      SpreadCase{"LevelOneToleratesOneNeighbour", 2, 0b00010, -1, 2, 1, false, 1},
                      SpreadCase{"LevelOneWithoutNeighbours", 2, 0, -1, 2, 1, false, 1},
                      SpreadCase{"LevelOneRefusesTwoDaysBefore", 2, 0b00011, -1, 2, 1, false, 0},
                      SpreadCase{"LevelOneRefusesBothSides", 2, 0b01010, -1, 2, 1, false, 0},
                      SpreadCase{"LevelOneRefusesTwoDaysAfter", 2, 0b11000, -1, 2, 1, false, 0},
                      SpreadCase{"OtherLevelsAskNothing", 2, 0b01010, -1, 2, 3, false, 2},
                      SpreadCase{"AdvancedWithoutNeighbours", 2, 0, -1, 2, 1, true, 2},
                      SpreadCase{"AdvancedOneNeighbour", 2, 0b00010, -1, 2, 2, true, 1},
                      SpreadCase{"AdvancedBothSides", 2, 0b01010, -1, 2, 1, true, 0},
                      SpreadCase{"AdvancedLoneSessionOffTheFirstDay", 3, 0, 4, 1, 1, true, 0},
                      SpreadCase{"AdvancedLoneSessionOnTheFirstDay", 3, 0, 4, 0, 1, true, 2},
                      SpreadCase{"OnePlacedFreesTheWeek", 3, 0, 4, 1, 2, false, 2},
                      SpreadCase{"WeekDoesNotWrapAround", 2, 0b00001, -1, 4, 2, false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

using DaySpreadEdgeTest = DaySpreadTest;

TEST_F(DaySpreadEdgeTest, SessionWithoutResourcesIsTolerable) {
  const int graded = AddSession(kGradedLine, kNone, kNone, kNone);
  model.AssignmentExtras[kGradedLine].WeeklySessions = 2;
  EXPECT_EQ(DaySpreadGrade(model, graded, 4, 2, false), 1);
}

TEST_F(DaySpreadEdgeTest, KindGIsAlwaysGood) {
  const int graded = AddSession(kGradedLine, 1, 6, 6);
  model.Sessions[graded].Kind = 'G';
  model.AssignmentExtras[kGradedLine].WeeklySessions = 2;
  PlaceOn(kOtherLine, 1);
  EXPECT_EQ(DaySpreadGrade(model, graded, 2 * kCellsPerDay, 2, false), 2);
}

// A unit cut at the end of the last day has a start cell past the week; only the days inside it
// are looked at.
TEST_F(DaySpreadEdgeTest, StartCellPastTheWeekLooksOnlyInside) {
  model.Parameters.DaysPerWeek = 7;
  model.Parameters.HoursPerDay = 20;
  const int graded = AddSession(kGradedLine, 1, 6, 6);
  model.AssignmentExtras[kGradedLine].WeeklySessions = 2;
  EXPECT_EQ(DaySpreadGrade(model, graded, kWeekCells, 2, false), 2);
  EXPECT_EQ(DaySpreadGrade(model, graded, kWeekCells + 40, 1, true), 2);
}

}  // namespace
}  // namespace zuriplan
