// Random clash-free sequences of placements and removals (fixed seeds) must leave every occupancy
// grid exactly as the sessions' start cells describe it: each placed member in the cells of its
// unit that lie on its ring's day, and every other cell free; and the tally of unplaced sessions
// held meanwhile must count what the sessions say.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "model/effective_resources.h"
#include "model/placement.h"
#include "model/unplaced_tally.h"
#include "placement_fixture.h"

namespace zuriplan {
namespace {

using testing::PlacementFixture;

constexpr int kGroups = 4, kTeachers = 6, kRooms = 5;
constexpr ResourceKind kKinds[] = {ResourceKind::Group, ResourceKind::Teacher, ResourceKind::Room};

struct RingSpan {
  int first, count;  // members first .. first + count - 1
};

// Occupancy rebuilt from the start cells alone, one grid per resource and kind.
using Occupancy = std::array<std::array<OccupancyGrid, PlacementFixture::kUsedResources>, 3>;

class PlacementPropertyTest : public PlacementFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    model.Parameters.HalfHourMode = GetParam();
    BuildRings();
  }

  // Lone units, blocks of two and three units, and connection rings of two groups with an empty
  // member and a member one unit later; some with an undetermined teacher or without a room.
  void BuildRings() {
    std::mt19937 random(11);
    for (int i = 0; i < 48; ++i) {
      const int g = random() % kGroups, t = random() % kTeachers, r = random() % kRooms;
      const int first = model.LastSession + 1;
      switch (i % 4) {
        case 0: {
          const int s = AddSession(i, g, t, r);
          if (i % 8 == 0) {
            model.Sessions[s].Teacher = kOpen;
            model.Sessions[s].ChosenTeacher = t;
          }
          break;
        }
        case 1:
          AddBlock(i, g, t, i % 3 == 0 ? kNone : r, 2);
          break;
        case 2:
          AddBlock(i, g, t, r, 3);
          break;
        default: {
          AddSession(i, g, t, r);
          AddSession(i + 1000, (g + 1) % kGroups, (t + 1) % kTeachers, (r + 1) % kRooms);
          model.Sessions[AddSession(i, g, t, r)].Assignment = kNone;
          model.Sessions[AddSession(i + 2000, g, t, r)].UnitShift = 1;
          Link(first, 4);
        }
      }
      rings.push_back({first, model.LastSession + 1 - first});
    }
  }

  int ResourceOf(const Session& s, ResourceKind kind) const {
    return kind == ResourceKind::Group     ? EffectiveGroup(s)
           : kind == ResourceKind::Teacher ? EffectiveTeacher(s)
                                           : EffectiveRoom(s);
  }

  // Cells a member covers when its ring stands at ringCell: its unit, cut at the day's end.
  std::vector<int> CoveredCells(const Session& s, int ringCell) const {
    const int step = model.Parameters.Step(), perDay = model.Parameters.CellsPerDay();
    const int start = ringCell + step * (s.UnitShift + s.UnitIndex);
    const int dayEnd = (ringCell / perDay + 1) * perDay;
    std::vector<int> cells;
    for (int cell = start; cell < start + s.Length && cell < dayEnd; ++cell) cells.push_back(cell);
    return cells;
  }

  bool IsMember(const Session& s) const { return IsReal(s.Assignment, kAssignmentCapacity); }

  Occupancy Expected() const {
    Occupancy occupancy;
    for (auto& grids : occupancy)
      for (auto& grid : grids) grid.fill(kFreeCell);
    const int step = model.Parameters.Step();
    for (int i = 0; i <= model.LastSession; ++i) {
      const Session& s = model.Sessions[i];
      if (!IsMember(s) || s.StartCell < 0) continue;
      const int ringCell = s.StartCell - step * (s.UnitShift + s.UnitIndex);
      for (int cell : CoveredCells(s, ringCell))
        for (int k = 0; k < 3; ++k)
          if (const int resource = ResourceOf(s, kKinds[k]); resource != kNone)
            occupancy[k][resource][cell] = i;
    }
    return occupancy;
  }

  bool Fits(const RingSpan& ring, int ringCell) const {
    const Occupancy occupancy = Expected();
    for (int m = ring.first; m < ring.first + ring.count; ++m) {
      const Session& s = model.Sessions[m];
      if (!IsMember(s)) continue;
      for (int cell : CoveredCells(s, ringCell))
        for (int k = 0; k < 3; ++k)
          if (const int resource = ResourceOf(s, kKinds[k]);
              resource != kNone && occupancy[k][resource][cell] >= 0)
            return false;
    }
    return true;
  }

  ::testing::AssertionResult GridsMatchStartCells() {
    const Occupancy expected = Expected();
    for (int k = 0; k < 3; ++k) {
      for (int resource = 0; resource < kUsedResources; ++resource) {
        const int32_t* grid = Grid(kKinds[k], resource);
        for (int cell = 0; cell < kWeekCells; ++cell) {
          const int32_t want = expected[k][resource][cell];
          const bool free = grid[cell] == kFreeCell ||
                            (grid[cell] == kFreedCell && kKinds[k] != ResourceKind::Group);
          if (want >= 0 ? grid[cell] != want : !free)
            return ::testing::AssertionFailure()
                   << "kind " << k << " resource " << resource << " cell " << cell << " holds "
                   << grid[cell] << ", expected " << want;
        }
      }
    }
    return ::testing::AssertionSuccess();
  }

  // Start cell of the first placed member met walking from `from`, as RemoveRing returns it.
  int FirstPlacedStart(const RingSpan& ring, int from) const {
    for (int i = 0; i < ring.count; ++i) {
      const Session& s = model.Sessions[ring.first + (from - ring.first + i) % ring.count];
      if (IsMember(s) && s.StartCell >= 0) return s.StartCell;
    }
    return kFreeCell;
  }

  int UnplacedAbove(int above) const {
    int count = 0;
    for (int i = above + 1; i <= model.LastSession; ++i)
      if (IsMember(model.Sessions[i]) && model.Sessions[i].StartCell == kFreeCell) ++count;
    return count;
  }

  ::testing::AssertionResult TallyCountsTheSessions() {
    for (int above = -1; above <= model.LastSession; ++above)
      if (const int counted = CountUnplacedAbove(model, above); counted != UnplacedAbove(above))
        return ::testing::AssertionFailure() << "above " << above << " the tally counts " << counted
                                             << ", the sessions say " << UnplacedAbove(above);
    return ::testing::AssertionSuccess();
  }

  std::vector<RingSpan> rings;
};

TEST_P(PlacementPropertyTest, GridsFollowTheStartCells) {
  std::mt19937 random(20240611);
  const int cells = model.Parameters.CellsInUse();
  int placements = 0, removals = 0;
  const UnplacedTallyHold tally(model);
  ASSERT_GT(model.LastSession, UnplacedTally::kBlock);  // the counts span more than one block
  for (int step = 0; step < 3000; ++step) {
    const RingSpan& ring = rings[random() % rings.size()];
    const int member = ring.first + static_cast<int>(random() % ring.count);
    if (FirstPlacedStart(ring, ring.first) >= 0) {
      const int expectedStart = FirstPlacedStart(ring, member);
      ASSERT_EQ(RemoveRing(model, member), expectedStart);
      ++removals;
    } else if (const int ringCell = static_cast<int>(random() % cells); Fits(ring, ringCell)) {
      ASSERT_EQ(PlaceRing(model, member, ringCell), 0);
      for (int m = ring.first; m < ring.first + ring.count; ++m)
        ASSERT_EQ(model.Sessions[m].StartCell >= 0, IsMember(model.Sessions[m]));
      ++placements;
    }
    ASSERT_TRUE(GridsMatchStartCells()) << "after step " << step;
    ASSERT_TRUE(TallyCountsTheSessions()) << "after step " << step;
  }
  // The sequence must have exercised both operations, not idled on full grids.
  EXPECT_GT(placements, 300);
  EXPECT_GT(removals, 300);
}

INSTANTIATE_TEST_SUITE_P(Modes, PlacementPropertyTest, ::testing::Values(0, 1),
                         [](const auto& info) {
                           return std::string(info.param == 0 ? "WholeHours" : "HalfHours");
                         });

}  // namespace
}  // namespace zuriplan
