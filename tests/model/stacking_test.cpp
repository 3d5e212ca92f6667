#include "model/stacking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/model/organising_fixture.h"

namespace zuriplan {
namespace {

using testing::OrganisingFixture;

constexpr int16_t N = static_cast<int16_t>(kNone);

// What a session of a ring says about its place.
struct Member {
  int32_t Assignment;
  int32_t NextMember;
  int Length;
  int UnitShift;
  int UnitIndex;
  int BlockUnits;
  int BlockId;
  int GridRow;
  int GridColumn;
  int ConnectionNumber;
  int FlexConnectionNumber;
  int ConnectionLevel;

  bool operator==(const Member&) const = default;
};

Member MemberOf(const Session& s) {
  return {s.Assignment,           s.NextMember,     s.Length,  s.UnitShift,  s.UnitIndex,
          s.BlockUnits,           s.BlockId,        s.GridRow, s.GridColumn, s.ConnectionNumber,
          s.FlexConnectionNumber, s.ConnectionLevel};
}

void PrintTo(const Member& m, std::ostream* out) {
  *out << "{line " << m.Assignment << ", next " << m.NextMember << ", length " << m.Length
       << ", shift " << m.UnitShift << ", unit " << m.UnitIndex << ", block " << m.BlockUnits
       << " units, block id " << m.BlockId << ", grid row " << m.GridRow << ", column "
       << m.GridColumn << ", connection " << m.ConnectionNumber << ", flexible "
       << m.FlexConnectionNumber << ", level " << m.ConnectionLevel << "}";
}

class StackSessionsTest : public OrganisingFixture {
 protected:
  void ExpectMembers(const std::vector<Member>& expected) {
    ASSERT_EQ(model.LastSession, static_cast<int>(expected.size()) - 1);
    for (std::size_t s = 0; s < expected.size(); ++s) {
      SCOPED_TRACE("session " + std::to_string(s));
      const Session& session = model.Sessions[s];
      EXPECT_EQ(MemberOf(session), expected[s]);
      EXPECT_EQ(session.StartCell, -1);
    }
  }

  // Stacks the given lines in this order, without priorities.
  int StackInOrder(const std::vector<int>& lines) {
    if (Assign() != 1) return 0;
    tables.PriorityList.clear();
    for (const int line : lines) tables.PriorityList.push_back({line, 0, 0.0f});
    return Stack();
  }
};

TEST_F(StackSessionsTest, OrganisesASmallSchoolRingByRing) {
  SetFieldText(model.Rooms[0].Department, "Norte");
  // A: own sessions only. B and C: ordinary connection 5, whose grid gets the rows
  // B "1 1 . ." and C "2(two units) . 1", so the columns 0-1 and 3 form two rings.
  const int a = AddTimedLine("4", {.Teacher = "T1", .Room = "R1", .Sessions = "211"});
  const int b = AddTimedLine(
      "4", {.Subject = "LEN", .Teacher = "T2", .Sessions = "112", .Connected = "11", .Number = 5});
  const int c = AddTimedLine("3", {.Subject = "ING",
                                   .Group = "1B",
                                   .Teacher = "T3",
                                   .Sessions = "21",
                                   .Connected = "2.1",
                                   .Number = 5});
  // D and E: two levels of flexible connection 9, laid side by side in its column 0.
  const int d = AddTimedLine(
      "1",
      {.Group = "1B", .Teacher = "T4", .Sessions = "1", .Connected = "1", .Flex = 9, .Level = 1});
  const int e = AddTimedLine("1", {.Subject = "LEN",
                                   .Group = "1B",
                                   .Teacher = "T5",
                                   .Sessions = "1",
                                   .Connected = "1",
                                   .Flex = 9,
                                   .Level = 2});
  const int free = AddTimedLine("", {});
  model.Assignments[free].Id = kNone;
  model.Assignments[a].Pupils = 25;
  model.Assignments[a].Kind = 'T';
  checks.UsableCells[e] = 30;
  model.Flags.SolutionPresent = 0;

  ClearSolution(model, 1);
  ASSERT_EQ(Number(), 1);
  // Fill 2 x hours / usable cells, plus connection members (twice when flexible), plus the
  // spread weight: A 0.27 + 40.6, B 0.27 + 2 + 40.6, C 0.2 + 2 + 40.4, D 0.07 + 4 + 20.2,
  // E 0.13 + 4 + 20.2; the free slot 0.
  EXPECT_EQ(PriorityOrder(), (std::vector<int>{free, d, e, a, c, b}));
  model.Teachers.Grids[0][5] = 77;    // a cell in use of a used teacher
  model.Teachers.Grids[0][200] = 77;  // past the 60 cells of the week
  model.Teachers.Grids[10][5] = 77;   // a slot past the count
  ASSERT_EQ(Stack(), 1);

  // D's turn stacks flexible connection 9; C's turn, before B's, stacks connection 5; the
  // entries of B and C that their connected sessions take are not stacked again.
  ExpectMembers({
      {d, 1, 2, 0, 0, 1, N, 0, 0, N, 9, 1},
      {e, 0, 2, 0, 0, 1, N, 1, 0, N, 9, 2},
      {a, 3, 2, 0, 0, 2, 0, 0, 0, N, N, N},  // A's 2 hours: a block of two units
      {a, 2, 2, 0, 1, 2, 0, 0, 1, N, N, N},
      {a, 4, 2, 0, 0, 1, N, 0, 2, N, N, N},  // its two lone hours
      {a, 5, 2, 0, 0, 1, N, 0, 3, N, N, N},
      {b, 9, 2, 0, 0, 1, N, 0, 0, 5, N, N},  // ring of columns 0 and 1
      {c, 6, 2, 0, 0, 2, 0, 1, 0, 5, N, N},
      {b, 7, 2, 1, 0, 1, N, 0, 1, 5, N, N},
      {c, 8, 2, 0, 1, 2, 0, 1, 1, 5, N, N},
      {kNone, 11, 0, 0, 0, 1, N, 0, 3, 5, N, N},  // ring of column 3: B has no cell there
      {c, 10, 2, 0, 0, 1, N, 1, 3, 5, N, N},
      {b, 13, 2, 0, 0, 2, 1, 0, 0, N, N, N},  // B's own 2 hours continue the block numbers
      {b, 12, 2, 0, 1, 2, 1, 0, 1, N, N, N},
  });

  const Session& first = model.Sessions[2];
  EXPECT_EQ(first.Subject, 0);
  EXPECT_EQ(first.Group, 0);
  EXPECT_EQ(first.Teacher, 0);
  EXPECT_EQ(first.Room, 0);
  EXPECT_EQ(first.ChosenTeacher, kNone);
  EXPECT_EQ(first.ChosenRoom, kNone);
  EXPECT_EQ(first.OverrideGroup, kNone);
  EXPECT_EQ(first.TeacherAssignmentLine, kNone);
  EXPECT_EQ(first.Pupils, 25);
  EXPECT_EQ(first.Kind, 'T');
  EXPECT_EQ(first.Building, 'N');
  EXPECT_EQ(model.Sessions[7].Group, 1);
  EXPECT_EQ(model.Sessions[10].Group, kNone);
  EXPECT_EQ(model.Sessions[14].Assignment, kNone);  // untouched past the last

  EXPECT_EQ(model.Flags.SolutionPresent, 1);
  EXPECT_TRUE(tables.PriorityList.empty());
  EXPECT_EQ(tables.RoomChoiceTable.size(), 400u);  // kept for the generation
  EXPECT_EQ(model.Teachers.Grids[0][5], kFreeCell);
  EXPECT_EQ(model.Teachers.Grids[0][200], 77);
  EXPECT_EQ(model.Teachers.Grids[10][5], 77);
  EXPECT_EQ(host.StatusTexts[0].back(), "");
  EXPECT_NE(std::find(host.StatusTexts[0].begin(), host.StatusTexts[0].end(),
                      "-Un momento... organizando 3"),
            host.StatusTexts[0].end());
  EXPECT_EQ(host.HourglassDepth, 0);
  EXPECT_TRUE(host.Messages.empty());
}

TEST_F(StackSessionsTest, AFlexibleConnectionStacksInPlaceOfTheOrdinaryOneWithin) {
  // Both lines also name ordinary connection 4, which has a grid of its own in slot order: only
  // grid 9, whose rows go by level, is stacked, or their sessions would be stacked twice.
  const int x = AddLine(
      {.Teacher = "T1", .Sessions = "1", .Connected = "1", .Number = 4, .Flex = 9, .Level = 2});
  const int y = AddLine({.Group = "1B",
                         .Teacher = "T2",
                         .Sessions = "1",
                         .Connected = "1",
                         .Number = 4,
                         .Flex = 9,
                         .Level = 1});
  ASSERT_EQ(StackInOrder({x, y}), 1);
  ExpectMembers({
      {y, 1, 2, 0, 0, 1, N, 0, 0, 4, 9, 1},
      {x, 0, 2, 0, 0, 1, N, 1, 0, 4, 9, 2},
  });
}

struct OwnCase {
  const char* Name;
  const char* Sessions;
  int HalfHourMode;
  std::vector<int32_t> NextMembers;
  std::vector<int> BlockIds;
  std::vector<int> UnitIndexes;
};

TEST_F(StackSessionsTest, EachEntryOfALineIsARingOfItsUnits) {
  const OwnCase cases[] = {
      {"hours", "211", 0, {1, 0, 2, 3}, {0, 0, N, N}, {0, 1, 0, 0}},
      {"half hours",
       "211",
       1,
       {3, 0, 1, 2, 5, 4, 7, 6},
       {0, 0, 0, 0, 1, 1, 2, 2},
       {0, 1, 2, 3, 0, 1, 0, 1}},
      {"three hours link 0 -> 2 -> 1 -> 0", "3", 0, {2, 0, 1}, {0, 0, 0}, {0, 1, 2}},
      {"half-hour units", "1½", 1, {2, 0, 1}, {0, 0, 0}, {0, 1, 2}},
      {"a half hour left over in whole-hour mode takes a unit of its own",
       "1½",
       0,
       {1, 0},
       {0, 0},
       {0, 1}},
  };
  for (const OwnCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetUp();
    model.Parameters.HalfHourMode = c.HalfHourMode;
    const int line = AddLine({.Sessions = c.Sessions});
    ASSERT_EQ(StackInOrder({line}), 1);
    ASSERT_EQ(model.LastSession + 1, static_cast<int>(c.NextMembers.size()));
    for (int s = 0; s <= model.LastSession; ++s) {
      SCOPED_TRACE("session " + std::to_string(s));
      EXPECT_EQ(model.Sessions[s].NextMember, c.NextMembers[s]);
      EXPECT_EQ(model.Sessions[s].BlockId, c.BlockIds[s]);
      EXPECT_EQ(model.Sessions[s].UnitIndex, c.UnitIndexes[s]);
      EXPECT_EQ(model.Sessions[s].Length, 2 - c.HalfHourMode);
      EXPECT_EQ(model.Sessions[s].GridColumn, s);
    }
  }
}

TEST_F(StackSessionsTest, NoLinesGiveAnEmptySolution) {
  ClearSolution(model, 1);
  ASSERT_EQ(StackInOrder({}), 1);
  EXPECT_EQ(model.LastSession, -1);
  EXPECT_EQ(model.Flags.SolutionPresent, 1);
}

TEST_F(StackSessionsTest, StopsAtTheSessionCapacity) {
  // 857 lines of 14 one-hour sessions make 11998 sessions; a last line of `last` more.
  struct Case {
    const char* Name;
    const char* Last;
    int Result;
  };
  for (const Case& c : {Case{"exactly full", "11", 1}, Case{"one too many", "111", 0}}) {
    SCOPED_TRACE(c.Name);
    SetUp();
    std::vector<int> lines;
    for (int i = 0; i < 857; ++i) lines.push_back(AddLine({.Sessions = "11111111111111"}));
    lines.push_back(AddLine({.Sessions = c.Last}));
    ClearSolution(model, 1);
    model.Flags.SolutionPresent = 1;  // left by the previous solution
    host = ScriptedHost();

    ASSERT_EQ(StackInOrder(lines), c.Result);
    EXPECT_TRUE(tables.PriorityList.empty());
    EXPECT_EQ(host.HourglassDepth, 0);
    EXPECT_EQ(host.StatusTexts[0].back(), "");
    if (c.Result == 1) {
      EXPECT_EQ(model.LastSession, kSessionCapacity - 1);
      EXPECT_EQ(model.Sessions[kSessionCapacity - 1].Assignment, lines.back());
      EXPECT_TRUE(host.Messages.empty());
      continue;
    }
    EXPECT_EQ(model.Flags.SolutionPresent, 0);
    EXPECT_EQ(model.LastSession, 0);
    for (const int s : {0, 5000, kSessionCapacity - 1}) {
      EXPECT_EQ(model.Sessions[s].Assignment, kNone);
      EXPECT_EQ(model.Sessions[s].BlockUnits, 1);
      EXPECT_EQ(model.Sessions[s].NextMember, 0);
    }
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text, "MEMORIA INSUFICIENTE EN APILA");
  }
}

}  // namespace
}  // namespace zuriplan
