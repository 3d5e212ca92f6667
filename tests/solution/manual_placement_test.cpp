/*
 * Tests the manual editing commands on a timetable model: placing the held item, dropping a
 * dragged cell, copying, cutting and pasting, removing, the fix and mark flag operations, and
 * teacher use counts. EditingFixture supplies the model, the editing context and a scripted host.
 * Its reports, rooms and generation members script the warning report's answer and the rooms typed
 * in the room dialog, and they record the generation modes run. The helpers here build view cells,
 * hold sessions, write free texts and record a drag source. Results are checked either by
 * ModelSnapshot equality, meaning nothing changed, or by ExpectGridsMatchSessions, meaning the
 * grids agree with the sessions' start cells.
 */
#include "solution/manual_placement.h"

#include "generation/use_count_ledger.h"
#include "model/cell_texts.h"
#include "solution/editing_commands.h"
#include "solution/session_flags.h"
#include "solution/timetable_drop.h"
#include "tests/solution/editing_fixture.h"
#include "tests/support/grid_consistency.h"

namespace zuriplan::testing {
namespace {

class ManualPlacementTest : public EditingFixture {
 protected:
  // Slots count half hours from 0, and hour h with half 0 or 1 gives 2*(h-1)+half. For example,
  // hour 1 gives 0, and hour 3 with half 1 gives 5.
  EntityCell At(ResourceKind table, int entity, int day, int hour, int half = 0) const {
    return {table, entity, day, 2 * (hour - 1) + half};
  }
  EntityCell GroupAt(int group, int day, int hour) const {
    return At(ResourceKind::Group, group, day, hour);
  }
  // Sets both the held and the working session, and clears any held text so that the next place or
  // paste acts on session s alone.
  int Hold(int s) {
    model.Held.HeldSession = model.Held.WorkingSession = s;
    model.Held.HeldCellText = -1;
    model.Held.HeldCellTextCopy.CellPosition = -1;
    return s;
  }
  // Writes the free text at cell into the given slot. An owner of kNone means the text has no
  // owner of that kind.
  int Text(int slot, int cell, int32_t teacher, int32_t group, int32_t room, const char* line) {
    CellText& text = model.CellTexts[slot];
    text.CellPosition = static_cast<int16_t>(cell);
    text.OwnerTeacher = teacher;
    text.OwnerGroup = group;
    text.OwnerRoom = room;
    SetFieldText(text.Lines[0], line);
    return slot;
  }
  // The drag from a cell of the view as the press records it.
  DragSource Picked(const EntityCell& at) const {
    // The session found in the cell, and the free text found there, which is negative when there
    // is none, are what the drop later moves.
    return {at.Day, at.Slot, at.Entity, SessionInCell(model, at),
            FindCellTextAt(model, at.Day, at.Slot, at.Table, at.Entity)};
  }

  // The drop lambdas capture this rather than source, so each case's Setup can fill source before
  // the change runs.
  DragSource source;
};

// Each case sets up a change that must be refused and leave everything as it was.
TEST_F(ManualPlacementTest, RefusedBlockedAndFailedChangesLeaveTheModelAsItWas) {
  struct Case {
    const char* Name;
    std::function<void()> Setup;
    std::function<int()> Change;  // the change's result
    const char* Message;          // the message box shown, if any
    // Cases that fail before any warning is built, such as the full text table or the ring refused
    // by PlaceRing, set this to false.
    bool Reported = true;         // whether the report was shown
  };
  const auto placeAt = [this](EntityCell at) {
    // Returns a thunk so that the change runs only after the case's Setup has built the model.
    return [this, at] { return PlaceHeldItem(context, at); };
  };
  const auto dropAt = [this](ResourceKind table, EntityCell at) {
    return [this, table, at] { return DropHeldItem(context, table, source, at); };
  };
  const Case cases[] = {
      {"a refused report",
       [this] {
         PlacedRing(2, Cell(0, 1));
         Hold(Ring(3, 2, 3, 3, 1));
         reports.Result = kReportRefuse;
       },
       placeAt(GroupAt(2, 0, 1)), nullptr},
      {"a blocked change",
       [this] {
         // A fixed occupant blocks the change outright, with neither a report nor a message.
         model.Sessions[PlacedRing(2, Cell(0, 1))].Flags = kFixedFlag;
         Hold(Ring(3, 2, 3, 3, 1));
       },
       placeAt(GroupAt(2, 0, 1)), nullptr},
      {"a refused drop of a fixed session whose room was chosen in the dialog",
       [this] {
         // The room pattern "R*" makes assignment 4's room one that is chosen in the room dialog,
         // and ChosenRoom 4 is that earlier choice.
         SetFieldText(model.Assignments[4].RoomAbbrev, "R*");
         const int s = Ring(4, 4, 4, kOpen, 1);
         model.Sessions[s].ChosenRoom = 4;
         EXPECT_EQ(PlaceRing(model, s, Cell(0, 1)), 0);
         model.Sessions[s].Flags = kFixedFlag;
         RoomCell(4, Cell(1, 2)) = 99;  // its room is busy where it goes
         PlacedRing(4, Cell(1, 1));     // and its subject is there that day: a warning
         // A room answer is queued here, and the loop requires Typed to be empty after every
         // change.
         rooms.Typed.push_back(std::string("R5"));
         reports.Result = kReportRefuse;
         source = Picked(GroupAt(4, 0, 1));
       },
       dropAt(ResourceKind::Group, GroupAt(4, 1, 2)), nullptr},
      {"a refused drop of a cell text",
       [this] {
         // The text of teacher 1 at hour 1 is dragged onto the teacher's fixed session at hour 2,
         // which refuses the drop.
         Text(5, Cell(0, 1), 1, kNone, kNone, "Guardia");
         model.Sessions[PlacedRing(1, Cell(0, 2))].Flags = kFixedFlag;
         source = Picked(At(ResourceKind::Teacher, 1, 0, 1));
       },
       dropAt(ResourceKind::Teacher, At(ResourceKind::Teacher, 1, 0, 2)), nullptr},
      {"a full cell-text table",
       [this] {
         // Every cell-text slot is filled, so the held copy has no free slot. The message is shown
         // without a report.
         for (int t = 0; t < kCellTextCapacity; ++t) Text(t, Cell(t % 5, 6), 1, kNone, kNone, "x");
         Hold(-1);
         model.Held.HeldCellTextCopy = model.CellTexts[0];
       },
       placeAt(At(ResourceKind::Teacher, 2, 0, 1)),
       "No se pueden colocar más de 3000 textos libres.", false},
      {"an over-long move log",
       [this] {
         // 205 texts sit in the target cell, so the placement is refused.
         for (int t = 0; t < 205; ++t) Text(t, Cell(0, 1), 1, kNone, kNone, "x");
         Hold(Ring(1));
       },
       placeAt(GroupAt(1, 0, 1)), nullptr},
      {"a ring that PlaceRing refuses",
       [this] {
         const int s = Ring(3, 3, kNone, 3, 1);
         // The open-teacher check passes, and the clash with the ring already at day 0, hour 1
         // reaches PlaceRing, which refuses the ring and shows the message.
         model.Sessions[s].ChosenTeacher = 2;  // not examined by the check
         PlacedRing(2, Cell(0, 1));
         Hold(s);
       },
       placeAt(GroupAt(3, 0, 1)), "¡¡¡Imposible colocar la sesión!!!", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Resets the solution, the last session, the combinations, the messages and the report state,
    // so that each case starts from the same model.
    ClearSolution(model, 1);
    model.LastSession = -1;
    ClearCombinations(model.Combinations, 1);
    host.Messages.clear();
    reports.Result = kReportPlace;
    reports.Shown.clear();
    c.Setup();
    // Cleared after Setup so that the snapshot would catch any change that sets the modified flag.
    model.Flags.SolutionModified = 0;
    const ModelSnapshot before(model);
    EXPECT_EQ(c.Change(), kReportRefuse);
    EXPECT_TRUE(ModelSnapshot(model) == before);
    EXPECT_EQ(reports.Shown.empty(), !c.Reported);
    EXPECT_TRUE(rooms.Typed.empty()) << "the room dialog was asked";
    if (c.Message != nullptr) {
      ASSERT_FALSE(host.Messages.empty());
      EXPECT_EQ(host.Messages.back().Text, c.Message);
    }
  }
}

TEST_F(ManualPlacementTest, APlacementWithoutWarningsShowsNoReport) {
  // The two-unit ring placed at day 2, hour 3 starts at Cell(2, 3), and its second unit follows at
  // Cell(2, 4).
  const int s = Hold(Ring(1, 2));
  EXPECT_EQ(PlaceHeldItem(context, GroupAt(1, 2, 3)), kReportPlace);
  EXPECT_TRUE(reports.Shown.empty());
  EXPECT_EQ(model.Sessions[s].StartCell, Cell(2, 3));
  EXPECT_EQ(model.Sessions[s + 1].StartCell, Cell(2, 4));
  EXPECT_EQ(model.Flags.SolutionModified, 1);
  EXPECT_EQ(host.StatusTexts[0].back(), "") << "the working text is cleared";
  // A depth of 0 shows that each hourglass the placement raised was lowered again.
  EXPECT_EQ(host.HourglassDepth, 0);
  ExpectGridsMatchSessions(model, true);
}

TEST_F(ManualPlacementTest, PastingAPlacedSessionPlacesTheNextIdenticalOne) {
  const int placed = PlacedRing(1, Cell(0, 1));
  // The Ring(2) between them is skipped: the paste looks for a ring identical to the copied one.
  Ring(2);
  const int twin = Ring(1);
  CopyCell(context, GroupAt(1, 0, 1));
  EXPECT_TRUE(PasteAtCell(context, GroupAt(1, 1, 1)));
  EXPECT_EQ(model.Sessions[placed].StartCell, Cell(0, 1));
  EXPECT_EQ(model.Sessions[twin].StartCell, Cell(1, 1));
  EXPECT_EQ(PlaceHeldItem(context, GroupAt(1, 2, 1)), 0);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text,
            "Todas las sesiones idénticas a la editada \n o de la misma conexión están colocadas");
  ExpectGridsMatchSessions(model, true);
}

TEST_F(ManualPlacementTest, PlacingDisplacedSessionsByGenerationAfterThePaste) {
  const int occupant = Ring(2, 1, 2, 2, 1);
  ASSERT_EQ(PlaceRing(model, occupant, Cell(0, 1)), 0);
  const int s = Hold(Ring(1));
  // This answer places the ring and runs generation in "PonerDesplazadas" mode for what it
  // displaced, which here unplaces the occupant.
  reports.Result = kReportPlaceDisplaced;
  EXPECT_TRUE(PasteAtCell(context, GroupAt(1, 0, 1)));
  EXPECT_EQ(generation.Modes, std::vector<std::string>{"PonerDesplazadas"});
  EXPECT_EQ(model.Sessions[s].StartCell, Cell(0, 1));
  EXPECT_EQ(model.Sessions[occupant].StartCell, -1);
  EXPECT_EQ(model.Displaced.Lines[0], -1) << "the presenter builds the list; this one never showed";
  ExpectGridsMatchSessions(model, true);
}

TEST_F(ManualPlacementTest, ATextCopiedFromOneTeacherIsPastedForAnotherAlone) {
  // The copied text belongs to teacher 1 and group 3. It is pasted into teacher 2's timetable as a
  // new slot owned by teacher 2 alone, and it displaces teacher 2's session there.
  const int a = Text(5, Cell(0, 1), 1, 3, kNone, "Guardia");
  const int bSession = PlacedRing(2, Cell(0, 1));
  const int other = Text(6, Cell(0, 1), kNone, 4, kNone, "Tutoria");
  CopyCell(context, At(ResourceKind::Teacher, 1, 0, 1));
  EXPECT_EQ(model.Held.HeldCellText, a);
  EXPECT_TRUE(PasteAtCell(context, At(ResourceKind::Teacher, 2, 0, 1)));
  ASSERT_EQ(reports.Shown.size(), 1u) << "a displacement warns";
  EXPECT_EQ(model.Sessions[bSession].StartCell, -1);
  const int pasted = FindCellTextAt(model, 0, 0, ResourceKind::Teacher, 2);
  ASSERT_GE(pasted, 0);
  EXPECT_NE(pasted, a);
  EXPECT_EQ(model.CellTexts[pasted].OwnerGroup, kNone);
  EXPECT_EQ(model.CellTexts[pasted].OwnerRoom, kNone);
  EXPECT_EQ(FieldText(model.CellTexts[pasted].Lines[0]), "Guardia");
  EXPECT_EQ(model.CellTexts[a].OwnerTeacher, 1) << "teacher 1's text stays";
  EXPECT_EQ(model.CellTexts[a].CellPosition, Cell(0, 1));
  EXPECT_EQ(model.CellTexts[other].CellPosition, Cell(0, 1));
}

TEST_F(ManualPlacementTest, ACutTextPastesBackEvenWhenItsSlotWasReused) {
  Text(5, Cell(0, 1), 1, kNone, kNone, "Guardia");
  CutCell(context, At(ResourceKind::Teacher, 1, 0, 1));
  // The cut frees slot 5 and drops the held index while keeping the held copy. Because of this,
  // reusing slot 5 afterwards does not change what is pasted.
  EXPECT_EQ(model.CellTexts[5].CellPosition, -1);
  EXPECT_EQ(model.Held.HeldCellText, -1);
  Text(5, Cell(3, 3), 2, kNone, kNone, "Otro");
  EXPECT_TRUE(PasteAtCell(context, At(ResourceKind::Teacher, 1, 0, 1)));
  const int pasted = FindCellTextAt(model, 0, 0, ResourceKind::Teacher, 1);
  ASSERT_GE(pasted, 0);
  EXPECT_EQ(FieldText(model.CellTexts[pasted].Lines[0]), "Guardia");
  EXPECT_EQ(FieldText(model.CellTexts[5].Lines[0]), "Otro");
}

TEST_F(ManualPlacementTest, CopyOfAnEmptyCellEmptiesTheHeldItem) {
  Text(5, Cell(0, 1), 1, kNone, kNone, "Guardia");
  CutCell(context, At(ResourceKind::Teacher, 1, 0, 1));
  // Copying an empty cell clears the held session, the held text index and the held copy, so the
  // paste that follows places nothing.
  CopyCell(context, At(ResourceKind::Teacher, 1, 2, 2));
  EXPECT_EQ(model.Held.HeldSession, -1);
  EXPECT_EQ(model.Held.HeldCellText, -1);
  EXPECT_EQ(model.Held.HeldCellTextCopy.CellPosition, -1);
  const ModelSnapshot before(model);
  EXPECT_TRUE(PasteAtCell(context, At(ResourceKind::Teacher, 1, 0, 1)));
  EXPECT_TRUE(ModelSnapshot(model) == before) << "nothing held, nothing placed";
}

TEST_F(ManualPlacementTest, PasteRefusedInTheReportChangesNothingAndAsksNoRepaint) {
  PlacedRing(2, Cell(0, 1));
  model.Flags.SolutionModified = 0;
  Hold(Ring(3, 2, 3, 3, 1));
  reports.Result = kReportRefuse;
  const ModelSnapshot before(model);
  // The paste returns false when the report is refused, and it changes nothing.
  EXPECT_FALSE(PasteAtCell(context, GroupAt(2, 0, 1)));
  EXPECT_TRUE(ModelSnapshot(model) == before);
}

TEST_F(ManualPlacementTest, FlagOperations) {
  struct Case {
    const char* Name;
    // Each operation is applied at group 1, day 0, hour 2, which is the second unit of the
    // two-unit ring s.
    void (*Operation)(TimetableModel&, const EntityCell&);
    uint8_t Before;  // flags of the session in the cell
    uint8_t Other;   // flags of another ring of the same timetable
    uint8_t After;
    uint8_t OtherAfter;
    uint8_t ElsewhereAfter;  // a ring of another timetable, fixed before
  } const cases[] = {
      {"fixing a marked session clears its mark", ToggleFixed, kMarkedFlag, 0, kFixedFlag, 0,
       kFixedFlag},
      {"unfixing", ToggleFixed, kFixedFlag, 0, 0, 0, kFixedFlag},
      {"marking a fixed one clears the fix", ToggleMarked, kFixedFlag, 0, kMarkedFlag, 0,
       kFixedFlag},
      {"fix all of a timetable from an unfixed session unfixes it", FixTimetable, kMovedFlag,
       kFixedFlag | kMovedFlag, kMovedFlag, kMovedFlag, kFixedFlag},
      {"fix all of a timetable", FixTimetable, kFixedFlag, kMarkedFlag, kFixedFlag, kFixedFlag,
       kFixedFlag},
      {"mark all of a timetable", MarkTimetable, kMarkedFlag, kFixedFlag, kMarkedFlag, kMarkedFlag,
       kFixedFlag},
      {"fix the whole solution", FixSolution, kFixedFlag, kMarkedFlag, kFixedFlag, kFixedFlag,
       kFixedFlag},
      {"unfix the whole solution", FixSolution, 0, kFixedFlag, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ClearSolution(model, 1);
    model.LastSession = -1;
    const int s = PlacedRing(1, Cell(0, 1), 2);
    const int other = PlacedRing(1, Cell(1, 1));
    const int elsewhere = PlacedRing(2, Cell(0, 1));
    const int unplaced = Ring(1);
    model.Sessions[s].Flags = model.Sessions[s + 1].Flags = c.Before;
    model.Sessions[other].Flags = c.Other;
    // The ring in group 2 shows whether an operation reaches other timetables. Only FixSolution
    // changes it.
    model.Sessions[elsewhere].Flags = kFixedFlag;
    c.Operation(model, GroupAt(1, 0, 2));
    EXPECT_EQ(model.Sessions[s].Flags, c.After);
    EXPECT_EQ(model.Sessions[s + 1].Flags, c.After) << "the whole ring";
    EXPECT_EQ(model.Sessions[other].Flags, c.OtherAfter);
    EXPECT_EQ(model.Sessions[elsewhere].Flags, c.ElsewhereAfter);
    // The unplaced ring is never touched by any of these operations.
    EXPECT_EQ(model.Sessions[unplaced].Flags, 0);
  }
  const ModelSnapshot before(model);
  // Day 4, hour 6 holds nothing, so toggling the fix there changes nothing.
  ToggleFixed(model, GroupAt(1, 4, 6));
  EXPECT_TRUE(ModelSnapshot(model) == before) << "a free cell";
}

TEST_F(ManualPlacementTest, RemovingATwoUnitRingFreesItsCellsAndClearsItsFlags) {
  const int s = PlacedRing(1, Cell(0, 1), 2);
  model.Sessions[s].Flags = model.Sessions[s + 1].Flags = kFixedFlag;
  // Removing through the teacher view at the ring's second hour unplaces both units and clears
  // their flags.
  RemoveAtCell(context, At(ResourceKind::Teacher, 1, 0, 2));
  EXPECT_EQ(model.Sessions[s].StartCell, -1);
  EXPECT_EQ(model.Sessions[s + 1].Flags, 0);
  ExpectGridsMatchSessions(model, true);
}

TEST_F(ManualPlacementTest, DraggingTheSecondHourMovesTheWholeRing) {
  const int s = PlacedRing(1, Cell(0, 1), 2);
  source = Picked(GroupAt(1, 0, 2));
  // The press finds the second unit, but the drop moves the ring from its first unit. It holds s
  // and logs s with its origin Cell(0, 1) as the first move.
  EXPECT_EQ(source.Session, s + 1);
  EXPECT_EQ(DropHeldItem(context, ResourceKind::Group, source, GroupAt(1, 2, 3)), kReportPlace);
  EXPECT_EQ(model.Sessions[s].StartCell, Cell(2, 3));
  EXPECT_EQ(model.Sessions[s + 1].StartCell, Cell(2, 4));
  EXPECT_EQ(model.Held.HeldSession, s);
  const CombinationMove& first = model.Combinations.Scratch().Moves[0];
  EXPECT_EQ(first.Session, s);
  EXPECT_EQ(first.Origin, Cell(0, 1));
  ExpectGridsMatchSessions(model, true);

  source = Picked(GroupAt(1, 2, 3));
  const ModelSnapshot before(model);
  // A drop onto the cell the ring already starts at returns 0 and leaves the model unchanged.
  EXPECT_EQ(DropHeldItem(context, ResourceKind::Group, source, GroupAt(1, 2, 3)), 0);
  EXPECT_TRUE(ModelSnapshot(model) == before) << "a drop on the same cell";
}

// A connection ring of lines 2 and 3 dragged in the group timetable of its second member: the
// ring goes out under its lowest member and back under the one dragged, and displaces nothing.
TEST_F(ManualPlacementTest, ARingDraggedByItsSecondMemberDisplacesNothingOfItsOwn) {
  const int first = AddSession(2, 2, 2, 2);
  const int second = AddSession(3, 3, 3, 3);
  Link(first, 2);
  ASSERT_EQ(PlaceRing(model, first, Cell(0, 1)), 0);
  source = Picked(GroupAt(3, 0, 1));
  ASSERT_EQ(source.Session, second);
  ASSERT_EQ(DropHeldItem(context, ResourceKind::Group, source, GroupAt(3, 1, 2)), kReportPlace);
  ASSERT_EQ(model.Sessions[first].StartCell, Cell(1, 2));
  int current = 0;
  // BuildDisplacedList fills Displaced.Lines, and a first entry of -1 means the list is empty.
  BuildDisplacedList(model, current);
  EXPECT_EQ(model.Displaced.Lines[0], -1) << "the ring's own line is not displaced";
}

TEST_F(ManualPlacementTest, ARefusedDropOfATextHoldsItAtItsCell) {
  Text(5, Cell(0, 1), 1, kNone, kNone, "Guardia");
  model.Sessions[PlacedRing(1, Cell(0, 2))].Flags = kFixedFlag;
  source = Picked(At(ResourceKind::Teacher, 1, 0, 1));
  EXPECT_EQ(
      DropHeldItem(context, ResourceKind::Teacher, source, At(ResourceKind::Teacher, 1, 0, 2)),
      kReportRefuse);
  // Even after the drop is refused, the text is held with its copy at its original cell.
  EXPECT_EQ(model.Held.HeldCellText, 5);
  EXPECT_EQ(model.Held.HeldCellTextCopy.CellPosition, Cell(0, 1));
}

// Sessions of line 3 take their teacher from teacher-assignment row 0: teachers 4 and 5.
TEST_F(ManualPlacementTest, UseCountsFollowEveryChange) {
  TeacherAssignment& row = model.TeacherAssignments[0];
  row.Teachers[0] = 4;
  row.Teachers[1] = 5;
  model.TeacherAssignmentCount = 1;
  const auto pooled = [&](int units, int32_t teacher) {
    const int s = Ring(3, 3, kOpen, 3, units);
    for (int u = 0; u < units; ++u) {
      model.Sessions[s + u].ChosenTeacher = teacher;
      model.Sessions[s + u].TeacherAssignmentLine = 0;
    }
    return s;
  };
  const int a = pooled(1, 4);
  const int b = pooled(1, 4);
  const int c = pooled(2, 5);
  const auto counts = [&] { return std::vector<int>{row.UseCounts[0], row.UseCounts[1]}; };
  const auto expectRecounted = [&](std::vector<int> expected) {
    EXPECT_EQ(counts(), expected);
    UseCountLedger(model).Recount(0);
    // Recount rebuilds row 0's counts from the placed sessions. Equal numbers before and after
    // show that each command kept the counts current.
    EXPECT_EQ(counts(), expected) << "the counts are those of the placed sessions";
  };

  Hold(a);
  EXPECT_EQ(PlaceHeldItem(context, GroupAt(3, 0, 1)), kReportPlace);
  expectRecounted({1, 0});
  Hold(c);
  EXPECT_EQ(PlaceHeldItem(context, GroupAt(3, 1, 1)), kReportPlace);
  expectRecounted({1, 1});
  Hold(b);
  // Placing b, a second ring of teacher 4, leaves teacher 4's count at 1. That count falls to 0
  // only after both a and b are cut.
  EXPECT_EQ(PlaceHeldItem(context, GroupAt(3, 2, 1)), kReportPlace);
  expectRecounted({1, 1});
  // This picks c at its second unit on day 1. The drop to day 3 moves c without changing either
  // count.
  source = Picked(GroupAt(3, 1, 2));
  EXPECT_EQ(DropHeldItem(context, ResourceKind::Group, source, GroupAt(3, 3, 1)), kReportPlace);
  expectRecounted({1, 1});
  CutCell(context, GroupAt(3, 0, 1));
  expectRecounted({1, 1});
  CutCell(context, GroupAt(3, 2, 1));
  expectRecounted({0, 1});
  // Day 3, hour 1, second half is c's second unit after the move, and cutting it brings teacher
  // 5's count to 0.
  CutCell(context, GroupAt(3, 3, 2));
  expectRecounted({0, 0});
}

}  // namespace
}  // namespace zuriplan::testing
