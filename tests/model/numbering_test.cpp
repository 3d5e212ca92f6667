/*
 * Runs NumberAssignments through the organising fixture and its scripted data checks, then reads
 * the priority list, the tables handed to the checks, the host's texts and the hourglass depth.
 * The expected values show that a line's priority adds four parts: a filling term, the session
 * spread weight, its group, teacher and room load ratios, and its connection member count. The
 * list is sorted smallest first. SessionSpreadWeight is checked on its own, after Assign() has
 * built the sessions.
 */
#include "model/numbering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/group_ponderation.h"
#include "model/session_spread.h"
#include "tests/model/organising_fixture.h"

namespace zuriplan {
namespace {

using testing::LineSpec;
using testing::OrganisingFixture;

// The status texts of the two numbering stages; when the checks refuse, the first stage shows and
// the second never does.
const std::string kStage1 = "-Un momento... organizando 1";
const std::string kStage2 = "-Un momento... organizando 2";

class NumberAssignmentsTest : public OrganisingFixture {};

// UsableCells is what the scripted checks report for the line; Priority is the expected sum.
struct PriorityCase {
  const char* Name;
  const char* Hours;
  LineSpec Line;
  int32_t UsableCells;
  float Priority;
};

// The filling term is half-hours over usable cells, times 2 below half, 10 from half on and 20
// once full. So 8/60 gives 0.267, 8/12 gives 6.67 and 8/8 gives 20. Two cells over zero usable
// cells, counted as one, give 2 x 20 = 40. The spread term of "22" is 2/5 + 2 x 5 x 4 = 40.4,
// because a two-hour session spans 4 cells.
TEST_F(NumberAssignmentsTest, PriorityOfALineAddsUpItsTerms) {
  // One line of a 5-day week each, of group 1A unless said. Its spread weight: sessions / 5 +
  // 2 x 5 x its longest session. Ratios from the checks: 1A 0.5, teacher T1 0.25, room R1 0.125.
  const PriorityCase cases[] = {
      // 8 half-hours of 60 usable cells: 2 x 8/60; spread 2/5 + 40.
      {"filling below half", "4", {.Sessions = "22"}, 60, 0.26667f + 40.4f + 0.5f},
      {"filling from half on", "4", {.Sessions = "22"}, 12, 10 * 8 / 12.0f + 40.4f + 0.5f},
      {"filling it all", "4", {.Sessions = "22"}, 8, 20 + 40.4f + 0.5f},
      {"no usable cell counts as one", "1", {.Sessions = "1"}, 0, 40 + 20.2f + 0.5f},
      {"load ratios of the line's resources",
       "1",
       {.Teacher = "T1", .Room = "R1", .Sessions = "1"},
       60,
       0.06667f + 20.2f + 0.5f + 0.25f + 0.125f},
      {"undetermined teacher and open room weigh a half each",
       "1",
       {.Teacher = "*", .Room = "R*", .Sessions = "1"},
       60,
       0.06667f + 20.2f + 0.5f + 0.5f + 0.5f},
      {"a line without group has no group term",
       "1",
       {.Group = "", .Sessions = "1"},
       60,
       0.06667f + 20.2f},
      {"ordinary connection adds its members",
       "1",
       {.Sessions = "1", .Connected = "1", .Number = 5},
       60,
       0.06667f + 20.2f + 0.5f + 1},
      {"flexible connection adds them twice",
       "1",
       {.Sessions = "1", .Connected = "1", .Flex = 7, .Level = 1},
       60,
       0.06667f + 20.2f + 0.5f + 2},
      {"a number past 999 is no connection",
       "1",
       {.Sessions = "1", .Connected = "1", .Number = 1000},
       60,
       0.06667f + 20.2f + 0.5f},
  };
  for (const PriorityCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // SetUp runs again, so each case starts from a newly set up model holding one line.
    SetUp();
    // Ratios are keyed by resource slot, and slot 0 is the 1A, T1 and R1 that the line uses.
    checks.GroupRatios = {{0, 0.5f}};
    checks.TeacherRatios = {{0, 0.25f}};
    checks.RoomRatios = {{0, 0.125f}};
    const int line = AddTimedLine(c.Hours, c.Line);
    // This is keyed by the line's slot; the checks copy it into that line's priority entry.
    checks.UsableCells[line] = c.UsableCells;
    ASSERT_EQ(Number(), 1);
    ASSERT_EQ(tables.PriorityList.size(), 1u);
    EXPECT_EQ(tables.PriorityList[0].Line, line);
    EXPECT_EQ(tables.PriorityList[0].UsableCells, c.UsableCells);
    EXPECT_NEAR(tables.PriorityList[0].Priority, c.Priority, 1e-3);
  }
}

// The tight line fills 2 of 4 cells, exactly half, so its filling term is 10 x 0.5 = 5. That puts
// it above the easy line's 0.067 + 20.2 and below the hard line's 40.4-based sum.
TEST_F(NumberAssignmentsTest, OrdersTheLinesSmallestPriorityFirst) {
  const int hard = AddTimedLine("4", {.Teacher = "T1", .Sessions = "22"});
  const int free = AddTimedLine("", {});
  // With its Id set to kNone and no hours, the line still gets an entry, with priority 0.
  model.Assignments[free].Id = kNone;
  const int easy = AddTimedLine("1", {.Teacher = "T2", .Sessions = "1"});
  const int tight = AddTimedLine("1", {.Teacher = "T3", .Sessions = "1"});
  checks.UsableCells[tight] = 4;  // 2 of 4 cells: 10 x 0.5 against 2 x 2/60
  ASSERT_EQ(Number(), 1);

  EXPECT_EQ(PriorityOrder(), (std::vector<int>{free, easy, tight, hard}));
  EXPECT_EQ(tables.PriorityList[0].Priority, 0.0f);
  EXPECT_NEAR(tables.PriorityList[2].Priority, 5 + 20.2f, 1e-3);
}

// Whatever the tables held before, the checks must receive 400 zeroed entries in each. After the
// checks succeed, the loads and ponderation they filled must stay in the caller's tables.
TEST_F(NumberAssignmentsTest, HandsTheChecksFreshZeroedTablesAndKeepsWhatTheyFill) {
  tables.RoomChoiceTable.assign(3, RoomChoice{7, 7, 7});  // left by the previous organisation
  tables.GroupLoads.assign(3, 9);
  model.TeacherAssignments[4].UseCounts[2] = 3;
  model.SubjectNames[0].Weight = 3;
  const int line = AddTimedLine("4", {.Teacher = "T1", .Sessions = "22"});
  ASSERT_EQ(Number(), 1);

  const OrganisingTables& handed = checks.Handed;
  ASSERT_EQ(handed.RoomChoiceTable.size(), 400u);
  EXPECT_EQ(handed.RoomChoiceTable[0].Teacher, 0);
  EXPECT_EQ(handed.RoomChoiceTable[0].Load, 0);
  EXPECT_EQ(handed.RingTeacherPupils, std::vector<int32_t>(400, 0));
  EXPECT_EQ(handed.TeacherLoads, std::vector<int32_t>(400, 0));
  EXPECT_EQ(handed.GroupLoads, std::vector<int32_t>(400, 0));
  EXPECT_EQ(handed.RoomLoads, std::vector<int32_t>(400, 0));
  EXPECT_EQ(handed.GroupPonderationTable, std::vector<uint8_t>(400, 0));
  ASSERT_EQ(handed.PriorityList.size(), 1u);
  EXPECT_EQ(handed.PriorityList[0].Line, line);
  EXPECT_EQ(model.TeacherAssignments[4].UseCounts[2], 0);

  // What the checks filled stays for the generation; group 1A weighs 3 x 8 / its load 8, plus 1.
  EXPECT_EQ(tables.GroupLoads[0], 8);
  EXPECT_EQ(tables.TeacherLoads[0], 8);
  EXPECT_EQ(tables.GroupPonderationTable[0], 4);
  // Group 1 has no line; its entry must equal what GroupPonderation computes directly.
  EXPECT_EQ(tables.GroupPonderationTable[1], GroupPonderation(model, 1, 0));
  // The empty last text and zero depth show that numbering cleared its status and closed every
  // hourglass it opened.
  EXPECT_EQ(host.StatusTexts[0].back(), "");
  EXPECT_EQ(host.HourglassDepth, 0);
}

// With Result 0, the checks record the tables and return 0 at once. Numbering must then return 0
// and empty every table.
TEST_F(NumberAssignmentsTest, RefusedChecksReleaseTheTables) {
  AddTimedLine("1", {.Sessions = "1"});
  tables.RoomChoiceTable.assign(3, RoomChoice{});
  checks.Result = 0;
  EXPECT_EQ(Number(), 0);

  EXPECT_EQ(checks.Calls, 1);
  EXPECT_TRUE(tables.RoomChoiceTable.empty());
  EXPECT_TRUE(tables.TeacherLoads.empty());
  EXPECT_TRUE(tables.GroupPonderationTable.empty());
  EXPECT_TRUE(tables.PriorityList.empty());
  EXPECT_EQ(host.HourglassDepth, 0);
  EXPECT_EQ(host.StatusTexts[0].back(), "");
  EXPECT_NE(std::find(host.StatusTexts[0].begin(), host.StatusTexts[0].end(), kStage1),
            host.StatusTexts[0].end());
  EXPECT_EQ(std::find(host.StatusTexts[0].begin(), host.StatusTexts[0].end(), kStage2),
            host.StatusTexts[0].end());
}

// Connection number 4 gets a hundred lines, so the connection step fails with one message. The
// checks are never called.
TEST_F(NumberAssignmentsTest, FailedConnectionsStopBeforeTheChecks) {
  for (int i = 0; i < 100; ++i) AddTimedLine("1", {.Sessions = "1", .Connected = "1", .Number = 4});
  EXPECT_EQ(Number(), 0);
  EXPECT_EQ(checks.Calls, 0);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Demasiadas asignaturas conectadas (mas de 100) en conexión 4");
  EXPECT_EQ(host.HourglassDepth, 0);
}

struct SpreadCase {
  const char* Name;
  const char* Sessions;
  const char* Connected;
  int Days;
  float Weight;
};

// The weight is sessions / days + 2 x days x the longest session in cells, times 10 for a half
// hour and more for a block. For example, "1111" over 5 days gives 0.8 + 20, and "22" in "(22)"
// gives (0.4 + 40) x 50.
TEST_F(NumberAssignmentsTest, SessionSpreadWeight) {
  const SpreadCase cases[] = {
      {"sessions per day and the longest", "1111", "", 5, 4 / 5.0f + 2 * 5 * 2},
      {"days of the week", "2", "", 4, 1 / 4.0f + 2 * 4 * 4},
      {"only the first seven give the longest", "11111113", "", 5, 8 / 5.0f + 2 * 5 * 2},
      {"a half hour multiplies by 10", "2½1", "", 5, (2 / 5.0f + 2 * 5 * 5) * 10},
      {"a block multiplies by 10 per entry from its \"(\" to its \")\"", "22", "(22)", 5,
       (2 / 5.0f + 2 * 5 * 4) * 10 * 5},
      {"counting starts at the \"(\"", "111", "1(11)", 5, (3 / 5.0f + 20) * 10 * 5},
      {"connected sessions without block", "11", "11", 5, 2 / 5.0f + 20},
  };
  for (const SpreadCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetUp();
    model.Parameters.DaysPerWeek = c.Days;
    // Number 3 makes the line a connection member; Assign() must return 1 so that its sessions
    // exist.
    const int line = AddLine({.Sessions = c.Sessions, .Connected = c.Connected, .Number = 3});
    ASSERT_EQ(Assign(), 1);
    EXPECT_NEAR(SessionSpreadWeight(model, line), c.Weight, 1e-3);
  }
  EXPECT_EQ(SessionSpreadWeight(model, 5999), 0.0f);  // a slot with no sessions
}

}  // namespace
}  // namespace zuriplan
