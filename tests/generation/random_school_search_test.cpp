// The ring search over many random small schools with connection rings and blocks: a failed
// search must leave the placement exactly as it found it, and a successful one must leave grids
// that the sessions account for. The displacement search moves rings several levels deep, and any
// undo it misses, or a ring it places twice, corrupts the timetable silently.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "generation/ring_placement.h"
#include "generation/search.h"
#include "model/placement.h"
#include "model/ring_walk.h"
#include "platform/text/fixed_field.h"
#include "tests/generation/fake_ring_driver.h"
#include "tests/generation/generation_fixture.h"
#include "tests/support/grid_consistency.h"

namespace zuriplan::testing {
namespace {

// Resources 0..6 are drawn from; teacher 7 and room 7 only fill group 0's free cells.
constexpr int kFiller = 7;

class RandomSchoolSearchTest : public GenerationFixture,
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

  // Groups of lines of one- and two-hour sessions with random teachers and rooms, and connection
  // rings across groups, placed greedily, a few of them fixed.
  void BuildSchool() {
    groups = Draw(3, 5);
    teachers = Draw(4, 7);
    rooms = Draw(3, 4);
    for (int g = 0; g < groups; ++g) {
      for (int hours = 0; hours < 20; ++line) {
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
    // Connection rings across groups, ordinary and flexible, some of them blocks of two units:
    // their members all hold the ring's first place.
    for (int k = Draw(2, 4); k > 0; --k) {
      const int lines = Draw(2, std::min(3, groups));
      const int units = Draw(1, 2);
      const int first = model.LastSession + 1;
      std::vector<int> members(groups);
      std::iota(members.begin(), members.end(), 0);
      std::shuffle(members.begin(), members.end(), random);
      // A teacher and a room of its own for each member, so that the ring does not clash with
      // itself.
      const int teacher = Draw(0, teachers - 1), room = Draw(0, rooms - 1);
      for (int m = 0; m < lines; ++m, ++line) {
        Assignment& a = Line(line, members[m], (teacher + m) % teachers, (room + m) % rooms);
        a.ConnectionNumber = static_cast<int16_t>(k);
        if (k == 2) a.FlexConnectionNumber = static_cast<int16_t>(k);
        const int block = model.LastSession + 1;
        for (int u = 0; u < units; ++u) {
          Session& s = model.Sessions[AddSession(line, a.Group, a.Teacher, a.Room, u)];
          s.BlockUnits = static_cast<int16_t>(units);
          if (units > 1) s.BlockId = static_cast<int16_t>(block);
          s.FlexConnectionNumber = a.FlexConnectionNumber;
        }
      }
      Link(first, model.LastSession + 1 - first);
      PlaceGreedily(first, units);
      // The unit-0 sessions of the first and the last line, which tie for the first place.
      connections.push_back({first, first + (lines - 1) * units});
    }
  }

  // Group 0's free cells filled with fixed sessions, and a line of group 0 that cannot be placed.
  void FillGroupZero() {
    Line(line, 0, kFiller, kFiller);
    for (int cell = 0; cell < model.Parameters.CellsInUse(); cell += 2)
      if (GroupCell(0, cell) == kFreeCell)
        model.Sessions[Placed(line, 0, kFiller, kFiller, cell)].Flags = kFixedFlag;
    target = ++line;
    Line(target, 0, Draw(0, teachers - 1), Draw(0, rooms - 1));
  }

  // Search parameters of a try: power, and whether preferences and contiguity are wished.
  void DrawParameters(int minPower) {
    driver.Parameters.Potencia = Draw(minPower, 3);
    driver.Parameters.PreferencesDesired = Draw(0, 1);
    driver.Parameters.ContiguityDesired = Draw(0, 1);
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

  struct ConnectionEnds {
    int First;
    int Last;
  };

  std::mt19937 random;
  FakeDriver driver;
  std::vector<ConnectionEnds> connections;
  int groups = 0, teachers = 0, rooms = 0;
  int line = 0;  // the next free line slot
  int target = -1;
};

TEST_P(RandomSchoolSearchTest, AFailedSearchLeavesThePlacementAsItWas) {
  BuildSchool();
  FillGroupZero();
  const bool block = Draw(0, 1) == 1;
  const Assignment& a = model.Assignments[target];
  const int ring =
      block ? Block(target, 0, a.Teacher, a.Room, 2) : AddSession(target, 0, a.Teacher, a.Room);
  const Placement before = Snapshot();

  DrawParameters(1);
  RingPlacement placement(Run(), driver);
  ExpectGridsMatchSessions(model, /*checkClashes=*/true);
  EXPECT_EQ(placement.PlaceRingBySearch(ring, -1), 0) << "group 0 has no free cell";
  EXPECT_TRUE(Snapshot() == before) << "power " << driver.Parameters.Potencia;
  ExpectGridsMatchSessions(model, /*checkClashes=*/true);
  EXPECT_EQ(Run().Status.State, RunState::Stopped);
  EXPECT_EQ(Run().Status.MemoryCounter, 0);
  EXPECT_GT(Run().Evaluations, 0) << "the search tried cells";
}

TEST_P(RandomSchoolSearchTest, PlacedRingsLeaveGridsThatTheSessionsAccountFor) {
  BuildSchool();
  RingPlacement placement(Run(), driver);
  // Rings of new lines, each searched a place among the others, displacing what is in the way.
  // Every other one can only go where a connection ring stands, and meets it there in the group
  // of one member and the teacher of another: the ring must be displaced once, as a whole.
  Resource& onlyThere = model.Rooms[kFiller];
  for (int k = 0; k < 8; ++k, ++line) {
    std::vector<ConnectionEnds> placed;
    for (const ConnectionEnds& c : connections)
      if (RingCell(model, c.First) >= 0) placed.push_back(c);
    const bool atConnection = k % 2 == 1 && !placed.empty();
    const ConnectionEnds c = atConnection ? placed[Draw(0, static_cast<int>(placed.size()) - 1)]
                                          : ConnectionEnds{-1, -1};
    const int ringCell = atConnection ? RingCell(model, c.First) : -1;
    std::fill(std::begin(onlyThere.Availability), std::end(onlyThere.Availability), 'z');
    if (atConnection) std::fill_n(onlyThere.Availability + ringCell, 2, '.');
    const Assignment& a =
        atConnection
            ? Line(line, model.Sessions[c.First].Group, model.Sessions[c.Last].Teacher, kFiller)
            : Line(line, Draw(0, groups - 1), Draw(0, teachers - 1), Draw(0, rooms - 1));
    const int ring = AddSession(line, a.Group, a.Teacher, a.Room);
    DrawParameters(2);
    Run().Status.State = RunState::Running;
    placement.PlaceRingBySearch(ring, -1);
    SCOPED_TRACE("ring " + std::to_string(k) + ", power " +
                 std::to_string(driver.Parameters.Potencia));
    ExpectGridsMatchSessions(model, /*checkClashes=*/true);
    EXPECT_EQ(Run().Status.MemoryCounter, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(RandomSchools, RandomSchoolSearchTest, ::testing::Range(1u, 21u));

}  // namespace
}  // namespace zuriplan::testing
