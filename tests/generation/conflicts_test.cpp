#include "generation/conflicts.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "generation/ring_evaluation.h"
#include "tests/generation/generation_fixture.h"

namespace zuriplan {
namespace {

using testing::GenerationFixture;

class ConflictsTest : public GenerationFixture {
 protected:
  void SetUp() override {
    GenerationFixture::SetUp();
    for (int line = 0; line < kUsedResources; ++line) Line(line, line, line, line);
  }

  // Clears the list first, so Entries and the count describe this search alone; the preference
  // level defaults to 1.
  int Find(int session, int cell, int preferenceLevel = 1) {
    conflicts.Clear();
    return FindConflicts(Run(), session, cell, conflicts, preferenceLevel);
  }

  // Filled by Find and by EvaluateRingAt; the tests read its first entries after each call.
  ConflictList conflicts;
};

TEST_F(ConflictsTest, ClashesAtTheCell) {
  // The session tested: line 0 with group 0, teacher 0 and room 0, at hour 2 of Monday (cell 4).
  // Each setup returns the ring it expects in the list, or -1.
  struct Case {
    const char* name;
    std::function<int()> setup;
    int expected;
  };
  const Case cases[] = {
      {"nothing there", [] { return -1; }, 0},
      {"the teacher's class", [&] { return Placed(1, 1, 0, 1, 4); }, 1},
      {"the group's class", [&] { return Placed(1, 0, 1, 1, 4); }, 1},
      {"the room's class", [&] { return Placed(1, 1, 1, 0, 4); }, 1},
      {"one ring in two ways", [&] { return Placed(1, 0, 0, 1, 4); }, 1},
      {"a fixed ring",
       [&] {
         // Once a clashing ring is fixed it cannot be displaced, so a code is returned instead of
         // a count.
         model.Sessions[Placed(1, 1, 0, 1, 4)].Flags = kFixedFlag;
         return -1;
       },
       kFixedOrMovedInWay},
      {"a ring moved in this search",
       [&] {
         model.Sessions[Placed(1, 1, 1, 0, 4)].Flags = kMovedFlag;
         return -1;
       },
       kFixedOrMovedInWay},
      {"the second unit of a block",
       [&] {
         // Two hours placed from cell 2 cover cells 2 to 5, so the block's second unit sits at
         // cell 4, yet the list holds the block's first member.
         const int block = Block(1, 1, 0, 1, 2);
         EXPECT_EQ(PlaceRing(model, block, 2), 0);
         return block;
       },
       1},
      {"an identical part of the line",
       [&] {
         Placed(0, 0, 0, 0, 4);
         return -1;
       },
       kIdenticalPart},
      {"the same subject earlier that day", [&] { return Placed(0, 0, 0, 0, 8); }, 1},
      {"the same subject on another day",
       [&] {
         // A day is 12 cells, so 12 + 4 is hour 2 of Tuesday, where the same line does not clash.
         Placed(0, 0, 0, 0, 12 + 4);
         return -1;
       },
       0},
      {"the same subject, fixed",
       [&] {
         model.Sessions[Placed(0, 0, 0, 0, 0)].Flags = kFixedFlag;
         return -1;
       },
       kFixedOrMovedInWay},
      {"a connection ring in the group by one member and the teacher by another",
       [&] {
         // Two lines taught at once: both members hold the ring's first place.
         const int first = AddSession(1, 1, 0, 1);
         AddSession(2, 0, 2, 2);
         Link(first, 2);
         EXPECT_EQ(PlaceRing(model, first, 4), 0);
         return first;
       },
       1},
      {"the teacher's day full (5 hours)",
       [&] {
         for (int cell : {0, 2, 6, 8, 10}) Placed(cell / 2 + 1, cell / 2 + 1, 0, 1, cell);
         return -1;
       },
       kTeacherDayFull},
      {"the teacher's day full but for the ring displaced",
       [&] {
         for (int cell : {0, 2, 4, 6, 8}) Placed(cell / 2 + 1, cell / 2 + 1, 0, 1, cell);
         // One of the five now sits at cell 4 itself, so displacing it frees the hour; that ring
         // is read back from the teacher's grid.
         return model.Teachers.Grids[0][4];
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resetting LastSession makes the next AddSession start again from index 0, so every case
    // tests the same session.
    ClearSolution(model, 1);
    model.LastSession = -1;
    const int s = AddSession(0, 0, 0, 0);
    const int expectedRing = c.setup();
    EXPECT_EQ(Find(s, 4), c.expected);
    if (expectedRing >= 0) {
      EXPECT_EQ(conflicts.Entries[0], expectedRing);
    }
  }
}

TEST_F(ConflictsTest, TheDaysEndAndTheCuts) {
  const int block = Block(0, 0, 0, 0, 2);  // two hours
  EXPECT_EQ(Find(block, 8), 0);
  // Two hours take 4 cells of a 12-cell day: from cell 8 they end exactly at the day's end, but
  // from cell 10 they run into Tuesday.
  EXPECT_EQ(Find(block, 10), kOutsideDay) << "the first unit is judged to the block's end";
  EXPECT_EQ(Find(block + 1, 10), kOutsideDay) << "the second unit falls on Tuesday";
  EXPECT_EQ(Find(block + 1, 8), 0);

  model.Parameters.Cuts[0] = 3;  // between hours 2 and 3
  EXPECT_EQ(Find(block, 4), kOutsideDay) << "hours 2 and 3";
  EXPECT_EQ(Find(block, 6), 0);
  model.Parameters.Cuts = {0, 3, 0, 0, 0, 0};  // not the first cuts: no cut counts
  EXPECT_EQ(Find(block, 4), 0);

  // A block longer than every band is not held to the cuts.
  model.Parameters.Cuts = {1, 4, 0, 0, 0, 0};  // bands of 1, 3 and 2 hours
  // Bands of 1, 3 and 2 hours: a 4-hour block fits none of them, so the cuts are ignored, while a
  // 3-hour block fits only the middle band, hours 1 to 3, which starts at cell 2.
  const int long4 = Block(1, 1, 1, 1, 4);
  EXPECT_EQ(Find(long4, 0), 0);
  const int long3 = Block(2, 2, 2, 2, 3);
  EXPECT_EQ(Find(long3, 0), kOutsideDay);
  EXPECT_EQ(Find(long3, 2), 0);
}

TEST_F(ConflictsTest, ABuildingChangeOnlyAtACut) {
  model.Parameters.Cuts[0] = 3;
  model.Assignments[0].Building = 'A';
  const int other = Placed(1, 1, 0, 1, 0);  // the teacher's hour 0, in building B
  model.Sessions[other].Building = 'B';
  const int s = AddSession(0, 0, 0, 0);
  // With the cut after hour 2, cells 0 and 4 share a band, so changing building between them makes
  // the other class a conflict.
  EXPECT_EQ(Find(s, 4), 1) << "the same band";
  EXPECT_EQ(conflicts.Entries[0], other);
  EXPECT_EQ(Find(s, 8), 0) << "after the cut";
  model.Sessions[other].Flags = kFixedFlag;
  EXPECT_EQ(Find(s, 4), kFixedOrMovedInWay);
  Run().Parameters.BuildingChangeAtCuts = 0;
  // With BuildingChangeAtCuts off the rule is not applied at all, even though the ring is fixed.
  EXPECT_EQ(Find(s, 4), 0);
  Run().Parameters.BuildingChangeAtCuts = 1;
  model.Sessions[other].Building = 'A';
  EXPECT_EQ(Find(s, 4), 0) << "the same building";
}

TEST_F(ConflictsTest, AddConflictListsEachRingOnce) {
  const int block = Block(1, 1, 1, 1, 2);
  // AddConflict stores a ring by its first member and returns 1 only when it adds an entry; an
  // already listed block, or any ring once kConflictCapacity entries are held, returns 0.
  EXPECT_EQ(AddConflict(model, conflicts, block + 1), 1);
  EXPECT_EQ(AddConflict(model, conflicts, block), 0);
  EXPECT_EQ(conflicts.Count(), 1);
  EXPECT_EQ(conflicts.Entries[0], block) << "the ring's first member";
  for (int i = 1; i < kConflictCapacity; ++i)
    EXPECT_EQ(AddConflict(model, conflicts, AddSession(2, 2, 2, 2)), 1);
  EXPECT_EQ(conflicts.Count(), kConflictCapacity);
  EXPECT_EQ(AddConflict(model, conflicts, AddSession(2, 2, 2, 2)), 0) << "the list is full";
}

TEST_F(ConflictsTest, RingsAlikeByLineAndLength) {
  const int one = AddSession(1, 1, 1, 1);
  const int pair = Block(1, 1, 1, 1, 2);
  const int other = AddSession(2, 2, 2, 2);
  const int mixed = AddSession(1, 1, 1, 1);
  AddSession(2, 2, 2, 2);
  Link(mixed, 2);
  // Alike is not symmetric: each member of the first ring needs a partner of the same line and
  // length in the second, and -1 is never alike.
  EXPECT_EQ(RingsAlike(model, one, pair), 1);
  EXPECT_EQ(RingsAlike(model, pair, one), 1);
  EXPECT_EQ(RingsAlike(model, one, mixed), 1);
  EXPECT_EQ(RingsAlike(model, mixed, one), 0) << "line 2 has no partner";
  EXPECT_EQ(RingsAlike(model, one, other), 0);
  EXPECT_EQ(RingsAlike(model, other, other), 1);
  EXPECT_EQ(RingsAlike(model, -1, one), 0);
  model.Sessions[pair].Length = 1;
  model.Sessions[pair + 1].Length = 1;
  EXPECT_EQ(RingsAlike(model, one, pair), 0) << "another length";
}

// A ring of five members, one per group and teacher 0..4, at hour 2 of Monday.
class RingEvaluationTest : public ConflictsTest {
 protected:
  int FiveMemberRing() {
    const int first = model.LastSession + 1;
    for (int i = 0; i < 5; ++i) AddSession(0, i, i, kNone);
    Link(first, 5);
    return first;
  }
};

TEST_F(RingEvaluationTest, NineRingsMayGoTenMayNot) {
  const int ring = FiveMemberRing();
  std::set<int> expected;
  for (int i = 0; i < 5; ++i) {
    // At cell 4 each member meets two clashing rings, one by group and one by teacher, ten in all,
    // one more than the evaluation allows.
    expected.insert(Placed(1, i, kNone, kNone, 4));
    expected.insert(Placed(2, kNone, i, kNone, 4));
  }
  EXPECT_EQ(EvaluateRingAt(Run(), ring, 4, ConditionLevels{}, conflicts), kImpossibleCell);
  RemoveRing(model, model.Teachers.Grids[4][4]);
  // The teacher-4 ring was placed last and so has the largest index; removing it leaves nine,
  // which the evaluation returns and lists.
  expected.erase(*expected.rbegin());
  EXPECT_EQ(EvaluateRingAt(Run(), ring, 4, ConditionLevels{}, conflicts), 9);
  EXPECT_EQ(std::set<int>(conflicts.Entries.begin(), conflicts.Entries.begin() + 9), expected);
  EXPECT_EQ(EvaluateRingAt(Run(), ring, 8, ConditionLevels{}, conflicts), 0);
  EXPECT_EQ(EvaluateRingAt(Run(), ring, -1, ConditionLevels{}, conflicts), kImpossibleCell);
}

TEST_F(RingEvaluationTest, ConditionsRefuseAndTheChosenRoomsGoBack) {
  SetFieldText(model.Assignments[0].RoomAbbrev, "R*");
  // The room pattern R* and kOpen let the evaluation choose a room; the 'z' mark at teacher 0's
  // cell 4 is refused at preference level 1, as the results show.
  const int s = AddSession(0, 0, 0, kOpen);
  model.Teachers[0].Availability[4] = 'z';
  ConditionLevels levels;
  levels.Preferences = 1;
  EXPECT_EQ(EvaluateRingAt(Run(), s, 8, levels, conflicts), 0);
  EXPECT_NE(model.Sessions[s].ChosenRoom, kNone);
  model.Sessions[s].ChosenRoom = kNone;
  EXPECT_EQ(EvaluateRingAt(Run(), s, 4, levels, conflicts), kImpossibleCell);
  // A refused evaluation puts the chosen room back to kNone unless AdvancedMode is on.
  EXPECT_EQ(model.Sessions[s].ChosenRoom, kNone);
  Run().Parameters.AdvancedMode = 1;  // advanced generation keeps what the evaluation chose
  EXPECT_EQ(EvaluateRingAt(Run(), s, 4, levels, conflicts), kImpossibleCell);
  EXPECT_NE(model.Sessions[s].ChosenRoom, kNone);

  // Alternation: the same subject of the group on the day before.
  Run().Parameters.AdvancedMode = 0;
  Extra(0).WeeklySessions = 2;
  Placed(0, 0, 1, 1, 0);
  levels = ConditionLevels{};
  levels.Alternation = 2;
  EXPECT_EQ(EvaluateRingAt(Run(), s, 12 + 4, levels, conflicts), kImpossibleCell);
  EXPECT_EQ(EvaluateRingAt(Run(), s, 24 + 4, levels, conflicts), 0);
}

class CountingPump : public EvaluationPump {
 public:
  // Records how many times the pump was called and the memory counter it last received.
  void ShowMemoryAndPump(int32_t memoryCounter) override {
    ++Calls;
    LastCounter = memoryCounter;
  }
  int Calls = 0;
  int32_t LastCounter = 0;
};

// The intervals "never again" and "always" keep the test apart from the clock's readings, which
// count from the machine's start.
TEST_F(RingEvaluationTest, EveryEvaluationIsCountedAndPumpedAtMostSoOften) {
  CountingPump pump;
  Run().Pump = &pump;
  // The maximum interval means no later pump is ever due; the zero interval below makes every
  // evaluation pump.
  Run().PumpInterval = std::chrono::steady_clock::duration::max();
  Run().Status.MemoryCounter = 7;
  const int s = AddSession(0, 0, 0, 0);
  // Six evaluations, at hours 0 to 5 of Monday, each counted in Evaluations whether or not it
  // pumps.
  for (int cell = 0; cell < 12; cell += 2) EvaluateRingAt(Run(), s, cell, {}, conflicts);
  EXPECT_EQ(Run().Evaluations, 6);
  EXPECT_EQ(pump.Calls, 1) << "the first evaluation of a run pumps, later ones wait";
  EXPECT_EQ(pump.LastCounter, 7);
  Run().PumpInterval = {};
  EvaluateRingAt(Run(), s, 0, {}, conflicts);
  EvaluateRingAt(Run(), s, 2, {}, conflicts);
  EXPECT_EQ(pump.Calls, 3);
}

}  // namespace
}  // namespace zuriplan
