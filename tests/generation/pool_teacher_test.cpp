/*
 * Tests how the conflict finder picks a teacher for a session whose line leaves the teacher open.
 * It walks the session's teacher-assignment row in order and skips teachers whose groups are used
 * up or who are busy in the cells. It records the pick in ChosenTeacher and adds one to that
 * teacher's use count. The fixture builds the row once; each test adds pool sessions and calls
 * Find, which clears the conflict list before every search. Incidents are checked through the
 * run's IncidentWritten flag and its pending list.
 */
#include "generation/pool_teacher.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "generation/conflicts.h"
#include "tests/generation/generation_fixture.h"

namespace zuriplan {
namespace {

using testing::GenerationFixture;

// Line 0 of group 0 has an undetermined teacher; teacher-assignment row 0 offers teachers 1, 2
// and 3 for 1, 2 and 2 groups, and teacher 1's group is already given.
class PoolTeacherTest : public GenerationFixture {
 protected:
  void SetUp() override {
    GenerationFixture::SetUp();
    for (int line = 1; line < kUsedResources; ++line) Line(line, line, line, line);
    Line(0, 0, kOpen, 0);
    TeacherAssignment& row = model.TeacherAssignments[0];
    row.Id = 0;
    row.Teachers[0] = 1;
    row.Teachers[1] = 2;
    row.Teachers[2] = 3;
    row.GroupCounts[0] = 1;
    row.GroupCounts[1] = 2;
    row.GroupCounts[2] = 2;
    // Teacher 1 is offered for one group and that group is already used, so a search must pass
    // over teacher 1.
    row.UseCounts[0] = 1;
    model.TeacherAssignmentCount = 1;
    s = PoolSession(0);
  }

  int PoolSession(int line) {
    const int session = AddSession(line, 0, kOpen, 0);
    model.Sessions[session].TeacherAssignmentLine = 0;
    return session;
  }

  int Find(int session) {
    conflicts.Clear();
    // The cases below put their blocking sessions at cell 4, the cell searched here; clearing
    // first keeps each call's entries apart from the last call's.
    return FindConflicts(Run(), session, 4, conflicts, 1);
  }

  std::array<uint8_t, 3> UseCounts() const {
    const uint8_t* counts = model.TeacherAssignments[0].UseCounts;
    return {counts[0], counts[1], counts[2]};
  }

  ConflictList conflicts;
  int s = -1;
};

TEST_F(PoolTeacherTest, TheFirstTeacherWithGroupsLeftWhoIsFree) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    int code;
    int32_t teacher;
    std::array<uint8_t, 3> useCounts;
  };
  // Worked: teacher 1 is used up (1 of 1), so the first case picks teacher 2 and its count goes
  // from 0 to 1. A session or a kFreedCell mark in teacher 2's grid moves the pick to teacher 3.
  // With both busy the code is kNoPoolTeacher and no count changes. Without a row the search
  // succeeds with no teacher chosen.
  const Case cases[] = {
      {"the first with groups left", [] {}, 0, 2, {1, 1, 0}},
      {"a teacher busy in the cells", [&] { Placed(2, 2, 2, 2, 4); }, 0, 3, {1, 0, 1}},
      {"a cell freed by a removal",
       [&] { model.Teachers.Grids[2][5] = kFreedCell; },
       0,
       3,
       {1, 0, 1}},
      {"no teacher left",
       [&] {
         Placed(2, 2, 2, 2, 4);
         Placed(3, 3, 3, 3, 4);
       },
       kNoPoolTeacher,
       kNone,
       {1, 0, 0}},
      {"no teacher-assignment row",
       [&] { model.Sessions[s].TeacherAssignmentLine = kNone; },
       0,
       kNone,
       {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty solution and session list, with teacher 1's count restored,
    // so a count raised by the previous case does not carry over.
    ClearSolution(model, 1);
    model.LastSession = -1;
    model.TeacherAssignments[0].UseCounts[0] = 1;
    s = PoolSession(0);
    c.setup();
    EXPECT_EQ(Find(s), c.code);
    EXPECT_EQ(model.Sessions[s].ChosenTeacher, c.teacher);
    EXPECT_EQ(UseCounts(), c.useCounts);
  }
}

TEST_F(PoolTeacherTest, TheTeacherTheLineHasChosenStaysAndWhatIsInItsWayGoes) {
  model.Sessions[PoolSession(0)].ChosenTeacher = 4;
  EXPECT_EQ(Find(s), 0);
  EXPECT_EQ(model.Sessions[s].ChosenTeacher, 4);
  EXPECT_EQ(UseCounts(), (std::array<uint8_t, 3>{1, 0, 0}));

  model.Sessions[s].ChosenTeacher = kNone;
  const int inTheWay = Placed(4, 4, 4, 4, 4);
  EXPECT_EQ(Find(s), 1);
  EXPECT_EQ(conflicts.Entries[0], inTheWay);
  // The previous search left a teacher chosen; clearing it makes the next search pick again.
  model.Sessions[s].ChosenTeacher = kNone;
  // A fixed session cannot be displaced, so the search returns kFixedOrMovedInWay rather than a
  // conflict list.
  model.Sessions[inTheWay].Flags = kFixedFlag;
  EXPECT_EQ(Find(s), kFixedOrMovedInWay);
}

TEST_F(PoolTeacherTest, OneIncidentPerRingPlacementAndPerLine) {
  Line(1, 1, kOpen, 1);
  const int second = PoolSession(1);
  EXPECT_EQ(Find(s), 0);
  // The first pick in a ring placement writes an incident and sets IncidentWritten, so the second
  // session's pick adds none.
  EXPECT_EQ(Run().IncidentWritten, 1);
  EXPECT_EQ(Find(second), 0);
  ASSERT_EQ(Run().Incidents.Pending().size(), 1u) << "one per ring placement";
  EXPECT_EQ(Run().Incidents.Pending()[0].Line, 0);
  EXPECT_EQ(Run().Incidents.Pending()[0].Session.View(), "S0   G0        R0   1.0        ")
      << "no teacher yet";

  Run().IncidentWritten = 0;  // the next ring placement
  model.Sessions[s].ChosenTeacher = kNone;
  EXPECT_EQ(Find(s), 0);
  EXPECT_EQ(Run().Incidents.Pending().size(), 1u) << "one per line";
  model.Sessions[second].ChosenTeacher = kNone;
  Run().IncidentWritten = 0;
  EXPECT_EQ(Find(second), 0);
  EXPECT_EQ(Run().Incidents.Pending().size(), 2u);
}

}  // namespace
}  // namespace zuriplan
