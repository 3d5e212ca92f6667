// A failed ring search must leave the placement exactly as it found it, over many random small
// schools: the displacement search moves rings several levels deep before giving up, and any
// undo it misses corrupts the timetable silently.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "generation/ring_placement.h"
#include "model/placement.h"
#include "model/ring_walk.h"
#include "platform/text/fixed_field.h"
#include "tests/generation/fake_ring_driver.h"
#include "tests/generation/generation_fixture.h"

namespace zuriplan::testing {
namespace {

// Resources 0..6 are drawn from; teacher 7 and room 7 only fill group 0's free cells.
constexpr int kFiller = 7;

class FailedSearchPropertyTest : public GenerationFixture,
                                 public ::testing::WithParamInterface<uint32_t> {
 protected:
  void SetUp() override {
    GenerationFixture::SetUp();
    Week(5, 6);
    random.seed(GetParam());
  }

  int Draw(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); }

  // Puts the ring of first at the first cell, from a random one on, where the whole ring fits
  // without a clash and inside one day; leaves it unplaced when none does.
  void PlaceGreedily(int first, int units) {
    const int week = model.Parameters.CellsInUse();
    const int perDay = model.Parameters.CellsPerDay();
    const int from = 2 * Draw(0, week / 2 - 1);
    for (int k = 0; k < week; k += 2) {
      const int cell = (from + k) % week;
      if (cell % perDay + 2 * units > perDay) continue;
      if (PlaceRing(model, first, cell) == 0 && model.Sessions[first].StartCell == cell) return;
      RemoveRing(model, first);
    }
  }

  // Groups of lines of one- and two-hour sessions with random teachers and rooms, placed
  // greedily, a few of them fixed; then group 0's free cells are filled with fixed sessions.
  void BuildSchool() {
    const int groups = Draw(3, 5), teachers = Draw(4, 7), rooms = Draw(3, 4);
    int line = 0;
    for (int g = 0; g < groups; ++g) {
      for (int hours = 0; hours < 24; ++line) {
        // One line in four takes any room of its list; the search then chooses rooms for it.
        const bool openRoom = Draw(0, 3) == 0;
        Assignment& a = Line(line, g, Draw(0, teachers - 1), openRoom ? kOpen : Draw(0, rooms - 1));
        if (openRoom) SetFieldText(a.RoomAbbrev, "R*");
        const int units = Draw(0, 4) == 0 ? 2 : 1;
        const int first = units == 2 ? Block(line, g, a.Teacher, a.Room, 2)
                                     : AddSession(line, g, a.Teacher, a.Room);
        hours += units;
        const int32_t chosen = Draw(0, rooms - 1);
        if (openRoom)
          ForEachRingMember(model, first, [&](int m) {
            model.Sessions[m].ChosenRoom = chosen;
            return true;
          });
        PlaceGreedily(first, units);
        if (model.Sessions[first].StartCell >= 0 && Draw(0, 9) == 0)
          ForEachRingMember(model, first, [&](int m) {
            model.Sessions[m].Flags = kFixedFlag;
            return true;
          });
      }
    }
    Line(line, 0, kFiller, kFiller);
    for (int cell = 0; cell < model.Parameters.CellsInUse(); cell += 2)
      if (GroupCell(0, cell) == kFreeCell)
        model.Sessions[Placed(line, 0, kFiller, kFiller, cell)].Flags = kFixedFlag;
    target = line + 1;
    Line(target, 0, Draw(0, teachers - 1), Draw(0, rooms - 1));
  }

  // What a failed search must keep: every start cell and chosen room or teacher, and every grid
  // cell with -2 read as -1, as both are free.
  struct Placement {
    std::vector<int32_t> Cells;
    std::vector<int32_t> Choices;
    bool operator==(const Placement&) const = default;
  };
  Placement Snapshot() const {
    Placement p;
    for (const ResourceTable* table : {&model.Groups, &model.Teachers, &model.Rooms})
      for (int i = 0; i < kUsedResources; ++i)
        for (int c = 0; c < model.Parameters.CellsInUse(); ++c)
          p.Cells.push_back(std::max(table->Grids[i][c], -1));
    for (int s = 0; s < SessionsInUse(model); ++s) {
      p.Cells.push_back(model.Sessions[s].StartCell);
      // The ring being tried keeps the room its evaluation chose.
      if (model.Sessions[s].Assignment == target) continue;
      p.Choices.push_back(model.Sessions[s].ChosenRoom);
      p.Choices.push_back(model.Sessions[s].ChosenTeacher);
    }
    return p;
  }

  std::mt19937 random;
  int target = -1;
};

TEST_P(FailedSearchPropertyTest, AFailedSearchLeavesThePlacementAsItWas) {
  BuildSchool();
  const bool block = Draw(0, 1) == 1;
  const Assignment& a = model.Assignments[target];
  const int ring =
      block ? Block(target, 0, a.Teacher, a.Room, 2) : AddSession(target, 0, a.Teacher, a.Room);
  const Placement before = Snapshot();

  FakeDriver driver;
  driver.Parameters.Potencia = Draw(1, 3);
  driver.Parameters.PreferencesDesired = Draw(0, 1);
  driver.Parameters.ContiguityDesired = Draw(0, 1);
  RingPlacement placement(Run(), driver);
  EXPECT_EQ(placement.PlaceRingBySearch(ring, -1), 0) << "group 0 has no free cell";
  EXPECT_TRUE(Snapshot() == before) << "power " << driver.Parameters.Potencia;
  EXPECT_EQ(Run().Status.State, RunState::Stopped);
  EXPECT_EQ(Run().Status.MemoryCounter, 0);
  EXPECT_GT(Run().Evaluations, 0) << "the search tried cells";
}

INSTANTIATE_TEST_SUITE_P(RandomSchools, FailedSearchPropertyTest, ::testing::Range(1u, 21u));

}  // namespace
}  // namespace zuriplan::testing
