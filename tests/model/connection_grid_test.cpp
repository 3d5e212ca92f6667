/*
 * Checks how the connection organiser lays the member lines of a connection into a grid of rows
 * and columns of cells. Each test adds lines through the fixture, runs Assign (expecting 1), then
 * inspects model.Connections[n] and its cells. The row, shift and mark helpers turn the cells into
 * text, so a layout reads as one string. The cases cover ordinary connections (blocks, gaps,
 * parentheses and half-hour units), flexible connections ordered by level, and members that no
 * order can arrange, which are recorded in model.UnarrangedMembers.
 */
#include "model/connection_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/model/connection_fixture.h"

namespace zuriplan {
namespace {

using testing::ConnectionFixture;

class ConnectionGridTest : public ConnectionFixture {};

// Line a's pattern "2" fills row 0 with one two-unit block, and line b's "1" puts a single unit in
// row 1.
TEST_F(ConnectionGridTest, LaysTwoMembersOfOneOrdinaryConnection) {
  const int a = AddLine({.Teacher = "T1", .Sessions = "2", .Connected = "2", .Number = 5});
  const int b = AddLine({.Teacher = "T2", .Sessions = "1", .Connected = "1", .Number = 5});
  model.BlockCounter = 40;  // left by an earlier build: every build starts again at -1
  ASSERT_EQ(Assign(), 1);

  const Connection& connection = model.Connections[5];
  EXPECT_EQ(connection.Rows, 2);
  EXPECT_EQ(connection.Columns, 30);
  // Row 0: one block of two units; row 1: a single unit. Both columns form one ring.
  const ConnectionGridCell& first = Cell(5, 0, 0);
  EXPECT_EQ(first.Assignment, a);
  EXPECT_EQ(first.Length, 2);
  EXPECT_EQ(first.UnitIndex, 0);
  EXPECT_EQ(first.BlockUnits, 2);
  // The first multi-unit block of the build is numbered 0, which shows BlockCounter was reset
  // before counting.
  EXPECT_EQ(first.BlockId, 0);
  // Laying out the grid leaves PlacedCell and BuiltSession at -1.
  EXPECT_EQ(first.PlacedCell, -1);
  EXPECT_EQ(first.BuiltSession, -1);
  EXPECT_EQ(Cell(5, 0, 1).UnitIndex, 1);
  EXPECT_EQ(Cell(5, 0, 1).BlockId, 0);
  const ConnectionGridCell& single = Cell(5, 1, 0);
  EXPECT_EQ(single.Assignment, b);
  EXPECT_EQ(single.BlockUnits, 1);
  // A one-unit cell carries kNone instead of a block number.
  EXPECT_EQ(single.BlockId, kNone);
  EXPECT_EQ(Cell(5, 1, 1).Assignment, kNone);
  EXPECT_EQ(Cell(5, 1, 1).Length, kUnsetLength);
  // Columns 0 and 1 form ring 1, and column 2 holds no member, so it shows '-'.
  EXPECT_EQ(MarkText(5, 3), "1 1 -");
  // Row 3 is beyond the connection's two rows, so no cell is returned.
  EXPECT_EQ(model.ConnectionCellAt(5, 3, 0), nullptr);
  EXPECT_EQ(model.BlockCounter, -1);  // connection 999, built last, has no members
}

// One ordinary layout. Rows, Shifts and Marks are the expected texts of the first four columns of
// connection 3.
struct OrdinaryCase {
  const char* Name;
  std::vector<std::string_view> Connected;  // one member line each
  int HalfHourMode;
  std::vector<std::string> Rows;
  std::string Marks;
  std::vector<std::string> Shifts;
};

TEST_F(ConnectionGridTest, OrdinaryLayoutsAndMarks) {
  // In the expected rows, a letter names a member line in the order it was added, its digit is the
  // unit index, and '.' is an empty cell. Comparing "1.1" with "(1.1)" shows that a gap outside
  // parentheses is marked '-' and starts a new ring, while a gap inside them is marked with the
  // ring.
  const OrdinaryCase cases[] = {
      {"block and single",
       {"2", "1"},
       0,
       {"A0 A1 . .", "B0 . . ."},
       "1 1 - -",
       {"0 0 . .", "0 . . ."}},
      {"a gap parts two rings", {"1.1"}, 0, {"A0 . A0 ."}, "1 - 2 -", {"0 . 0 ."}},
      {"parentheses make a block", {"(11)1"}, 0, {"A0 A1 A0 ."}, "1 1 2 -", {"0 0 0 ."}},
      {"a longer session inside parentheses", {"(21)"}, 0, {"A0 A1 A2 ."}, "1 1 1 -", {"0 0 0 ."}},
      {"a gap inside parentheses stays in the ring",
       {"(1.1)"},
       0,
       {"A0 . A0 ."},
       "1 1 2 -",
       {"0 . 0 ."}},
      {"a single beside a block is shifted",
       {"11", "2"},
       0,
       {"A0 A0 . .", "B0 B1 . ."},
       "1 1 - -",
       {"0 1 . .", "0 0 . ."}},
      {"half-hour units", {"1½"}, 1, {"A0 A1 A2 ."}, "1 1 1 -", {"0 0 0 ."}},
  };
  for (const OrdinaryCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Without this reset, the lines of earlier cases would stay in connection 3.
    SetUp();  // a fresh school for every case
    // Set before the lines are added, so "1½" in half-hour mode lays three unit cells.
    model.Parameters.HalfHourMode = c.HalfHourMode;
    for (std::string_view connected : c.Connected)
      AddLine({.Teacher = "T1", .Sessions = "1", .Connected = connected, .Number = 3});
    ASSERT_EQ(Assign(), 1);
    // Asserted first, so the row loop never reads past the expected rows.
    ASSERT_EQ(model.Connections[3].Rows, static_cast<int>(c.Rows.size()));
    for (int row = 0; row < static_cast<int>(c.Rows.size()); ++row) {
      EXPECT_EQ(RowText(3, row, 4), c.Rows[row]) << "row " << row;
      EXPECT_EQ(ShiftText(3, row, 4), c.Shifts[row]) << "row " << row;
    }
    EXPECT_EQ(MarkText(3, 4), c.Marks);
  }
}

TEST_F(ConnectionGridTest, BlocksKeepTheirUnitsAndNumbers) {
  // Each row's block gets its own number; inside parentheses the block counts all its units.
  AddLine({.Teacher = "T1", .Sessions = "21", .Connected = "(21)", .Number = 3});
  AddLine({.Teacher = "T2", .Sessions = "2", .Connected = "2", .Number = 3});
  ASSERT_EQ(Assign(), 1);
  // The block "(21)" spans three columns, and every one of them reports all 3 units and the same
  // block number.
  for (int column = 0; column < 3; ++column) {
    EXPECT_EQ(Cell(3, 0, column).BlockUnits, 3);
    EXPECT_EQ(Cell(3, 0, column).BlockId, 0);
  }
  // The second row's two-unit block takes the next number, 1.
  EXPECT_EQ(Cell(3, 1, 0).BlockId, 1);
  EXPECT_EQ(Cell(3, 1, 1).BlockId, 1);
  // The gap mark of "(1.1)" was consumed by the marks.
  SetUp();
  AddLine({.Teacher = "T1", .Sessions = "11", .Connected = "(1.1)", .Number = 3});
  ASSERT_EQ(Assign(), 1);
  // The middle column of "(1.1)" is the gap, so it has no length.
  EXPECT_EQ(Cell(3, 0, 1).Length, kUnsetLength);
}

TEST_F(ConnectionGridTest, FlexibleConnectionTriesAnotherOrderOfALevel) {
  const int a = AddLine({.Teacher = "T1", .Connected = "1", .Flex = 9, .Level = 1});
  const int b =
      AddLine({.Subject = "LEN", .Teacher = "T2", .Connected = "1", .Flex = 9, .Level = 1});
  const int c = AddLine(
      {.Subject = "ING", .Group = "1B", .Teacher = "T3", .Connected = "1", .Flex = 9, .Level = 2});
  const int d = AddLine({.Group = "1B", .Teacher = "T2", .Connected = "1", .Flex = 9, .Level = 2});
  ASSERT_EQ(Assign(), 1);

  // In list order D would clash with B (T2) and land beyond the two columns needed, so the
  // second level takes the order D, C.
  EXPECT_EQ(model.Connections[9].Flexible, 1);
  EXPECT_EQ(model.Connections[9].Rows, 2);
  EXPECT_EQ(RowText(9, 0, 3), "A0 B0 .");
  EXPECT_EQ(RowText(9, 1, 3), "D0 C0 .");
  EXPECT_EQ(MarkText(9, 3), "1 2 -");
  // Every member that was arranged is flagged InArrangement.
  for (const int line : {a, b, c, d}) EXPECT_EQ(model.AssignmentExtraAt(line)->InArrangement, 1);
  EXPECT_TRUE(model.UnarrangedMembers.empty());
}

TEST_F(ConnectionGridTest, FlexibleMemberOfAnOrdinaryConnectionGoesWhereItsPartnerIs) {
  AddOrdinaryConnectionInFlexibleOne();
  ASSERT_EQ(Assign(), 1);
  // The fixture's lines give three rows here: the third row holds only E, in column 1.
  EXPECT_EQ(RowText(9, 0, 3), "A0 B0 .");
  EXPECT_EQ(RowText(9, 1, 3), "C0 D0 .");
  EXPECT_EQ(RowText(9, 2, 3), ". E0 .");
}

TEST_F(ConnectionGridTest, UnarrangeableMembersAreRecordedUntilTheirConnectionIsRebuilt) {
  // Every level-2 line shares a teacher with the level-1 line of its connection, so neither fits
  // in the one column.
  UseWeek(1, 1);  // a single column
  AddLine({.Teacher = "T2", .Connected = "1", .Flex = 8, .Level = 1});
  const int f =
      AddLine({.Subject = "LEN", .Teacher = "T2", .Connected = "1", .Flex = 8, .Level = 2});
  AddLine({.Teacher = "T1", .Connected = "1", .Flex = 9, .Level = 1});
  const int b =
      AddLine({.Subject = "LEN", .Teacher = "T1", .Connected = "1", .Flex = 9, .Level = 2});
  ASSERT_EQ(Assign(), 1);

  // Each entry is {connection, level, line}, listed in connection order.
  EXPECT_EQ(model.UnarrangedMembers, (std::vector<UnarrangedMember>{{8, 2, f}, {9, 2, b}}));
  EXPECT_EQ(model.Connections[9].Rows, 2);
  // The level's row is still created, but it stays empty.
  EXPECT_EQ(RowText(9, 1, 1), ".");

  model.Assignments[b].Teacher = 2;  // T3 now: no clash with T1
  // Rebuilding connection 9 alone drops only its own entry; connection 8's entry stays.
  ASSERT_EQ(BuildConnectionGrid(model, 9, host, messages), 1);
  EXPECT_EQ(model.UnarrangedMembers, (std::vector<UnarrangedMember>{{8, 2, f}}));
  EXPECT_EQ(RowText(9, 1, 1), "D0");  // line b, slot 3
}

TEST_F(ConnectionGridTest, LevelThatNoOrderCanArrangeIsGivenUpWhole) {
  UseWeek(1, 5);
  AddLine({.Teacher = "T1", .Connected = "11111", .Flex = 9, .Level = 1});
  std::vector<UnarrangedMember> expected;
  for (int i = 0; i < 5; ++i) {
    // Groups alternate between 1B and 1A, but all five lines use T1, which level 1 already holds
    // in every column.
    const int line = AddLine({.Subject = "LEN",
                              .Group = i % 2 ? "1A" : "1B",
                              .Teacher = "T1",
                              .Connected = "1",
                              .Flex = 9,
                              .Level = 2});
    expected.push_back({9, 2, line});
  }
  ASSERT_EQ(Assign(), 1);
  EXPECT_EQ(model.UnarrangedMembers, expected);
  EXPECT_EQ(model.Connections[9].Rows, 2);
  EXPECT_EQ(RowText(9, 0, 5), "A0 A0 A0 A0 A0");
  EXPECT_EQ(RowText(9, 1, 5), ". . . . .");
  // A given-up member is not flagged InArrangement.
  EXPECT_EQ(model.AssignmentExtraAt(expected[0].Line)->InArrangement, 0);
}

}  // namespace
}  // namespace zuriplan
