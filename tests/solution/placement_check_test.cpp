/*
 * Tests CheckPlacement, which weighs putting a session's ring at a cell and returns warning flags
 * times 256 plus the number of rings it lists for displacement in a DisplacementList, together
 * with room choice, the checks for placing the held cell text and the availability codes. The
 * table cases each call Reset, build sessions in their Setup, then split the result with / 256 and
 * % 256. RoomChoiceTest drives the room dialog scripted by the fixture through rooms.Typed and
 * rooms.Asked, and checks both the texts the dialog was given and the room the session ends with.
 */
#include "solution/placement_check.h"

#include <functional>

#include "model/restriction_code.h"
#include "tests/solution/editing_fixture.h"

namespace zuriplan::testing {
namespace {

class PlacementCheckTest : public EditingFixture {
 protected:
  // The session checked and its ring cell.
  struct Placing {
    int Session;
    int RingCell;
  };
  // An empty solution, default cuts and teachers' maxima for the next case.
  void Reset() {
    ClearSolution(model, 1);
    model.LastSession = -1;
    model.Parameters.Cuts = {};
    // Six hours keeps the daily maximum out of every case but the two that lower teacher 1 to 2.
    for (int t = 0; t < kUsedResources; ++t) model.Teachers[t].MaxHours = 6;
  }

  std::vector<int> ListEntries(const DisplacementList& list) const {
    // Only the first Count() entries belong to the list; entries past them are left out.
    return std::vector<int>(list.Entries.begin(), list.Entries.begin() + list.Count());
  }
};

// Cells of day 0 are 0..11 (hour h at 2(h - 1)); day 1 starts at 12.
TEST_F(PlacementCheckTest, FlagsAndCountsOnAWeekOfFiveDaysOfSixHours) {
  struct CheckCase {
    const char* Name;
    std::function<Placing()> Setup;
    // Expected result / 256, the warning flags.
    int Flags;
    int Listed;  // entries in use afterwards
  };
  const CheckCase cases[] = {
      {"two 'B' sessions of a subject share a day",
       [this]() -> Placing {
         const int placed = PlacedRing(1, Cell(0, 1));
         model.Sessions[placed].Kind = 'B';
         // With both sessions of kind 'B' the same-day warning stays off; the next case raises it
         // when one kind is blank.
         const int s = Ring(1);
         model.Sessions[s].Kind = 'B';
         return {s, Cell(0, 3)};
       },
       0, 0},
      {"a 'B' and a blank one do not",
       [this]() -> Placing {
         model.Sessions[PlacedRing(1, Cell(0, 1))].Kind = 'B';
         return {Ring(1), Cell(0, 3)};
       },
       kSameSubjectThatDay, 0},
      {"a run past the day leaves the next day's cells alone",
       [this]() -> Placing {
         PlacedRing(2, Cell(1, 1), 2);  // group 2 busy at the start of day 2
         // Cell(0, 6) is cell 10, so a two-hour run would reach cell 12, the first cell of day 1,
         // where group 2 is busy; the result is kDoesNotFit and that occupant is not listed.
         const int s = Ring(2, 2, 3, 3, 2);
         return {s, Cell(0, 6)};
       },
       kDoesNotFit, 0},
      {"the mend: a session with nothing to check still may not run past the day",
       [this]() -> Placing {
         // Nothing to check, yet from the last hour a run of two still ends past the day.
         return {Ring(1, kNone, kNone, kNone, 2), Cell(0, 6)};
       },
       kDoesNotFit, 0},
      {"a session crossing a cut",
       [this]() -> Placing {
         model.Parameters.Cuts = {3, 0, 0, 0, 0, 0};
         // Under Cuts {3, 0, ...} a session starting at hour 3 crosses into the next band; the
         // next case keeps the pattern with a longer session.
         return {Ring(1, 2), Cell(0, 3)};
       },
       kOverCut, 0},
      {"a session longer than every band never warns of a cut",
       [this]() -> Placing {
         model.Parameters.Cuts = {3, 0, 0, 0, 0, 0};
         return {Ring(1, 4), Cell(0, 1)};
       },
       0, 0},
      {"an irregular cut pattern has no bands",
       [this]() -> Placing {
         model.Parameters.Cuts = {0, 3, 0, 0, 0, 0};
         return {Ring(1, 2), Cell(0, 3)};
       },
       0, 0},
      {"the teacher changes building before, the group after",
       [this]() -> Placing {
         // EXPECT_GE only checks that each placement succeeded with an index of 0 or more.
         EXPECT_GE(PlacedInBuilding(3, 3, 1, Cell(0, 1), 'B'), 0);  // the teacher's class before
         EXPECT_GE(PlacedInBuilding(4, 1, 4, Cell(0, 3), 'C'), 0);  // the group's class after
         const int s = Ring(1);
         model.Sessions[s].Building = 'A';
         // Hour 2 sits between the teacher's hour 1 in building 'B' and the group's hour 3 in 'C',
         // so placing it in 'A' sets both change flags.
         return {s, Cell(0, 2)};
       },
       kTeacherBuildingChange | kGroupBuildingChange, 0},
      {"the teacher's daily maximum",
       [this]() -> Placing {
         model.Teachers[1].MaxHours = 2;
         PlacedRing(1, Cell(0, 1), 2);
         // Two hours at hours 1 and 2 plus this one at hour 4 make three for the teacher that day,
         // over MaxHours of 2.
         return {Ring(1, 5, 1, 5, 1), Cell(0, 4)};
       },
       kTeacherDayMaximum, 0},
      {"the teacher's displaced time does not count toward the maximum",
       [this]() -> Placing {
         model.Teachers[1].MaxHours = 2;
         PlacedRing(1, Cell(0, 1));
         const int other = Ring(6, 6, 1, 6, 1);
         EXPECT_EQ(PlaceRing(model, other, Cell(0, 2)), 0);
         // The new session takes hour 2 from other, which is listed once; the teacher's day counts
         // hour 1 and the new hour, 2 in all, without the displaced hour.
         return {Ring(1, 5, 1, 5, 1), Cell(0, 2)};
       },
       0, 1},
      {"a fixed occupant in the second cell: count 0",
       [this]() -> Placing {
         PlacedRing(1, Cell(0, 1));
         const int fixed = PlacedRing(1, Cell(0, 2));
         model.Sessions[fixed].Flags = kFixedFlag;
         // The check lists the hour-1 occupant, then meets the fixed one at hour 2:
         // kFixedDisplaced with a count of 0, while the list keeps its one entry.
         return {Ring(3, 1, 5, 5, 2), Cell(0, 1)};
       },
       kFixedDisplaced, 0},
      {"a ring over three cells is listed once",
       [this]() -> Placing {
         PlacedRing(2, Cell(0, 1), 3);
         // A three-hour ring over the three cells of the group-2 ring meets it in each cell but
         // lists it once.
         return {Ring(3, 2, 5, 5, 3), Cell(0, 1)};
       },
       0, 1},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Reset();
    const Placing placing = c.Setup();
    DisplacementList list;
    const int result = CheckPlacement(context, placing.Session, placing.RingCell, list);
    EXPECT_EQ(result / 256, c.Flags);
    EXPECT_EQ(result % 256, c.Listed);
    EXPECT_EQ(list.Count(), c.Flags & kFixedDisplaced ? 1 : c.Listed)
        << "a fixed occupant keeps the entries of earlier cells";
  }
}

TEST_F(PlacementCheckTest, ListEntriesStopAtTwentyAndNameARingOnce) {
  DisplacementList list;
  const int ring = PlacedRing(1, Cell(0, 1), 2);
  // Append answers true when it adds a ring and false for any unit of a ring already listed.
  EXPECT_TRUE(list.Append(model, ring));
  EXPECT_FALSE(list.Append(model, ring + 1)) << "a member of a listed ring";
  // Twenty-four more rings of group 2 at distinct cells, day i % 5 and hour 1 + i / 5, overflow
  // the list; the count stops at kDisplacementEntries and the slot after the last holds -1.
  for (int i = 1; i < 25; ++i) list.Append(model, PlacedRing(2, Cell(i % 5, 1 + i / 5)));
  EXPECT_EQ(list.Count(), kDisplacementEntries);
  EXPECT_EQ(list.Entries[kDisplacementEntries], -1);
}

class RoomChoiceTest : public PlacementCheckTest {
 protected:
  // A session of line 1 whose room is the open list "R*", to be placed at hour 1 of day 1.
  int OpenRoomSession() {
    // Assignment 1 takes any room matching "R*", and the session's room is left open with kOpen.
    SetFieldText(model.Assignments[1].RoomAbbrev, "R*");
    const int s = Ring(1, 1, 1, kOpen, 1);
    return s;
  }
  int Check(int s) {
    DisplacementList list;
    return CheckPlacement(context, s, Cell(0, 1), list);
  }
};

TEST_F(RoomChoiceTest, NoFreeRoomOffersOnlyCancel) {
  const int s = OpenRoomSession();
  // Every room is given an occupant at the cell, so none is free; the typed answer nullopt stands
  // for cancelling.
  for (int r = 0; r < kUsedResources; ++r) RoomCell(r, Cell(0, 1)) = 100 + r;
  rooms.Typed.push_back(std::nullopt);
  EXPECT_EQ(Check(s) / 256, kDoesNotFit);
  ASSERT_EQ(rooms.Asked.size(), 1u);
  EXPECT_TRUE(rooms.Asked[0].OnlyCancel);
  EXPECT_EQ(rooms.Asked[0].CurrentRoom, "La asignatura S1 no tiene aula: \n");
  EXPECT_EQ(rooms.Asked[0].FreeRooms, "A esa hora, no hay aula disponible para la asignatura S1");
}

TEST_F(RoomChoiceTest, TypedRoomsAsTheDialogReturnsThem) {
  struct Case {
    const char* Typed;
    int Flags;
    int32_t Chosen;
  } const cases[] = {
      {"R3", kDoesNotFit, 3},  // busy: chosen all the same, the change is blocked
      {"R4  ", 0, 4},          // trailing blanks are dropped
      {"XX", 0, kNone},        // unknown: nothing changes
      {"r4", 0, kNone},        // the abbreviation must match exactly
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    Reset();
    const int s = OpenRoomSession();
    // Room 3 is busy at the cell, so the free list the dialog shows skips R3.
    RoomCell(3, Cell(0, 1)) = 99;
    rooms.Typed.push_back(std::string(c.Typed));
    // A busy room typed by the user is still chosen, but the placement then gets kDoesNotFit;
    // unknown or wrongly cased text leaves ChosenRoom at kNone.
    EXPECT_EQ(Check(s) / 256, c.Flags);
    EXPECT_EQ(model.Sessions[s].ChosenRoom, c.Chosen);
    const RoomChoiceTexts& asked = rooms.Asked.back();
    EXPECT_FALSE(asked.OnlyCancel);
    EXPECT_EQ(asked.FreeRooms,
              "Puede intentar poner S1 en una de las siguientes: \n"
              "R0, R1, R2, R4, R5, R6, R7, ");
  }
}

TEST_F(RoomChoiceTest, AnAcceptedRoomGoesToTheMembersOfTheSameTeacher) {
  SetFieldText(model.Assignments[1].RoomAbbrev, "R*");
  SetFieldText(model.Assignments[2].RoomAbbrev, "R*");
  const int a = AddSession(1, 1, 1, kOpen);
  const int b = AddSession(2, 2, 2, kOpen);
  const int c = AddSession(1, 3, 1, kOpen);
  Link(a, 3);
  model.Sessions[a].ChosenRoom = 5;
  // The chosen room R5 is busy, so the dialog opens with that room in its text and edit box, and
  // the typed R6 is taken.
  RoomCell(5, Cell(0, 1)) = 99;  // the chosen room is busy
  rooms.Typed.push_back(std::string("R6"));
  DisplacementList list;
  EXPECT_EQ(CheckPlacement(context, a, Cell(0, 1), list), 0);
  EXPECT_EQ(rooms.Asked[0].CurrentRoom, "El aula R5 está ocupada.");
  EXPECT_EQ(rooms.Asked[0].StartText, "R5");
  // The new room is copied to c, a session of the same teacher as a, while b keeps kNone.
  EXPECT_EQ(model.Sessions[a].ChosenRoom, 6);
  EXPECT_EQ(model.Sessions[b].ChosenRoom, kNone) << "another teacher";
  EXPECT_EQ(model.Sessions[c].ChosenRoom, 6);
}

TEST_F(RoomChoiceTest, AFreeChosenRoomAsksNothing) {
  const int s = OpenRoomSession();
  model.Sessions[s].ChosenRoom = 2;
  // A free chosen room needs no dialog and gives a result of 0.
  EXPECT_EQ(Check(s), 0);
  EXPECT_TRUE(rooms.Asked.empty());
}

TEST_F(PlacementCheckTest, CellTextPlacementListsOccupantsAndStopsAtAFixedOne) {
  CellText& held = model.Held.HeldCellTextCopy;
  held.OwnerGroup = 1;
  held.OwnerTeacher = 2;
  held.OwnerRoom = kNone;
  const int group = PlacedRing(1, Cell(0, 1));
  const int teacher = PlacedRing(2, Cell(0, 1));
  DisplacementList list;
  // The held text belongs to group 1 and teacher 2, and each has a ring at the cell, so two are
  // listed, the group's first.
  EXPECT_EQ(CheckCellTextPlacement(model, Cell(0, 1), list), 2);
  EXPECT_EQ(ListEntries(list), (std::vector<int>{group, teacher}));
  model.Sessions[teacher].Flags = kFixedFlag;
  DisplacementList fresh;
  // Once the teacher's ring is fixed, 1024 splits as 4 * 256 + 0: a flag of 4 and nothing counted.
  EXPECT_EQ(CheckCellTextPlacement(model, Cell(0, 1), fresh), 1024);
}

TEST_F(PlacementCheckTest, AvailabilityCodesInTheirOrder) {
  struct Case {
    const char* Name;
    std::function<void()> Setup;
    int Code;
  } const cases[] = {
      {"nothing against", []() {}, kAvailable},
      {"the assignment does not want the first cell although the group prohibits the second",
       [this]() {
         char text[] = "Lp(0,1)";  // the first hour
         TextToRestrictionCode(model, model.Assignments[1].Restrictions, text);
         model.Groups[1].Availability[Cell(0, 2)] = 'x';
       },
       -8},
      {"the group prohibits the second cell",
       [this]() { model.Groups[1].Availability[Cell(0, 2)] = 'x'; }, -1},
      {"the room prohibits, the teacher does not want",
       [this]() {
         model.Teachers[1].Availability[Cell(0, 1)] = 'p';
         model.Rooms[1].Availability[Cell(0, 2, 1)] = 'z';
       },
       -3},
      {"the assignment prohibits",
       [this]() {
         char text[] = "Lx(1,2)";  // the second hour
         TextToRestrictionCode(model, model.Assignments[1].Restrictions, text);
       },
       -7},
      {"the teacher does not want", [this]() { model.Teachers[1].Availability[Cell(0, 2)] = 'p'; },
       -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case starts with group, teacher and room 1 available everywhere and assignment 1
    // unrestricted; the ring covers Cell(0, 1) and Cell(0, 2).
    for (ResourceTable* table : {&model.Groups, &model.Teachers, &model.Rooms})
      std::fill_n((*table)[1].Availability, kWeekCells, '.');
    std::fill(std::begin(model.Assignments[1].Restrictions),
              std::end(model.Assignments[1].Restrictions), 0);
    c.Setup();
    model.LastSession = -1;
    // The codes show precedence: the assignment's unwanted first cell (-8) wins over the group's
    // prohibited second cell (-1), and the room's prohibition (-3) wins over the teacher's
    // unwanted first cell (-5).
    EXPECT_EQ(CheckAvailability(model, Ring(1, 2), Cell(0, 1)), c.Code);
  }
}

TEST_F(PlacementCheckTest, CellTextAvailabilityProhibitionBeforeNotDesired) {
  CellText& held = model.Held.HeldCellTextCopy;
  held.OwnerGroup = 1;
  held.OwnerTeacher = kNone;
  held.OwnerRoom = 2;
  model.Groups[1].Availability[3] = 'p';
  // At cell 3 the group's 'p' alone gives -4; adding the room's 'x' gives -3, a prohibition ranked
  // before a not-wanted mark. Cell 4 has neither.
  EXPECT_EQ(CheckCellTextAvailability(model, 3), -4);
  model.Rooms[2].Availability[3] = 'x';
  EXPECT_EQ(CheckCellTextAvailability(model, 3), -3);
  EXPECT_EQ(CheckCellTextAvailability(model, 4), kAvailable);
}

}  // namespace
}  // namespace zuriplan::testing
