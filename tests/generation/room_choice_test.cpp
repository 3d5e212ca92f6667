#include "generation/room_choice.h"

#include <gtest/gtest.h>

#include "generation/conflicts.h"
#include "generation/ring_evaluation.h"
#include "tests/generation/generation_fixture.h"

namespace zuriplan {
namespace {

using testing::GenerationFixture;

// Line 0 of group 0 and teacher 0 takes any room "R*" (rooms R0..R7); its session is tried at
// hour 2 of Monday (cells 4 and 5).
class RoomChoiceTest : public GenerationFixture {
 protected:
  void SetUp() override {
    GenerationFixture::SetUp();
    for (int line = 1; line < kUsedResources; ++line) Line(line, line, line, line);
    Line(0, 0, 0, kOpen);
    SetFieldText(model.Assignments[0].RoomAbbrev, "R*");
    s = AddSession(0, 0, 0, kOpen);
  }

  // The room the evaluation of the ring at cell 4 chooses, -1 when none qualifies.
  int32_t Choose(int ring, int preferenceLevel = 1) {
    ConflictList conflicts;
    ConditionLevels levels;
    levels.Preferences = preferenceLevel;
    const int verdict = EvaluateRingAt(Run(), ring, 4, levels, conflicts);
    return verdict == kImpossibleCell ? -1 : model.Sessions[ring].ChosenRoom;
  }
  void Reset() { model.Sessions[s].ChosenRoom = kNone; }
  // Gives the room a load of `cells` cells on Wednesday.
  void Use(int room, int cells) { std::fill_n(model.Rooms.Grids[room].begin() + 24, cells, 99); }
  void Busy(int room) { model.Rooms.Grids[room][5] = 99; }

  int s = -1;
};

TEST_F(RoomChoiceTest, TheLeastUsedRoom) {
  for (int room = 0; room < kUsedResources; ++room) Use(room, room == 1 ? 2 : 4);
  EXPECT_EQ(Choose(s), 1);
  Reset();
  Use(5, 2);
  std::fill_n(model.Rooms.Grids[5].begin() + 26, 2, kFreeCell);
  EXPECT_EQ(Choose(s), 5) << "the later one on a tie";
}

TEST_F(RoomChoiceTest, OnlyAFreeAcceptableRoomOfTheList) {
  Busy(1);
  model.Rooms.Grids[2][5] = kFreedCell;  // freed by a removal in this search
  std::fill_n(model.Rooms[3].Availability + 4, 2, 'p');
  model.Rooms[4].Id = kNone;  // not in use
  SetFieldText(model.Rooms[5].Abbrev, "X5");
  Busy(6);
  Busy(7);
  EXPECT_EQ(Choose(s), 0);
  Reset();
  EXPECT_EQ(Choose(s, 0), 3) << "level 0 takes a room's not desired cells";
  Reset();
  Busy(0);
  EXPECT_EQ(Choose(s), -1);
  ConflictList conflicts;
  EXPECT_EQ(FindConflicts(Run(), s, 4, conflicts, 1), kNoOpenRoom);
}

TEST_F(RoomChoiceTest, TheSmallestRoomThatHoldsThePupils) {
  model.Sessions[s].Pupils = 18;
  const int32_t places[] = {0, 30, 20, 10, 25, 0, 0, 0};  // 0: no measure
  for (int room = 0; room < kUsedResources; ++room) model.Rooms[room].MaxHours = places[room];
  EXPECT_EQ(Choose(s), 2) << "2 places to spare";
  Reset();
  Busy(2);
  EXPECT_EQ(Choose(s), 4);
}

TEST_F(RoomChoiceTest, TheRoomTheLineAlreadyUses) {
  const int placed = Placed(0, 0, 1, kOpen, 20);
  model.Sessions[placed].ChosenRoom = 5;
  EXPECT_EQ(Choose(s), 5);
  Reset();
  Busy(5);
  EXPECT_EQ(Choose(s), 7) << "when it is busy another one";
}

TEST_F(RoomChoiceTest, TheRingsMembersOfTheSameTeacherShareTheRoom) {
  // A ring of three members: two of teacher 0 with open lists and one of teacher 1.
  const int first = s;
  AddSession(0, 1, 0, kOpen);
  AddSession(0, 2, 1, kOpen);
  Link(first, 3);
  Busy(7);
  EXPECT_EQ(Choose(first), 6);
  EXPECT_EQ(model.Sessions[first + 1].ChosenRoom, 6);
  EXPECT_EQ(model.Sessions[first + 2].ChosenRoom, 5) << "its own choice, not the teacher 0's room";
  EXPECT_EQ(tables.RoomChoiceTable[6].Teacher, 0);

  // Members without a teacher take a room each.
  const int alone = AddSession(0, 3, kNone, kOpen);
  const int other = AddSession(0, 4, kNone, kOpen);
  Link(alone, 2);
  EXPECT_EQ(Choose(alone), 6);
  EXPECT_EQ(model.Sessions[other].ChosenRoom, 5);
}

TEST_F(RoomChoiceTest, PlacingModesPassADeclaredRoomToTheTeachersOpenLists) {
  const int first = s;
  AddSession(1, 1, 0, 3);  // teacher 0 in room 3
  Link(first, 2);
  EXPECT_EQ(Choose(first), 3);
  EXPECT_EQ(tables.RoomChoiceTable[3].Teacher, 0);

  Run().Status.PlacingMode = 0;
  Reset();
  EXPECT_EQ(Choose(first), 7) << "moving modes choose from the list";
}

}  // namespace
}  // namespace zuriplan
