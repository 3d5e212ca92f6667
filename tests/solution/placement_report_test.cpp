/*
 * Checks the report built before a ring is put at a cell: whether the placement is blocked or only
 * warned about, the text lines naming what must move and why, and the moves left in the scratch
 * combination. Each case fills the fixture's model through Occupy, Ring, AddSession and PlaceRing.
 * Report then sets the held working session and calls BuildPlacementReport, which writes into the
 * fixture's blocked, warning and list fields. Report never resets those fields, so a test that
 * builds several reports clears them itself. Line capping and the displaced list are checked by
 * calling AddReportLine and BuildDisplacedList directly.
 */
#include "solution/placement_report.h"

#include "generation/session_description.h"
#include "platform/text/cp1252.h"
#include "tests/solution/editing_fixture.h"

namespace zuriplan::testing {
namespace {

class PlacementReportTest : public EditingFixture {
 protected:
  // Builds the report for putting the working session s with its ring at cell.
  PlacementReport Report(int s, int cell) {
    model.Held.WorkingSession = s;
    PlacementReport report;
    // BuildPlacementReport takes the session from model.Held, so the assignment above must come
    // first. The three outputs are fixture fields and keep whatever an earlier call left in them.
    BuildPlacementReport(context, report, cell, blocked, warning, list);
    return report;
  }
  // DescribeSession gives Windows-1252 text; converting it to UTF-8 lets it compare with the UTF-8
  // literals of the expected lines.
  std::string Desc(int s) const { return Cp1252ToUtf8(DescribeSession(model, s).View()); }
  // n counts bytes of the converted UTF-8 text; the warnings below expect the first 10 or 9 bytes
  // of the description.
  std::string Head(int s, std::size_t n) const { return Desc(s).substr(0, n); }
  // A ring of one session using only a group, a teacher or a room, placed at cell.
  void Occupy(int line, int group, int teacher, int room, int cell) {
    // PlaceRing returning 0 is taken as success; the resources not named are passed as kNone.
    EXPECT_EQ(PlaceRing(model, Ring(line, group, teacher, room, 1), cell), 0);
  }

  // Outputs of BuildPlacementReport, shared by every Report call within one test.
  bool blocked = false;
  bool warning = false;
  DisplacementList list;
};

TEST_F(PlacementReportTest, TenRingsToDisplaceBlockNineDoNot) {
  // The ring to be placed holds group 1, teacher 1 and room 1 over four units from hour 1, so it
  // meets every occupant. Eight occupants come from the group and teacher loop, and rings - 8 from
  // the room loop: 9 gives one room ring and 10 gives two. Nine is therefore still allowed, and
  // ten is the first count that blocks.
  for (const int rings : {9, 10}) {
    SCOPED_TRACE(rings);
    // Each pass clears the solution, the session count, both flags, the list and the combinations,
    // so the second pass does not see the rings of the first.
    ClearSolution(model, 1);
    model.LastSession = -1;
    blocked = warning = false;
    list = DisplacementList();
    ClearCombinations(model.Combinations, 1);
    // Four group and four teacher occupants over hours 1 to 4, then one or two of the room.
    for (int h = 1; h <= 4; ++h) {
      Occupy(2, 1, kNone, kNone, Cell(0, h));
      Occupy(3, kNone, 1, kNone, Cell(0, h));
    }
    for (int h = 1; h <= rings - 8; ++h) Occupy(4, kNone, kNone, 1, Cell(0, h));
    const PlacementReport report = Report(Ring(5, 1, 1, 1, 4), Cell(0, 1));
    EXPECT_EQ(blocked, rings == 10);
    EXPECT_EQ(report.Blocked, rings == 10);
    // A blocked report carries the "too many" line in place of the displacement heading. The
    // trailing space of the heading is part of the expected text.
    const bool tooMany = std::count(report.Lines.begin(), report.Lines.end(),
                                    "Exceso de sesiones para desplazar.") == 1;
    EXPECT_EQ(tooMany, rings == 10);
    EXPECT_EQ(std::count(report.Lines.begin(), report.Lines.end(), "Es necesario desplazar: "),
              rings == 10 ? 0 : 1);
  }
}

TEST_F(PlacementReportTest, ABlockOnTheFirstUnitStopsTheReport) {
  // The fixed ring shares group 1 with the first unit of the session being placed, so that unit is
  // the one that meets the block.
  const int fixed = Ring(2, 1, 2, 2, 1);
  ASSERT_EQ(PlaceRing(model, fixed, Cell(0, 1)), 0);
  model.Sessions[fixed].Flags = kFixedFlag;
  Occupy(3, 3, 3, 3, Cell(0, 1));  // in the way of the second member
  const int first = AddSession(1, 1, 1, 1);
  AddSession(4, 3, 4, 4);
  Link(first, 2);

  // The report stops after two lines: the occupant of group 3 in the way of the second member is
  // never listed, because the fixed session on the first unit ends the report. It is blocked with
  // no warning.
  const PlacementReport report = Report(first, Cell(0, 1));
  EXPECT_TRUE(blocked);
  EXPECT_FALSE(warning);
  EXPECT_EQ(report.Lines, (std::vector<std::string>{
                              "Para poner " + Desc(first) + " -> Day1(1.0)",
                              "Es necesario desplazar una sesión fija: (" + Desc(fixed) + ")"}));
}

TEST_F(PlacementReportTest, DisplacedRingsUnderOneHeadingOneLinePerFirstUnit) {
  const int m1 = AddSession(2, 1, 2, 2, 0);
  AddSession(2, 1, 2, 2, 1);
  const int m3 = AddSession(3, 3, 3, 3, 0);
  Link(m1, 3);
  model.Sessions[m1].BlockUnits = model.Sessions[m1 + 1].BlockUnits = 2;
  ASSERT_EQ(PlaceRing(model, m1, Cell(0, 1)), 0);
  const int s = Ring(1, 1, 1, 1, 2);

  // The two-unit ring of group 1 meets the line-2 block on group 1. The block is listed once, by
  // m1, and its ring partner m3 follows under the same heading.
  const PlacementReport report = Report(s, Cell(0, 1));
  EXPECT_FALSE(blocked);
  EXPECT_TRUE(warning);
  EXPECT_EQ(report.Lines, (std::vector<std::string>{"Para poner " + Desc(s) + " -> Day1(1.0)",
                                                    "Es necesario desplazar: ", " - " + Desc(m1),
                                                    " - " + Desc(m3)}));
  const Combination& log = model.Combinations.Scratch();
  // The log holds two moves: the new session going to the cell, then m1 leaving that cell with
  // destination -1.
  ASSERT_EQ(log.MoveCount, 2);
  EXPECT_EQ(log.Moves[0].Session, s);
  EXPECT_EQ(log.Moves[0].Destination, Cell(0, 1));
  EXPECT_EQ(log.Moves[1].Session, m1);
  EXPECT_EQ(log.Moves[1].Destination, -1);
  EXPECT_EQ(log.Moves[1].Origin, Cell(0, 1));
}

TEST_F(PlacementReportTest, WarningsComeInTheirOrder) {
  // A cut after hour 3 on the first entry and a daily limit of 2 for teacher 1 make the cut and
  // hours warnings appear at hour 3.
  model.Parameters.Cuts = {3, 0, 0, 0, 0, 0};
  model.Teachers[1].MaxHours = 2;
  PlacedRing(1, Cell(0, 1));  // the subject on that day
  PlacedRing(1, Cell(1, 1));  // and on the next
  if (model.AssignmentExtras.empty()) model.AssignmentExtras.assign(kAssignmentCapacity, {});
  model.AssignmentExtras[1].WeeklySessions = 3;
  // Buildings B before and C after differ from A, given to both units of the new ring below, so
  // both building warnings are raised.
  ASSERT_GE(PlacedInBuilding(6, 6, 1, Cell(0, 2), 'B'), 0);  // the teacher's class before
  ASSERT_GE(PlacedInBuilding(7, 1, 7, Cell(0, 5), 'C'), 0);  // the group's class after
  model.Teachers[1].Availability[Cell(0, 3)] = 'p';
  CellText& text = model.CellTexts[7];
  text.CellPosition = static_cast<int16_t>(Cell(0, 3));
  text.OwnerTeacher = 1;
  SetFieldText(text.Lines[0], "Guardia");
  const int s = Ring(1, 2);
  model.Sessions[s].Building = model.Sessions[s + 1].Building = 'A';

  // Each condition built above adds one line, and the lines must keep the order shown. The last
  // line is for the text that teacher 1 owns at the same cell.
  const PlacementReport report = Report(s, Cell(0, 3));
  EXPECT_FALSE(blocked);
  EXPECT_EQ(
      report.Lines,
      (std::vector<std::string>{
          "Para poner " + Desc(s) + " -> Day1(3.0)", Head(s, 10) + ", ya existe en ese día.",
          "Más horas de las permitidas por profesor y día para  T1",
          Head(s, 10) + ", se colocará sobre un corte.",
          Head(s, 10) + ", cambiará de edificio el profesor.",
          Head(s, 10) + ", cambiará de edificio el grupo.",
          "La alternancia no se cumple para " + Head(s, 9), "Celda no deseada por el profesor T1",
          "Se eliminará un texto del prof: T1 grupo:  y aula: . dia: 1 hora: 3.0"}));
  const Combination& log = model.Combinations.Scratch();
  ASSERT_EQ(log.MoveCount, 2);
  // After the session's own move, the second logged move carries 20000 as its session and the
  // text's cell as its origin.
  EXPECT_EQ(log.Moves[1].Session, 20000);
  EXPECT_EQ(log.Moves[1].Origin, Cell(0, 3));
}

TEST_F(PlacementReportTest, LinesAreCutAt99BytesAndTheHundredAndFirstIsDropped) {
  PlacementReport report;
  // In Windows-1252 each ñ is one byte, so 98 'a' and two ñ make 100 bytes, which are cut to 99
  // and keep one ñ.
  AddReportLine(report, std::string(98, 'a') + "ññ");
  EXPECT_EQ(report.Lines[0], std::string(98, 'a') + "ñ") << "counted in Windows-1252 bytes";
  // One line is already in, so 99 calls fill the report to 100 lines and the hundredth call
  // ("100") is dropped, leaving "99" last.
  for (int i = 1; i <= 100; ++i) AddReportLine(report, std::to_string(i));
  ASSERT_EQ(report.Lines.size(), 100u);
  EXPECT_EQ(report.Lines.back(), "99");
}

TEST_F(PlacementReportTest, DisplacedListKeepsOnlyRingsNotPutBack) {
  const int a = PlacedRing(2, Cell(0, 1));
  const int b = PlacedRing(3, Cell(0, 2));
  Combination& log = model.Combinations.Scratch();
  log.MoveCount = 0;
  // Each move is {session, destination, origin}. The last entry puts a back at Cell(1, 1), so only
  // b is still displaced, and the 20000 entry adds no line.
  log.Moves[log.MoveCount++] = {a, -1, Cell(0, 1)};
  log.Moves[log.MoveCount++] = {20000, -1, Cell(0, 3)};
  log.Moves[log.MoveCount++] = {b, -1, Cell(0, 2)};
  log.Moves[log.MoveCount++] = {a, Cell(1, 1), -1};
  int current = 0;
  BuildDisplacedList(model, current);
  EXPECT_EQ(current, kScratchCombinationRow);
  EXPECT_EQ(model.Displaced.Lines[0], 3) << "the line of b; a was put back";
  // -1 ends the displaced list.
  EXPECT_EQ(model.Displaced.Lines[1], -1);
}

}  // namespace
}  // namespace zuriplan::testing
