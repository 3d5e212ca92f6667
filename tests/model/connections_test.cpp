/*
 * Checks the connection organiser run by the fixture's Assign. The run resolves each line's
 * subject, group, teacher and room, and fills the line's AssignmentExtra: its teacher-assignment
 * line, session count and lengths, connected pattern and weekly sessions. It also counts each
 * connection's members and reports through the host's status texts, hourglass and message boxes.
 * Further tests cover rerunning, freeing the extras, a run with no pending connections,
 * out-of-range numbers and levels, and the limit on members per number.
 */
#include "model/connections.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/assignment_extras.h"
#include "model/connection_grid.h"
#include "tests/model/connection_fixture.h"

namespace zuriplan {
namespace {

using testing::ConnectionFixture;

// Copies the whole fixed array into a vector, trailing zeros included, so one EXPECT_EQ compares
// and prints every entry.
std::vector<int> Lengths(const uint8_t (&lengths)[kMaxPatternEntries + 1]) {
  return {std::begin(lengths), std::end(lengths)};
}

class AssignConnectionsTest : public ConnectionFixture {};

TEST_F(AssignConnectionsTest, FillsTheExtrasOfASmallSchool) {
  // Teacher assignment 1 is the one for MAT in ESO 1; 0 is for another subject.
  for (const int slot : {0, 1}) {
    TeacherAssignment& record = model.TeacherAssignments[slot];
    record.Id = slot;
    record.Subject = slot == 0 ? 1 : 0;
    SetFieldText(record.Level, "ESO");
    SetFieldText(record.Course, "1");
  }
  model.TeacherAssignmentCount = 2;
  // Sessions "211" gives three sessions with lengths {4, 2, 2}: each digit appears as twice its
  // value.
  const int undetermined = AddLine({.Teacher = "*", .Room = "R2", .Sessions = "211"});
  const int noTeacherAssignment = AddLine({.Group = "1B", .Teacher = "*", .Sessions = "1"});
  const int connectedA = AddLine(
      {.Subject = "LEN", .Teacher = "T1", .Sessions = "1111", .Connected = "(11).", .Number = 5});
  const int connectedB = AddLine(
      {.Subject = "LEN", .Teacher = "T2", .Sessions = "1111", .Connected = "11", .Number = 5});
  const int plain = AddLine({.Teacher = "T1", .Sessions = "11"});
  const int longPattern =
      AddLine({.Subject = "ING", .Group = "1B", .Teacher = "T3", .Sessions = "1111111111111111"});
  model.Assignments[connectedA].Subject = 77;  // stale: the organiser resolves it again

  ASSERT_EQ(Assign(), 1);

  const Assignment& first = model.Assignments[undetermined];
  EXPECT_EQ(first.Subject, 0);
  EXPECT_EQ(first.Group, 0);
  // A "*" teacher resolves to kOpen, and room "R2" resolves to index 1.
  EXPECT_EQ(first.Teacher, kOpen);
  EXPECT_EQ(first.Room, 1);
  EXPECT_EQ(model.Assignments[connectedA].Subject, 1);

  const auto extra = [&](int line) -> const AssignmentExtra& {
    return *model.AssignmentExtraAt(line);
  };
  EXPECT_EQ(extra(undetermined).TeacherAssignmentLine, 1);
  EXPECT_EQ(extra(noTeacherAssignment).TeacherAssignmentLine, kNone);
  EXPECT_EQ(extra(plain).TeacherAssignmentLine, kNone);

  EXPECT_EQ(extra(undetermined).SessionCount, 3);
  EXPECT_EQ(Lengths(extra(undetermined).SessionLengths),
            (std::vector<int>{4, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // Brackets and the gap mark stay as characters, while each digit is doubled, so "(11)." becomes
  // '(', 2, 2, ')', '.'. ConnectedCount counts only the two sessions.
  EXPECT_EQ(Lengths(extra(connectedA).ConnectedLengths),
            (std::vector<int>{'(', 2, 2, ')', '.', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(extra(connectedA).ConnectedCount, 2);
  EXPECT_EQ(extra(longPattern).SessionCount, 14);
  EXPECT_EQ(extra(longPattern).SessionLengths[13], 2);
  EXPECT_EQ(extra(longPattern).SessionLengths[14], 0);

  // MAT for 1A: 3 + 2 sessions. LEN for 1A in connection 5: the two connected sessions are
  // taught together, so 2 + (4 - 2) + (4 - 2).
  EXPECT_EQ(extra(undetermined).WeeklySessions, 5);
  EXPECT_EQ(extra(plain).WeeklySessions, 5);
  EXPECT_EQ(extra(connectedA).WeeklySessions, 6);
  EXPECT_EQ(extra(connectedB).WeeklySessions, 6);
  EXPECT_EQ(extra(noTeacherAssignment).WeeklySessions, 1);

  // Both lines numbered 5 count as members; the count is a float.
  EXPECT_EQ(ConnectionMemberCount(model, 5), 2.0f);
  EXPECT_EQ(model.Connections[5].Flexible, 0);
  // A status text is shown during the run and then cleared, and the hourglass calls balance back
  // to depth 0.
  EXPECT_EQ(host.StatusTexts[0], (std::vector<std::string>{" - Trabajando . . .", ""}));
  EXPECT_EQ(host.HourglassDepth, 0);
  EXPECT_TRUE(host.Messages.empty());
}

TEST_F(AssignConnectionsTest, KeepsLineNumbersAndCanBeFreedAndRunAgain) {
  const int line = AddLine({.Teacher = "T1", .Sessions = "11"});
  ASSERT_EQ(Assign(), 1);
  // A line number set between runs is kept by the next run, while the session data is computed
  // again.
  model.AssignmentExtraAt(line)->LineNumber = 12;
  ASSERT_EQ(Assign(), 1);
  EXPECT_EQ(model.AssignmentExtraAt(line)->LineNumber, 12);
  EXPECT_EQ(model.AssignmentExtraAt(line)->SessionCount, 2);

  // After freeing, no extras exist until the next run builds them anew.
  FreeAssignmentExtras(model);
  EXPECT_EQ(model.AssignmentExtraAt(line), nullptr);
  ASSERT_EQ(Assign(), 1);
  ASSERT_NE(model.AssignmentExtraAt(line), nullptr);
  EXPECT_EQ(model.AssignmentExtraAt(line)->SessionCount, 2);
}

TEST_F(AssignConnectionsTest, DoesNothingWhileNoConnectionsArePending) {
  AddLine({.Teacher = "T1", .Sessions = "11", .Connected = "1", .Number = 5});
  // With the flag cleared, Assign still reports success but builds no extras, counts no members
  // and shows no status.
  model.Flags.ConnectionsPending = 0;
  EXPECT_EQ(Assign(), 1);
  EXPECT_EQ(model.AssignmentExtraAt(0), nullptr);
  EXPECT_EQ(ConnectionMemberCount(model, 5), 0.0f);
  EXPECT_TRUE(host.StatusTexts[0].empty());
}

TEST_F(AssignConnectionsTest, IgnoresConnectionNumbersAndLevelsOutOfRange) {
  // Numbers 1000, 0 and -4 and the flexible number -4 are all out of range, so no connection
  // counts these lines.
  const int tooHigh =
      AddLine({.Teacher = "T1", .Sessions = "11", .Connected = "1", .Number = 1000});
  AddLine({.Teacher = "T2", .Sessions = "11", .Connected = "1", .Number = 0});
  AddLine({.Teacher = "T3", .Sessions = "11", .Connected = "1", .Number = -4, .Flex = -4});
  AddLine({.Subject = "LEN",
           .Teacher = "T4",
           .Sessions = "1",
           .Connected = "1",
           .Flex = 6,
           .Level = 12});

  ASSERT_EQ(Assign(), 1);

  for (int k = 0; k < kConnectionCapacity; ++k) {
    if (k == 6) continue;
    ASSERT_EQ(ConnectionMemberCount(model, k), 0.0f) << "connection " << k;
    ASSERT_EQ(model.ConnectionCellAt(k, 0, 0), nullptr) << "connection " << k;
  }
  // The flexible connection has its member, but no level to lay it in.
  EXPECT_EQ(ConnectionMemberCount(model, 6), 1.0f);
  EXPECT_EQ(model.Connections[6].Flexible, 1);
  EXPECT_EQ(BuildConnectionGrid(model, 6, host, messages), 0);
  EXPECT_EQ(model.ConnectionCellAt(6, 0, 0), nullptr);
  // Unconnected MAT for 1A: 2 + 2 + 2 sessions.
  EXPECT_EQ(model.AssignmentExtraAt(tooHigh)->WeeklySessions, 6);
  EXPECT_TRUE(host.Messages.empty());
}

TEST_F(AssignConnectionsTest, StopsWhenOneNumberIsNamedAHundredTimes) {
  // Ninety-nine lines naming connection 7 are still accepted.
  for (int i = 0; i < 99; ++i) AddLine({.Teacher = "T1", .Sessions = "1", .Number = 7});
  ASSERT_EQ(Assign(), 1);
  EXPECT_EQ(ConnectionMemberCount(model, 7), 99.0f);

  AddLine({.Teacher = "T1", .Sessions = "1", .Number = 7});
  // The hundredth line makes the run fail with one stop message, and the hourglass still ends at
  // depth 0.
  EXPECT_EQ(Assign(), 0);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Demasiadas asignaturas conectadas (mas de 100) en conexión 7");
  EXPECT_EQ(host.Messages[0].Caption, MessageCaption::Attention);
  EXPECT_EQ(host.Messages[0].Icon, MessageIcon::Stop);
  EXPECT_EQ(model.AssignmentExtraAt(0)->SessionCount, 0);
  EXPECT_EQ(host.HourglassDepth, 0);
}

}  // namespace
}  // namespace zuriplan
