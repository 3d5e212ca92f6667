/*
 * Tests ResourceGaps, which returns three counts for one resource of a kind: free cells between
 * classes inside a day band, and occupied cells in unwanted or forbidden cells. The fixture
 * extends AllocatedModel with a teacher and a room at slot 0. Occupy marks cells occupied in that
 * resource's grid. SetCuts stores the cut hours and rebuilds the day bands, which the gap count
 * reads. The cases cover cut placement, availability marks combined with a restriction code, and
 * the choice of table by kind.
 */
#include "model/resource_gaps.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "model/day_bands.h"
#include "tests/model/allocated_model_fixture.h"
#include "tests/model/model_builders.h"
#include "tests/model/restriction_code_support.h"

namespace zuriplan {
namespace {

// A week of 5 days of 6 hours: 12 cells a day.
class ResourceGapsTest : public AllocatedModel {
 protected:
  void SetUp() override {
    AllocatedModel::SetUp();
    testing::PutResource(model.Teachers, 0, "ANA");
    testing::PutResource(model.Rooms, 0, "LAB");
  }

  void Occupy(ResourceKind kind, std::initializer_list<int> cells) {
    OccupancyGrid& grid = model.Resources(kind).Grids[0];
    // Session index 0 is written; the tests only need the cell to hold something other than a free
    // value.
    for (const int cell : cells) grid[cell] = 0;
  }

  void SetCuts(std::array<int32_t, 6> cuts) {
    model.Parameters.Cuts = cuts;
    // Without the rebuild, the counts would use the bands of the cuts set before.
    RebuildDayBands(model);
  }
};

TEST_F(ResourceGapsTest, CountsTheFreeCellsBetweenClassesOfEachBand) {
  const struct {
    std::array<int32_t, 6> cuts;
    std::vector<int> cells;
    int32_t gaps;
    const char* why;
  } cases[] = {
      {{}, {0, 3}, 2, "one band over the day"},
      {{1, 0, 0, 0, 0, 0}, {0, 3}, 0, "a cut at cell 2 parts the classes"},
      {{4, 1, 0, 0, 0, 0}, {0, 3, 7, 10}, 3, "unordered cuts: bands 0-1, 2-7, 8-11"},
      {{2, 2, 2, 0, 0, 0}, {1, 6}, 0, "equal cuts make one cut"},
      {{6, 9, 0, 0, 0, 0}, {1, 6}, 4, "cuts at or beyond the day's end cut nothing"},
      {{}, {0, 1, 2}, 0, "consecutive classes"},
      {{}, {2, 5, 14, 19}, 2 + 4, "days count apart"},
      {{}, {11, 12}, 0, "no gap across the night"},
      {{}, {60, 63}, 0, "beyond the week"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The grid is refilled for each case so that an earlier case's classes do not leak into the
    // next.
    model.Teachers.Grids[0].fill(kFreeCell);
    // In the first case, classes sit at cells 0 and 3, and both cell 1 and cell 2 count as gaps,
    // giving 2.
    model.Teachers.Grids[0][1] = kFreedCell;  // freed by a removal: as free as -1
    for (const int cell : c.cells) model.Teachers.Grids[0][cell] = 0;
    SetCuts(c.cuts);
    // With cuts {4, 1}, the cuts fall at cells 2 and 8, making the bands 0-1, 2-7 and 8-11. Cells
    // 4 to 6 lie between the classes at 3 and 7, giving 3.
    EXPECT_EQ(ResourceGaps(model, ResourceKind::Teacher, 0).Gaps, c.gaps);
  }
}

TEST_F(ResourceGapsTest, CountsClassesInUnwantedAndForbiddenCells) {
  // Monday: "p", "z", "x", ".", then "x" 4-5 and "o" over an "x" at 7 from the restriction code;
  // an "a" mark at 8; an unoccupied "z" at 9; an occupied "x" beyond the week.
  std::string_view codes = "pzx....xaz";
  std::copy(codes.begin(), codes.end(), model.Teachers[0].Availability);
  // Cell 60 is the first cell past a 5-day week of 12 cells a day, so its 'x' must not be counted.
  model.Teachers[0].Availability[60] = 'x';
  const auto code = testing::CodeOf("Ax46Ao78");
  std::copy(code.begin(), code.end(), model.Teachers[0].Restrictions);
  Occupy(ResourceKind::Teacher, {0, 1, 2, 3, 4, 5, 7, 8, 60});

  // Forbidden covers cells 1, 2, 4 and 5; unwanted adds cell 0 to reach 5, so it includes the
  // forbidden cells. The occupied '.', 'o' and 'a' cells count in neither.
  const ResourceGapCounts counts = ResourceGaps(model, ResourceKind::Teacher, 0);
  EXPECT_EQ(counts.Forbidden, 4) << "z, x and the code's x x";
  EXPECT_EQ(counts.Unwanted, 5) << "p as well";
  EXPECT_EQ(counts.Gaps, 1) << "cell 6";
  EXPECT_EQ(std::string_view(model.Teachers[0].Availability, 10), codes)
      << "the resource's own grid is left as it was";
}

TEST_F(ResourceGapsTest, ReadsTheTableOfTheKindAndNothingOutsideIt) {
  Occupy(ResourceKind::Room, {0, 3});
  model.Rooms[0].Availability[0] = 'p';
  // For the room, cells 1 and 2 are gaps and cell 0 is unwanted, so the braced order is gaps,
  // forbidden, unwanted.
  EXPECT_EQ(ResourceGaps(model, ResourceKind::Room, 0), (ResourceGapCounts{2, 0, 1}));
  // The teacher's grid is empty in this test, which shows the room's cells are not read for it.
  EXPECT_EQ(ResourceGaps(model, ResourceKind::Teacher, 0), ResourceGapCounts{});
  EXPECT_EQ(ResourceGaps(model, ResourceKind::Room, -1), ResourceGapCounts{});
  EXPECT_EQ(ResourceGaps(model, ResourceKind::Room, kNone), ResourceGapCounts{});
}

}  // namespace
}  // namespace zuriplan
