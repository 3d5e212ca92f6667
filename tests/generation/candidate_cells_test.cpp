#include "generation/candidate_cells.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/generation/generation_fixture.h"

namespace zuriplan {
namespace {

using testing::GenerationFixture;

class CandidateCellsTest : public GenerationFixture {
 protected:
  void SetUp() override {
    GenerationFixture::SetUp();
    Line(0, 0, 0, 0);
    Line(1, 1, 0, 1);
    Run().Random.SeedRandom(7);
  }

  std::vector<int> Candidates(int ring) {
    std::vector<int32_t> cells(kWeekCells, 5);
    const int count = OrderCandidateCells(Run(), ring, cells);
    for (int i = count; i < kWeekCells; ++i) EXPECT_EQ(cells[i], -1) << i;
    return {cells.begin(), cells.begin() + count};
  }

  // The days of the candidates in the order they first appear.
  std::vector<int> DayOrder(int ring) {
    std::vector<int> days;
    for (int cell : Candidates(ring)) {
      const int day = cell / model.Parameters.CellsPerDay();
      if (days.empty() || days.back() != day) days.push_back(day);
    }
    return days;
  }
};

TEST_F(CandidateCellsTest, DaysGoInStepsOfTwoFromTheStartDayEachOnce) {
  struct Case {
    int days, weeklySessions;
    int freeDay;  // the teacher has a class on every other day; -1 none
    std::vector<int> order;
  };
  const std::vector<Case> cases = {
      {5, 2, -1, {0, 2, 4, 1, 3}},       // few sessions a week begin on the first day
      {7, 1, 3, {3, 5, 0, 2, 4, 6, 1}},  // the teacher's emptiest day
      {6, 3, -1, {0, 2, 4, 1, 3, 5}},    // an even week: the other parity follows
      {6, 1, 5, {5, 1, 3, 0, 2, 4}},    {3, 2, -1, {0, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    ClearSolution(model, 1);
    model.LastSession = -1;
    Week(c.days, 6);
    Extra(0).WeeklySessions = c.weeklySessions;
    if (c.freeDay >= 0)
      for (int day = 0; day < c.days; ++day)
        if (day != c.freeDay) Placed(1, 1, 0, 1, day * 12);
    EXPECT_EQ(DayOrder(AddSession(0, 0, 0, 0)), c.order);
  }
}

TEST_F(CandidateCellsTest, WithinADayDesiredFirstAndProhibitedLastNeverZ) {
  Week(1, 6);
  // Hours 0..5 of the only day come out "d", "x", "o", "d", "a", "z": a "d" mark of the group
  // counts only over an "a" of the teacher.
  const char teacher[] = {'a', 'x', 'o', 'a', 'a', 'z'};
  for (int hour = 0; hour < 6; ++hour)
    std::fill_n(model.Teachers[0].Availability + 2 * hour, 2, teacher[hour]);
  for (int hour : {0, 3}) std::fill_n(model.Groups[0].Availability + 2 * hour, 2, 'd');
  EXPECT_EQ(Candidates(AddSession(0, 0, 0, 0)), (std::vector<int>{4, 8, 6, 0, 2}));

  // Free cells start at a random even cell and go round the day.
  std::fill_n(model.Teachers[0].Availability, 12, '.');
  std::fill_n(model.Groups[0].Availability, 12, '.');
  const std::vector<int> free = Candidates(AddSession(0, 0, 0, 0));
  ASSERT_EQ(free.size(), 6u);
  for (size_t i = 0; i < free.size(); ++i) EXPECT_EQ(free[i], (free[0] + 2 * int(i)) % 12);
}

TEST_F(CandidateCellsTest, StepAndTheBlocksEndWithinTheDay) {
  Week(1, 6, 1);  // half-hours: 12 cells a day, offered in ascending order but for two "d"
  std::fill_n(model.Teachers[0].Availability, 12, 'a');
  std::fill_n(model.Groups[0].Availability + 5, 2, 'd');
  EXPECT_EQ(Candidates(Block(0, 0, 0, 0, 3)), (std::vector<int>{0, 1, 2, 3, 4, 7, 8, 9, 6, 5}))
      << "3 half-hours start at every cell that leaves room for them";
  EXPECT_EQ(Candidates(Block(0, 0, 0, 0, 4)), (std::vector<int>{0, 2, 4, 8, 6}))
      << "4 half-hours start on whole hours only";
  model.Parameters.MidHourStarts = 1;
  EXPECT_EQ(Candidates(Block(0, 0, 0, 0, 4)).size(), 9u);

  Week(1, 6);
  model.Parameters.MidHourStarts = 0;
  const std::vector<int> hours = Candidates(Block(0, 0, 0, 0, 3));
  EXPECT_EQ(hours.size(), 4u) << "a 3-hour block fits at hours 0..3";
  for (int cell : hours) EXPECT_LE(cell, 6);
}

}  // namespace
}  // namespace zuriplan
