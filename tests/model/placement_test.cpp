/*
 * Checks how PlaceRing writes a ring of sessions into the group, teacher and room grids of the
 * fixture's week, and how RemoveRing takes it out. A placement puts each real member at the ring
 * cell plus one step per unit index and shift, writing its index up to the day's end. A clash on
 * the first member refuses the whole ring; clashes on later members are counted. A removal sets
 * group cells to kFreeCell and teacher and room cells to kFreedCell, then returns the start cell
 * of the first placed member met from the given one.
 */
#include "model/placement.h"

#include <gtest/gtest.h>

#include <string>

#include "placement_fixture.h"

namespace zuriplan {
namespace {

using testing::PlacementFixture;

// A week of 5 days of 6 hours: 12 cells a day, cells 0..59 in use, a unit covers 2 cells.
using PlaceRingTest = PlacementFixture;

// With a step of 2, unit 0 covers cells 2 and 3 and unit 1 covers cells 4 and 5.
TEST_F(PlaceRingTest, TwoUnitRingTakesItsCellsAndRemovalFreesThem) {
  const int ring = AddBlock(/*line*/ 0, /*group*/ 1, /*teacher*/ 2, /*room*/ 3, /*units*/ 2);

  // Asked through its second unit, the ring is still laid from its first.
  EXPECT_EQ(PlaceRing(model, ring + 1, 2), 0);
  EXPECT_EQ(model.Sessions[ring].StartCell, 2);
  EXPECT_EQ(model.Sessions[ring + 1].StartCell, 4);
  for (int cell = 2; cell < 6; ++cell) {
    SCOPED_TRACE(cell);
    const int unit = ring + (cell < 4 ? 0 : 1);
    EXPECT_EQ(GroupCell(1, cell), unit);
    EXPECT_EQ(TeacherCell(2, cell), unit);
    EXPECT_EQ(RoomCell(3, cell), unit);
  }
  EXPECT_EQ(GroupCell(1, 1), kFreeCell);
  EXPECT_EQ(GroupCell(1, 6), kFreeCell);
  EXPECT_EQ(model.Flags.SolutionModified, 1);

  // The flag is cleared so that the check after removal shows that RemoveRing itself sets it.
  model.Flags.SolutionModified = 0;
  // The walk starts at the second unit, so its start cell is the one returned.
  EXPECT_EQ(RemoveRing(model, ring + 1), 4);
  for (int cell = 2; cell < 6; ++cell) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(GroupCell(1, cell), kFreeCell);
    // Teacher and room cells keep kFreedCell, while group cells return to kFreeCell.
    EXPECT_EQ(TeacherCell(2, cell), kFreedCell);
    EXPECT_EQ(RoomCell(3, cell), kFreedCell);
  }
  EXPECT_EQ(model.Sessions[ring].StartCell, kFreeCell);
  EXPECT_EQ(model.Sessions[ring + 1].StartCell, kFreeCell);
  EXPECT_EQ(model.Flags.SolutionModified, 1);
}

// What cell 3 of resource 1 holds before placement: the freed mark, another session, or the ring's
// own second unit.
enum class Holder { FreedByRemoval, OtherSession, OwnRing };

struct CellRule {
  const char* name;
  ResourceKind kind;
  Holder holder;
  bool placed;
};

class CellRuleTest : public PlacementFixture, public ::testing::WithParamInterface<CellRule> {};

// The first unit, at cell 2, covers cells 2 and 3, so only the first member meets the preset cell.
TEST_P(CellRuleTest, DecidesWhetherTheFirstMemberMayTakeTheCell) {
  const CellRule& rule = GetParam();
  const int ring = AddBlock(0, 1, 1, 1, 2);
  const int other = AddSession(5, 4, 4, 4);
  const int32_t held = rule.holder == Holder::FreedByRemoval ? kFreedCell
                       : rule.holder == Holder::OtherSession ? other
                                                             : ring + 1;
  Grid(rule.kind, 1)[3] = held;
  const auto before = Snapshot();

  PlaceRing(model, ring, 2);

  // When placed, the first unit overwrites the preset cell; when refused, nothing at all is
  // written.
  if (rule.placed) {
    EXPECT_EQ(model.Sessions[ring].StartCell, 2);
    EXPECT_EQ(Grid(rule.kind, 1)[3], ring);
  } else {
    EXPECT_EQ(model.Sessions[ring].StartCell, kFreeCell);
    EXPECT_EQ(model.Sessions[ring + 1].StartCell, kFreeCell);
    EXPECT_EQ(Snapshot(), before);  // nor is cell 2, which comes before the clash
  }
}

// A freed mark blocks a group but not a teacher or room. Another session blocks every kind, and a
// cell held by the ring itself never blocks.
INSTANTIATE_TEST_SUITE_P(
    Rules, CellRuleTest,
    ::testing::Values(
        CellRule{"TeacherFreedByRemoval", ResourceKind::Teacher, Holder::FreedByRemoval, true},
        CellRule{"RoomFreedByRemoval", ResourceKind::Room, Holder::FreedByRemoval, true},
        CellRule{"GroupHoldingMinusTwo", ResourceKind::Group, Holder::FreedByRemoval, false},
        CellRule{"GroupTaken", ResourceKind::Group, Holder::OtherSession, false},
        CellRule{"TeacherTaken", ResourceKind::Teacher, Holder::OtherSession, false},
        CellRule{"RoomTaken", ResourceKind::Room, Holder::OtherSession, false},
        CellRule{"GroupHoldingOwnRing", ResourceKind::Group, Holder::OwnRing, true},
        CellRule{"TeacherHoldingOwnRing", ResourceKind::Teacher, Holder::OwnRing, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Cells in use run from 0 to 59, and the indexes tried are negative, past the last session or at
// capacity. Every call returns 0 or kFreeCell and leaves SolutionModified at 0.
TEST_F(PlaceRingTest, OutOfRangeArgumentsChangeNothing) {
  const int ring = AddBlock(0, 1, 1, 1, 2);
  const auto before = Snapshot();
  for (int cell : {-1, 60, 279, 280, 1 << 20}) {
    SCOPED_TRACE(cell);
    int clashes = 0;
    EXPECT_EQ(PlaceRing(model, ring, cell), 0);
    EXPECT_EQ(PlaceSession(model, ring, cell, true, clashes), 0);
    EXPECT_EQ(model.Sessions[ring].StartCell, kFreeCell);
    EXPECT_EQ(model.Sessions[ring + 1].StartCell, kFreeCell);
  }
  for (int index : {-1, ring + 2, kSessionCapacity}) {
    SCOPED_TRACE(index);
    int clashes = 0;
    EXPECT_EQ(PlaceSession(model, index, 2, true, clashes), 0);
    EXPECT_EQ(PlaceRing(model, index, 2), 0);
    EXPECT_EQ(RemoveRing(model, index), kFreeCell);
  }
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(model.Flags.SolutionModified, 0);
}

// With 12 cells a day, the second unit starts at 12, on day 1. Its start cell is recorded, but it
// writes no cell there.
TEST_F(PlaceRingTest, UnitRunningPastTheEndOfTheDayIsCut) {
  const int ring = AddBlock(0, 1, 1, 1, 2);

  EXPECT_EQ(PlaceRing(model, ring, 10), 0);  // first cell of the last hour of day 0

  EXPECT_EQ(model.Sessions[ring].StartCell, 10);
  EXPECT_EQ(model.Sessions[ring + 1].StartCell, 12);
  EXPECT_EQ(GroupCell(1, 10), ring);
  EXPECT_EQ(TeacherCell(1, 11), ring);
  for (int cell : {12, 13}) {
    EXPECT_EQ(GroupCell(1, cell), kFreeCell);
    EXPECT_EQ(TeacherCell(1, cell), kFreeCell);
    EXPECT_EQ(RoomCell(1, cell), kFreeCell);
  }
  EXPECT_EQ(RemoveRing(model, ring), 10);
  EXPECT_EQ(GroupCell(1, 10), kFreeCell);
}

// A unit index of -1 puts the start cell one step before the ring cell: 12 - 2 = 10. Cells 10 and
// 11 lie before the ring's day, so nothing is written.
TEST_F(PlaceRingTest, NegativeUnitIndexFromAFileWritesNothingOnThePreviousDay) {
  const int session = AddSession(0, 1, 1, 1, /*unitIndex*/ -1);
  const auto before = Snapshot();

  EXPECT_EQ(PlaceRing(model, session, 12), 0);  // first cell of day 1

  EXPECT_EQ(model.Sessions[session].StartCell, 10);
  EXPECT_EQ(Snapshot(), before);
}

// The ring's first unit fits, so the ring is placed and the second unit's two teacher clashes are
// returned. The clashing cells keep `other`, and removing the ring leaves them to it.
TEST_F(PlaceRingTest, LaterMemberClashLeavesTheOtherSessionAndIsCounted) {
  const int ring = AddBlock(0, 1, 1, 1, 2);
  const int other = AddSession(5, 4, /*teacher*/ 1, 4);
  PlaceRing(model, other, 4);

  EXPECT_EQ(PlaceRing(model, ring, 2), 2);  // the second unit meets `other` in two teacher cells

  EXPECT_EQ(model.Sessions[ring].StartCell, 2);
  EXPECT_EQ(model.Sessions[ring + 1].StartCell, 4);
  EXPECT_EQ(TeacherCell(1, 3), ring);
  EXPECT_EQ(TeacherCell(1, 4), other);
  EXPECT_EQ(TeacherCell(1, 5), other);
  EXPECT_EQ(GroupCell(1, 4), ring + 1);
  EXPECT_EQ(RoomCell(1, 5), ring + 1);

  RemoveRing(model, ring);
  EXPECT_EQ(TeacherCell(1, 4), other);
  EXPECT_EQ(GroupCell(1, 4), kFreeCell);
  EXPECT_EQ(model.Sessions[other].StartCell, 4);
}

// Members without a shift start at 6 and the member shifted one step starts at 8. The member with
// Assignment kNone is skipped, so group 3's cell 7 stays free.
TEST_F(PlaceRingTest, ConnectionRingPlacesEveryRealMemberAtItsShift) {
  const int first = AddSession(0, 1, 1, 1);
  AddSession(1, 2, 2, 2);
  const int empty = AddSession(0, 3, 3, 3);
  model.Sessions[empty].Assignment = kNone;  // holds a place in the ring, never placed
  const int shifted = AddSession(2, 3, 3, 3);
  model.Sessions[shifted].UnitShift = 1;
  Link(first, 4);

  EXPECT_EQ(PlaceRing(model, first + 1, 6), 0);

  EXPECT_EQ(model.Sessions[first].StartCell, 6);
  EXPECT_EQ(model.Sessions[first + 1].StartCell, 6);
  EXPECT_EQ(model.Sessions[empty].StartCell, kFreeCell);
  EXPECT_EQ(model.Sessions[shifted].StartCell, 8);
  EXPECT_EQ(GroupCell(2, 7), first + 1);
  EXPECT_EQ(GroupCell(3, 7), kFreeCell);
  EXPECT_EQ(GroupCell(3, 8), shifted);

  EXPECT_EQ(RemoveRing(model, empty), 8);  // the first placed member after the empty one
  EXPECT_EQ(GroupCell(1, 6), kFreeCell);
  EXPECT_EQ(GroupCell(3, 8), kFreeCell);
}

// An unplaced ring returns kFreeCell, yet the flag is still set.
TEST_F(PlaceRingTest, RemovingAnUnplacedRingReturnsNoneAndMarksTheSolution) {
  const int ring = AddBlock(0, 1, 1, 1, 3);
  EXPECT_EQ(RemoveRing(model, ring), kFreeCell);
  EXPECT_EQ(model.Flags.SolutionModified, 1);
}

// override, declared and chosen fill OverrideTeacher, Teacher and ChosenTeacher.
struct TeacherChoice {
  const char* name;
  int32_t override, declared, chosen;
  int deleted;   // teacher slot no longer in use, -1 none
  int expected;  // teacher whose grid takes the session, -1 none
};

class TeacherChoiceTest : public PlacementFixture,
                          public ::testing::WithParamInterface<TeacherChoice> {};

// The override comes first, then the declared teacher, then the chosen one when the declared is
// kOpen, skipping any slot whose Id is kNone. Removal marks only that teacher's cell kFreedCell.
TEST_P(TeacherChoiceTest, WritesTheFirstTeacherInUseAndRemovalFreesIt) {
  const TeacherChoice& choice = GetParam();
  const int s = AddSession(0, 1, choice.declared, 1);
  model.Sessions[s].OverrideTeacher = choice.override;
  model.Sessions[s].ChosenTeacher = choice.chosen;
  if (choice.deleted >= 0) model.Teachers[choice.deleted].Id = kNone;

  PlaceRing(model, s, 2);
  for (int teacher : {5, 6, 7}) {
    SCOPED_TRACE(teacher);
    EXPECT_EQ(TeacherCell(teacher, 2), teacher == choice.expected ? s : kFreeCell);
  }
  EXPECT_EQ(GroupCell(1, 2), s);

  RemoveRing(model, s);
  for (int teacher : {5, 6, 7})
    EXPECT_EQ(TeacherCell(teacher, 2), teacher == choice.expected ? kFreedCell : kFreeCell);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, TeacherChoiceTest,
    ::testing::Values(TeacherChoice{"OverrideFirst", 5, 6, kNone, -1, 5},
                      TeacherChoice{"DeletedOverrideGivesWayToDeclared", 5, 6, kNone, 5, 6},
                      TeacherChoice{"UndeterminedTakesChosen", kNone, kOpen, 7, -1, 7},
                      TeacherChoice{"NoTeacherInUse", kNone, kOpen, 7, 7, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// A group set by hand that is deleted makes the placement fall back to the declared group; the
// removal must free that grid too, or the group keeps a phantom lesson.
TEST_F(PlaceRingTest, RemovalFreesTheGroupThatPlacementFellBackTo) {
  const int s = AddSession(0, /*group*/ 1, 1, 1);
  model.Sessions[s].OverrideGroup = 5;
  model.Groups[5].Id = kNone;

  PlaceRing(model, s, 2);
  ASSERT_EQ(GroupCell(1, 2), s);
  RemoveRing(model, s);

  EXPECT_EQ(GroupCell(1, 2), kFreeCell);
  EXPECT_EQ(GroupCell(1, 3), kFreeCell);
}

using ApplyCombinationTest = PlacementFixture;

// Each move gives session, target cell, then current cell. All rings come out before any goes
// back, so b can take cell 2 after a leaves it; a, at 6, covers cells 6 and 7.
TEST_F(ApplyCombinationTest, TakesEveryRingOutBeforePuttingAnyBack) {
  const int a = AddSession(0, 1, 1, 1);
  const int b = AddSession(1, 1, 2, 2);
  PlaceRing(model, a, 2);
  PlaceRing(model, b, 4);
  Combination& row = model.Combinations.Rows[3];
  row.Moves[0] = {a, 6, 2};
  row.Moves[1] = {b, 2, 4};  // b goes where a stood
  row.MoveCount = 2;

  EXPECT_EQ(ApplyCombination(model, 3), 0);

  EXPECT_EQ(model.Sessions[a].StartCell, 6);
  EXPECT_EQ(model.Sessions[b].StartCell, 2);
  EXPECT_EQ(GroupCell(1, 2), b);
  EXPECT_EQ(GroupCell(1, 4), kFreeCell);
  EXPECT_EQ(GroupCell(1, 7), a);
}

// Row 1 holds no real session index, and -1 and the row past kScratchCombinationRow lie outside
// the rows. Each of the four calls returns 0 and changes no grid, start cell or flag.
TEST_F(ApplyCombinationTest, RowWithoutMovesOfSessionsChangesNothing) {
  const int a = AddSession(0, 1, 1, 1);
  PlaceRing(model, a, 2);
  model.Flags.SolutionModified = 0;
  model.Combinations.Rows[1].Moves[0] = {20000, 6, 2};  // a cell text, not a session
  model.Combinations.Rows[1].Moves[1] = {-1, 6, 2};
  model.Combinations.Rows[1].MoveCount = 2;
  const auto before = Snapshot();

  for (int k : {0, 1, -1, kScratchCombinationRow + 1}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(ApplyCombination(model, k), 0);
  }

  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(model.Sessions[a].StartCell, 2);
  EXPECT_EQ(model.Flags.SolutionModified, 0);
}

}  // namespace
}  // namespace zuriplan
