#include "model/flexible_arrangement.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/connection_clash.h"
#include "model/connection_grid.h"
#include "tests/model/connection_fixture.h"

namespace zuriplan {
namespace {

using testing::ConnectionFixture;

struct LineFields {
  int32_t Teacher = kNone;
  int32_t Room = kNone;
  int16_t Number = kNone;
};

struct ClashCase {
  const char* Name;
  LineFields P;       // the line to put in the column
  LineFields Q;       // the line already there
  LineFields Others;  // one more member of the flexible connection, in no column
  int Expected;
};

class ConnectionClashTest : public ConnectionFixture {
 protected:
  // Flexible connection 9 with one column that holds line 1; line 0 is the one to put there.
  int ClashOf(const ClashCase& c) {
    const LineFields fields[] = {c.P, c.Q, c.Others};
    for (int line = 0; line < 3; ++line) {
      Assignment& record = model.Assignments[line];
      record.Id = line;
      record.Teacher = fields[line].Teacher;
      record.Room = fields[line].Room;
      record.ConnectionNumber = fields[line].Number;
    }
    Connection& connection = model.Connections[9];
    connection.Members = {0, 1, 2, -1};
    connection.Flexible = 1;
    connection.Rows = 1;
    connection.Columns = 1;
    connection.Grid.assign(2, kEmptyGridCell);
    connection.Grid[0].Assignment = 1;
    return ConnectionClash(model, 9, 0, 0);
  }
};

TEST_F(ConnectionClashTest, SharedTeachersAndRoomsThroughOrdinaryConnections) {
  const ClashCase cases[] = {
      {"same teacher", {.Teacher = 1}, {.Teacher = 1}, {}, 1},
      {"same room", {.Teacher = 1, .Room = 2}, {.Teacher = 3, .Room = 2}, {}, 1},
      {"nothing shared", {.Teacher = 1, .Room = 2}, {.Teacher = 3, .Room = 4}, {}, 0},
      {"no teacher and no room share nothing", {}, {}, {}, 0},
      {"one ordinary connection never clashes",
       {.Teacher = 1, .Number = 4},
       {.Teacher = 1, .Number = 4},
       {},
       0},
      {"q stands for its connection's members",
       {.Teacher = 1},
       {.Teacher = 3, .Number = 4},
       {.Teacher = 1, .Number = 4},
       1},
      {"members of other connections do not count",
       {.Teacher = 1},
       {.Teacher = 3, .Number = 4},
       {.Teacher = 1, .Number = 5},
       0},
      {"p stands for its connection's members",
       {.Teacher = 3, .Number = 4},
       {.Room = 2},
       {.Room = 2, .Number = 4},
       1},
      {"two connections sharing through their members",
       {.Teacher = 3, .Number = 4},
       {.Teacher = 5, .Number = 5},
       {.Teacher = 5, .Number = 4},
       1},
      {"two connections sharing nothing",
       {.Teacher = 3, .Number = 4},
       {.Teacher = 5, .Number = 5},
       {.Teacher = 6, .Number = 4},
       0},
  };
  for (const ClashCase& c : cases) EXPECT_EQ(ClashOf(c), c.Expected) << c.Name;
}

TEST_F(ConnectionClashTest, ALineNeverClashesWithItselfNorOutsideTheGrid) {
  ClashOf({"", {.Teacher = 1}, {.Teacher = 1}, {}, 1});
  EXPECT_EQ(ConnectionClash(model, 9, 1, 0), 0);
  EXPECT_EQ(ConnectionClash(model, 9, 0, 1), 0);
  EXPECT_EQ(ConnectionClash(model, 8, 0, 0), 0);
}

class FlexibleArrangementTest : public ConnectionFixture {
 protected:
  // Level 1: A (T1), B (T5), C (T2); level 2: D (T2), E (T3). Built as "A B C" over "D E .".
  void BuildThreeColumns() {
    AddLine({.Teacher = "T1", .Connected = "1", .Flex = 9, .Level = 1});
    AddLine({.Subject = "LEN", .Teacher = "T5", .Connected = "1", .Flex = 9, .Level = 1});
    AddLine({.Subject = "ING", .Teacher = "T2", .Connected = "1", .Flex = 9, .Level = 1});
    AddLine({.Group = "1B", .Teacher = "T2", .Connected = "1", .Flex = 9, .Level = 2});
    AddLine({.Subject = "LEN",
             .Group = "1B",
             .Teacher = "T3",
             .Connected = "1",
             .Flex = 9,
             .Level = 2});
    ASSERT_EQ(Assign(), 1);
    ASSERT_EQ(RowText(9, 0, 3), "A0 B0 C0");
    ASSERT_EQ(RowText(9, 1, 3), "D0 E0 .");
  }
};

TEST_F(FlexibleArrangementTest, StepsThroughTheArrangementsWithoutClashesThenStops) {
  BuildThreeColumns();
  model.ArrangementDigits.fill(0);
  // One rotation would put D (T2) under C (T2); two rotations are clash-free.
  EXPECT_EQ(NextConnectionArrangement(model, 9), 1);
  EXPECT_EQ(RowText(9, 1, 3), ". D0 E0");
  EXPECT_EQ(RowText(9, 0, 3), "A0 B0 C0");
  EXPECT_EQ(model.ArrangementDigits[1], 2);
  EXPECT_EQ(MarkText(9, 4), "1 2 3 4");
  // The next rotation brings the row round to where it started: no further arrangement.
  EXPECT_EQ(NextConnectionArrangement(model, 9), 0);
  EXPECT_EQ(RowText(9, 1, 3), "D0 E0 .");
  EXPECT_EQ(model.ArrangementDigits[1], 0);
}

TEST_F(FlexibleArrangementTest, PlacedSessionsLockTheirColumnsAndAllAfterThem) {
  BuildThreeColumns();
  model.Connections[9].Grid[1].PlacedCell = 14;  // row 0, column 1
  EXPECT_EQ(ShiftConnectionRow(model, 9, 1), 0);
  EXPECT_EQ(NextConnectionArrangement(model, 9), 0);
  EXPECT_EQ(RowText(9, 1, 3), "D0 E0 .");
}

TEST_F(FlexibleArrangementTest, OrdinaryConnectionsAndMissingRowsHaveNoArrangement) {
  AddLine({.Teacher = "T1", .Connected = "1", .Number = 5});
  AddLine({.Teacher = "T2", .Connected = "1", .Number = 5});
  AddLine({.Teacher = "T1", .Connected = "1", .Flex = 9, .Level = 1});
  ASSERT_EQ(Assign(), 1);
  EXPECT_EQ(NextConnectionArrangement(model, 5), 0);
  EXPECT_EQ(NextConnectionArrangement(model, 9), 0);  // a single row
  EXPECT_EQ(NextConnectionArrangement(model, 7), 0);  // no grid
  EXPECT_EQ(ShiftConnectionRow(model, 9, 1), 0);
}

TEST_F(FlexibleArrangementTest, RowsOfOneOrdinaryConnectionTurnTogether) {
  AddOrdinaryConnectionInFlexibleOne();
  ASSERT_EQ(Assign(), 1);
  ASSERT_EQ(RowText(9, 2, 2), ". E0");

  // Row 2 is tied to row 1 (connection 4 in column 1): it moves only with row 1.
  EXPECT_EQ(ShiftConnectionRow(model, 9, 2), 2);
  EXPECT_EQ(RowText(9, 2, 2), ". E0");
  EXPECT_EQ(ShiftConnectionRow(model, 9, 1), 1);
  EXPECT_EQ(RowText(9, 1, 2), "D0 C0");
  EXPECT_EQ(RowText(9, 2, 2), "E0 .");
}

TEST_F(FlexibleArrangementTest, BlocksAreNeverCutByARotation) {
  // Level 2's block of two can only stand in columns 0 and 1 or 1 and 2.
  AddLine({.Teacher = "T1", .Connected = "111", .Flex = 9, .Level = 1});
  AddLine({.Subject = "LEN", .Teacher = "T2", .Connected = "2", .Flex = 9, .Level = 2});
  ASSERT_EQ(Assign(), 1);
  ASSERT_EQ(RowText(9, 1, 3), "B0 B1 .");
  EXPECT_EQ(MarkText(9, 4), "1 1 2 -");
  EXPECT_EQ(NextConnectionArrangement(model, 9), 1);
  EXPECT_EQ(RowText(9, 1, 3), ". B0 B1");
  EXPECT_EQ(MarkText(9, 4), "1 2 2 3");
  EXPECT_EQ(ShiftText(9, 0, 3), "0 0 1");
  EXPECT_EQ(ShiftText(9, 1, 3), ". 0 0");
  EXPECT_EQ(NextConnectionArrangement(model, 9), 0);
  EXPECT_EQ(RowText(9, 1, 3), "B0 B1 .");
}

}  // namespace
}  // namespace zuriplan
