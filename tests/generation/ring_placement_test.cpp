#include "generation/ring_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generation/combination_recording.h"
#include "generation/connection_relay.h"
#include "generation/search_tree.h"
#include "model/connection_grid_cells.h"
#include "model/ring_walk.h"
#include "platform/text/fixed_field.h"
#include "tests/generation/fake_ring_driver.h"
#include "tests/generation/generation_fixture.h"
#include "tests/support/grid_consistency.h"

namespace zuriplan {
namespace {

using testing::FakeDriver;
using testing::GenerationFixture;

class RingPlacementTest : public GenerationFixture {
 protected:
  void SetUp() override {
    GenerationFixture::SetUp();
    Week(1, 2);  // ring cells 0 and 2
    for (int line = 0; line < kUsedResources; ++line) Line(line, line, line, line);
    driver.Parameters.Potencia = 2;
  }

  int Place(int session, int oldCell = -1) {
    RingPlacement placement(Run(), driver);
    return placement.PlaceRingBySearch(session, oldCell);
  }

  int Fixed(int line, int group, int teacher, int room, int cell) {
    const int s = Placed(line, group, teacher, room, cell);
    model.Sessions[s].Flags = kFixedFlag;
    return s;
  }

  // Every grid cell with -2 read as -1: both are free.
  std::vector<int32_t> Grids() const {
    std::vector<int32_t> cells;
    for (const ResourceTable* table : {&model.Groups, &model.Teachers, &model.Rooms})
      for (int i = 0; i < kUsedResources; ++i)
        for (int c = 0; c < model.Parameters.CellsInUse(); ++c)
          cells.push_back(std::max(table->Grids[i][c], -1));
    return cells;
  }

  std::vector<int32_t> StartCells() const {
    std::vector<int32_t> cells;
    for (int s = 0; s < SessionsInUse(model); ++s) cells.push_back(model.Sessions[s].StartCell);
    return cells;
  }

  FakeDriver driver;
};

TEST_F(RingPlacementTest, PlacesARingInAFreeCell) {
  Fixed(1, 1, 0, 1, 0);  // teacher 0 is busy at cell 0
  const int ring = AddSession(0, 0, 0, 0);
  EXPECT_EQ(Place(ring), 1);
  EXPECT_EQ(model.Sessions[ring].StartCell, 2);
  EXPECT_EQ(TeacherCell(0, 2), ring);
  EXPECT_EQ(GroupCell(0, 3), ring);
  EXPECT_EQ(Run().Status.State, RunState::Running);
  EXPECT_EQ(Run().Status.MemoryCounter, 0);
}

TEST_F(RingPlacementTest, DisplacesARingThatMovesToAFreeCell) {
  Fixed(2, 0, 2, 2, 2);                         // group 0 is busy at cell 2
  const int displaced = Placed(1, 1, 0, 1, 0);  // teacher 0's class at cell 0 can move to 2
  const int ring = AddSession(0, 0, 0, 0);
  EXPECT_EQ(Place(ring), 1);
  EXPECT_EQ(model.Sessions[ring].StartCell, 0);
  EXPECT_EQ(model.Sessions[displaced].StartCell, 2);
  EXPECT_EQ(TeacherCell(0, 0), ring);
  EXPECT_EQ(TeacherCell(0, 2), displaced);
  EXPECT_EQ(GroupCell(1, 0), -1);
  EXPECT_EQ(GroupCell(1, 2), displaced);
  EXPECT_LT(RoomCell(1, 0), 0);  // freed
  EXPECT_EQ(RoomCell(1, 3), displaced);
  EXPECT_EQ(Run().Status.MemoryCounter, 0);
}

TEST_F(RingPlacementTest, AConnectionRingInTheWayThroughTwoMembersIsMovedOnce) {
  Week(2, 2);  // ring cells 0 and 2 on Monday, 4 and 6 on Tuesday
  // Two lines taught at once, as a connection column: both members hold the ring's first place.
  const int connection = AddSession(1, 1, 1, 1);
  AddSession(2, 2, 2, 2);
  Link(connection, 2);
  ASSERT_EQ(PlaceRing(model, connection, 0), 0);
  for (int cell : {2, 4, 6}) Fixed(4, 4, 4, 3, cell);  // room 3 is busy but at cell 0
  // At cell 0 the ring meets the connection in group 2 (its second member) and in teacher 1 (its
  // first): one ring to displace, not two.
  const int ring = AddSession(3, 2, 1, 3);
  EXPECT_EQ(Place(ring), 1);
  EXPECT_EQ(model.Sessions[ring].StartCell, 0);
  EXPECT_GT(model.Sessions[connection].StartCell, 0);
  EXPECT_EQ(model.Sessions[connection + 1].StartCell, model.Sessions[connection].StartCell);
  testing::ExpectGridsMatchSessions(model, /*checkClashes=*/true);
  EXPECT_EQ(Run().Status.MemoryCounter, 0);
}

TEST_F(RingPlacementTest, FailedSearchLeavesTheModelAsItWas) {
  Fixed(2, 0, 2, 2, 2);   // group 0 is busy at cell 2
  Placed(1, 1, 0, 1, 0);  // in the way at cell 0 ...
  Fixed(3, 1, 3, 3, 2);   // ... and unable to move: its group is busy at cell 2
  const int ring = AddSession(0, 0, 0, 0);
  driver.Parameters.Potencia = 3;
  const std::vector<int32_t> grids = Grids();
  const std::vector<int32_t> starts = StartCells();
  EXPECT_EQ(Place(ring), 0);
  EXPECT_EQ(Grids(), grids);
  EXPECT_EQ(StartCells(), starts);
  EXPECT_EQ(Run().Status.State, RunState::Stopped);
  EXPECT_EQ(Run().Status.MemoryCounter, 0);
}

TEST_F(RingPlacementTest, ASkippedRingDoesNotPauseTheRun) {
  Fixed(1, 0, 1, 1, 0);
  Fixed(2, 0, 2, 2, 2);
  const int ring = AddSession(0, 0, 0, 0);
  Run().Status.State = RunState::SkipRing;
  EXPECT_EQ(Place(ring), 0);
  EXPECT_EQ(Run().Status.State, RunState::SkipRing);
}

TEST_F(RingPlacementTest, RelaxesPreferencesAfterEveryDepthOfTheStrictLevel) {
  std::fill(std::begin(model.Teachers[0].Availability), std::end(model.Teachers[0].Availability),
            'p');
  const int ring = AddSession(0, 0, 0, 0);
  driver.Parameters.PreferencesDesired = 1;
  driver.Parameters.PreferencesMandatory = 0;
  EXPECT_EQ(Place(ring), 1);
  EXPECT_GE(model.Sessions[ring].StartCell, 0);
  EXPECT_EQ(driver.tries, (std::vector<std::string>{"1S", "2S", "1N"}));
}

TEST_F(RingPlacementTest, AdvancedModeRecordsEachPlaceOnceSortedByScore) {
  Week(1, 3);            // ring cells 0, 2 and 4
  Fixed(1, 1, 0, 1, 0);  // teacher 0's class at cell 0: cell 4 would leave a gap
  const int ring = AddSession(0, 0, 0, 0);
  driver.Parameters.AdvancedMode = 1;
  EXPECT_EQ(Place(ring), 1);
  const CombinationTable& table = model.Combinations;
  ASSERT_EQ(table.Count, 2);  // depth 1 finds the same two moves again
  EXPECT_EQ(driver.combinationsShown, 2);
  EXPECT_EQ(table.Rows[0].Moves[0].Destination, 2);
  EXPECT_EQ(table.Rows[1].Moves[0].Destination, 4);
  EXPECT_LT(table.Rows[0].Score, table.Rows[1].Score);
  EXPECT_EQ(table.Rows[1].Gaps, 1.0f);
  EXPECT_EQ(model.Sessions[ring].StartCell, 2);  // the best row is applied
}

// Line 0 has an undetermined teacher; teacher-assignment row 0 offers teachers 3 and 4 for one
// group each. Two days of one hour: the line's two sessions may not share a day.
class PoolRingTest : public RingPlacementTest {
 protected:
  void SetUp() override {
    RingPlacementTest::SetUp();
    Week(2, 1);
    Line(0, 0, kOpen, 0);
    SetFieldText(model.Assignments[0].TeacherAbbrev, "*");
    TeacherAssignment& row = model.TeacherAssignments[0];
    row.Id = 0;
    row.Subject = 0;
    row.Teachers[0] = 3;
    row.Teachers[1] = 4;
    row.GroupCounts[0] = row.GroupCounts[1] = 1;
    model.TeacherAssignmentCount = 1;
  }

  // The line's sessions, each a ring of its own.
  void AddPoolSessions() {
    for (int& s : pool) {
      s = AddSession(0, 0, kOpen, 0);
      model.Sessions[s].TeacherAssignmentLine = 0;
    }
  }

  const uint8_t* UseCounts() const { return model.TeacherAssignments[0].UseCounts; }

  int pool[2] = {};
};

TEST_F(PoolRingTest, PlacesTheRingsOfTheLineTogetherWithOneTeacher) {
  Fixed(1, 1, 1, 1, 0);  // session 0, of another line, ends the group
  AddPoolSessions();
  EXPECT_EQ(Place(pool[1]), 1);
  for (int s : pool) {
    EXPECT_GE(model.Sessions[s].StartCell, 0) << s;
    EXPECT_EQ(model.Sessions[s].ChosenTeacher, 3) << s;
  }
  EXPECT_EQ(UseCounts()[0], 1);  // one group of the line, however many sessions
  EXPECT_EQ(UseCounts()[1], 0);
  EXPECT_EQ(driver.cursor, 1);  // the walk goes on after the group
}

TEST_F(PoolRingTest, AFailedGroupIsRetriedOnceAndCountsOnlyWhatStaysPlaced) {
  Fixed(1, 1, 1, 1, 0);
  Fixed(2, 0, 2, 2, 2);  // the line's group is busy on day 1: the second ring has no place
  AddPoolSessions();
  EXPECT_EQ(Place(pool[1]), 0);  // combination 0, its retry, then the ring fails
  EXPECT_EQ(model.Sessions[pool[1]].StartCell, 0);
  EXPECT_LT(model.Sessions[pool[0]].StartCell, 0);
  EXPECT_EQ(driver.cursor, pool[0]);
  EXPECT_EQ(UseCounts()[0], 1);  // the placed ring's teacher, counted once
  EXPECT_EQ(UseCounts()[1], 0);
  EXPECT_EQ(Run().Status.State, RunState::Stopped);
}

// Flexible connection 9 of lines 0 and 1 in row 0 and lines 2 and 3 in row 1: column 0 (sessions
// 0 and 1) and column 1 (sessions 2 and 3) are its rings.
class ConnectionRelayTest : public GenerationFixture {
 protected:
  void SetUp() override {
    GenerationFixture::SetUp();
    for (int line = 0; line < 4; ++line) Line(line, line, line, line);
    Connection& connection = model.Connections[kConnection];
    connection.Members = {0, 1, 2, 3, -1};
    connection.Flexible = 1;
    connection.Rows = 2;
    connection.Columns = 2;
    connection.Grid.assign(6, kEmptyGridCell);
    const int lines[2][2] = {{0, 2}, {1, 3}};  // per column, row by row
    for (int column = 0; column < 2; ++column) {
      for (int row = 0; row < 2; ++row) {
        const int line = lines[column][row];
        Session& s = model.Sessions[AddSession(line, line, line, line)];
        s.FlexConnectionNumber = kConnection;
        s.GridRow = static_cast<uint8_t>(row);
        s.GridColumn = static_cast<uint8_t>(column);
      }
      Link(2 * column, 2);
    }
  }

  std::vector<int32_t> Lines() const {
    std::vector<int32_t> lines;
    for (int s = 0; s < 4; ++s) lines.push_back(model.Sessions[s].Assignment);
    return lines;
  }

  static constexpr int kConnection = 9;
};

TEST_F(ConnectionRelayTest, LaysTheConnectionOutAnewWhenTheRingChanges) {
  EXPECT_EQ(RelayConnection(model, 1, true), 1);
  EXPECT_EQ(Lines(), (std::vector<int32_t>{0, 3, 1, 2}));
  EXPECT_EQ(model.Sessions[0].NextMember, 1);
  EXPECT_EQ(model.Sessions[1].NextMember, 0);
  EXPECT_EQ(model.Sessions[3].GridColumn, 1);
  EXPECT_EQ(model.Sessions[3].GridRow, 1);
}

TEST_F(ConnectionRelayTest, LeavesTheConnectionWhenItMayNotBeRelaid) {
  const std::vector<int32_t> before = Lines();
  EXPECT_EQ(RelayConnection(model, 1, false), 0) << "outside PonerTodas";
  model.Sessions[3].BlockId = 3;
  EXPECT_EQ(RelayConnection(model, 1, true), 0) << "a multi-unit block";
  model.Sessions[3].BlockId = kNone;
  model.Sessions[0].FlexConnectionNumber = kNone;
  EXPECT_EQ(RelayConnection(model, 0, true), 0) << "no flexible connection";
  EXPECT_EQ(Lines(), before);
}

TEST_F(ConnectionRelayTest, PlacedSessionsKeepTheirRecords) {
  ASSERT_EQ(PlaceRing(model, 2, 4), 0);  // column 1 is placed
  EXPECT_EQ(RelayConnection(model, 1, true), 0);
  EXPECT_EQ(Lines(), (std::vector<int32_t>{0, 2, 1, 3}));
  EXPECT_EQ(TeacherCell(1, 4), 2);
  EXPECT_EQ(TeacherCell(3, 4), 3);
}

TEST(SortCombinationsTest, LowerScoreFirst) {
  CombinationTable table;
  table.Rows[0].Score = 12.5f;
  table.Rows[1].Score = 3.0f;
  table.Rows[2].Score = 7.0f;
  table.Count = 3;
  SortCombinations(table);
  EXPECT_EQ(table.Rows[0].Score, 3.0f);
  EXPECT_EQ(table.Rows[1].Score, 7.0f);
  EXPECT_EQ(table.Rows[2].Score, 12.5f);
}

TEST(LogMovesTest, StopsAtTheMovesACombinationHolds) {
  // Twenty full arrays of ten: 200 moves fit, one more does not.
  std::vector<SearchNodeArray> arrays(21);
  for (int a = 0; a < 21; ++a)
    for (int n = 0; n < kSearchNodesPerArray; ++n)
      arrays[a].Nodes[n] = SearchNode{a * 10 + n, -1, n, nullptr, nullptr};
  for (int a = 0; a < 19; ++a) arrays[a].Nodes[0].Child = &arrays[a + 1];

  Combination fits;
  EXPECT_TRUE(LogMoves(arrays[0], fits));
  EXPECT_EQ(fits.MoveCount, 200);
  EXPECT_EQ(fits.Moves[1].Session, 10);  // a node's subtree follows it

  arrays[19].Nodes[0].Child = &arrays[20];
  Combination tooMany;
  EXPECT_FALSE(LogMoves(arrays[0], tooMany));
  EXPECT_EQ(tooMany.MoveCount, 200);
}

}  // namespace
}  // namespace zuriplan
