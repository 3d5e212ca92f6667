/*
 * Tests the check of assignment lines: each test adds lines to the small school the fixture puts
 * in, runs CheckAssignments through FindingsOf, and compares the error rows against rows built by
 * Finding. A row holds the message, the table "ASIG", a line index and the item of the enum below.
 * Some tests first run AssignConnections or write the assignment table directly, because findings
 * about flexible connections and line numbers depend on that state. Rows are compared as ordered
 * vectors, so each expected vector also fixes the order in which the check reports.
 */
#include "database/check_assignments.h"

#include <gtest/gtest.h>

#include "model/connections.h"
#include "tests/database/data_check_fixture.h"

namespace zuriplan::testing {
namespace {

// The fields of the assignment grid, as ITEM counts them.
enum Item {
  // The values are the item numbers that findings carry. After the jump to 6 the members count on:
  // kSesi is 7, kTipo 8, kNCon 9, kSesiCon 10, kNConFlex 11 and kNivelCon 12. Items 4 and 5 are
  // not used by these tests.
  kAsig = 0,
  kGrup,
  kProf,
  kAula,
  kNHoras = 6,
  kSesi,
  kTipo,
  kNCon,
  kSesiCon,
  kNConFlex,
  kNivelCon
};

// The table name is always "ASIG". linea defaults to 0 because most tests check a single line in
// slot 0, while the message text counts from 1 and says "línea nº 1".
ErrorRow Finding(std::string text, int item, int linea = 0) {
  return {std::move(text), "ASIG", linea, item};
}

class CheckAssignmentsTest : public DataCheckFixture {
 protected:
  // The base SetUp must run first. PutSmallSchool then supplies the names a default line refers
  // to, so a line built from an empty LineSpec checks clean.
  void SetUp() override {
    DataCheckFixture::SetUp();
    PutSmallSchool();
  }

  // Returns only the finding rows. The test on headings shows that the section heading is in
  // Rows() but not here.
  std::vector<ErrorRow> Check() { return FindingsOf(CheckAssignments); }
};

// Each case is the default line with a few fields overridden by designated initialisers, and an
// empty Expected means that line must pass.
TEST_F(CheckAssignmentsTest, EachLineIsCheckedOnItsOwn) {
  struct Case {
    const char* Name;
    LineSpec Line;
    std::vector<ErrorRow> Expected;
  };
  // Some worked cases: Hours "31" with no sessions gives both the hours finding and the total
  // mismatch. Sessions "202" or "2.2" against Hours "4" gives a mismatch, although the digits
  // alone add to 4. Fifteen 1s against Hours "15" also reports a mismatch, besides too many
  // sessions, so the fifteenth session does not reach the total. In connected sessions, "21" and
  // "(2)." fit sessions "221", while "3", "222" and "2" against "2½" do not.
  const Case cases[] = {
      {"complete line", {}, {}},
      {"no group, teacher or room", {.Group = "", .Teacher = "", .Room = ""}, {}},
      {"no subject", {.Subject = ""}, {Finding("Asignatura desconocida en línea nº 1", kAsig)}},
      {"unknown subject",
       {.Subject = "FIS"},
       {Finding("Asignatura desconocida en línea nº 1", kAsig)}},
      {"unknown group", {.Group = "9Z"}, {Finding("Grupo desconocido en línea nº 1", kGrup)}},
      {"unknown teacher",
       {.Teacher = "ZZ"},
       {Finding("Profesor desconocido en línea nº 1", kProf)}},
      {"teacher pattern",
       {.Teacher = "T*"},
       {Finding("Profesor indeterminado (prohibido 'P*' p.ej.) en línea nº 1", kProf)}},
      {"undetermined teacher without group",
       {.Group = "", .Teacher = "*"},
       {Finding("Profesor indeterminado y sin grupo en línea nº 1", kProf)}},
      {"group pattern",
       {.Group = "1*"},
       {Finding("Grupo indeterminado (prohibido 'G*' p.ej.) en línea nº 1", kGrup)}},
      {"unknown room", {.Room = "R9"}, {Finding("Aula desconocida en línea nº 1", kAula)}},
      {"no hours",
       {.Hours = "0", .Sessions = ""},
       {Finding("Nº de horas incorrecto en línea nº 1", kNHoras)}},
      {"more hours than the week",
       {.Hours = "31", .Sessions = ""},
       {Finding("Nº de horas incorrecto en línea nº 1", kNHoras),
        Finding("Total de sesiones diferente de nº de horas. Línea nº 1", kSesi)}},
      {"two and a half hours", {.Hours = "2½", .Sessions = "2½"}, {}},
      {"half missing in sessions",
       {.Hours = "2½", .Sessions = "2"},
       {Finding("Total de sesiones diferente de nº de horas. Línea nº 1", kSesi)}},
      {"half without number",
       {.Hours = "2½", .Sessions = "½2"},
       {Finding("En sesiones. Antes del '½' debe haber un número (0,1,2..)", kSesi),
        Finding("Total de sesiones diferente de nº de horas. Línea nº 1", kSesi)}},
      {"a zero ends the sessions",
       {.Hours = "4", .Sessions = "202"},
       {Finding("Total de sesiones diferente de nº de horas. Línea nº 1", kSesi)}},
      {"marks are no sessions",
       {.Hours = "4", .Sessions = "2.2"},
       {Finding("Total de sesiones diferente de nº de horas. Línea nº 1", kSesi)}},
      {"14 sessions", {.Hours = "14", .Sessions = "11111111111111"}, {}},
      {"15 sessions",
       {.Hours = "15", .Sessions = "111111111111111"},
       {Finding("Total de sesiones diferente de nº de horas. Línea nº 1", kSesi),
        Finding("Demasiadas sesiones (más de 14) en línea nº 1", kSesi)}},
      {"kind G", {.Kind = 'G'}, {}},
      {"kind B", {.Kind = 'B'}, {}},
      {"kind g",
       {.Kind = 'g'},
       {Finding("Tipo incorrecto (' ' o 'G' o 'B') en línea nº 1", kTipo)}},
      {"connection 0",
       {.Connected = "2", .Number = 0},
       {Finding("Nº de conexión incorrecto (nº con<1 o nº con>999) en línea nº 1", kNCon)}},
      {"flexible connection 1000",
       {.Connected = "2", .Flex = 1000, .Level = 1},
       {Finding("Nº de conexión flexible incorrecto (nº con<1 o nº con>999) en línea nº 1",
                kNConFlex)}},
      {"level 9", {.Connected = "2", .Flex = 5, .Level = 9}, {}},
      {"level 10",
       {.Connected = "2", .Flex = 5, .Level = 10},
       {Finding("Nivel de conexión incorrecto (nivel<1 o nivel>5) en línea nº 1", kNivelCon)}},
      {"level without flexible connection",
       {.Level = 1},
       {Finding("Hay nivel de conexión sin nº de conexión flexible en línea nº 1", kNConFlex)}},
      {"flexible connection without level",
       {.Connected = "2", .Flex = 5},
       {Finding("Nº de conexión flexible sin nivel en línea nº 1", kNivelCon)}},
      {"dots in a flexible connection",
       {.Connected = "2.", .Flex = 5, .Level = 1},
       {Finding("No se puede poner puntos en conexión flexible - línea nº 1", kSesiCon)}},
      {"undetermined teacher in a flexible connection",
       {.Teacher = "*", .Connected = "22", .Flex = 5, .Level = 1},
       {Finding("Profesor indeterminado usado en conexión flexible en línea nº 1", kProf)}},
      {"connection without sessions",
       {.Number = 3},
       {Finding("Hay nº de conexión y no hay sesiones conectadas en línea nº 1", kSesiCon)}},
      {"sessions without connection",
       {.Connected = "2"},
       {Finding("Hay sesiones conectadas y no hay nº de conexión en línea nº 1", kNCon)}},
      {"undetermined teacher connects some hours only",
       {.Teacher = "*", .Connected = "2", .Number = 3},
       {Finding("Total de sesiones conectadas diferente de nº de horas (y profesor *). Línea nº 1",
                kSesiCon)}},
      {"connected sessions of the line",
       {.Hours = "5", .Sessions = "221", .Connected = "21", .Number = 3},
       {}},
      {"a grouped session and a gap",
       {.Hours = "5", .Sessions = "221", .Connected = "(2).", .Number = 3},
       {}},
      {"a session the line lacks",
       {.Hours = "5", .Sessions = "221", .Connected = "3", .Number = 3},
       {Finding("Sesiones de conexión incorrectas en línea nº 1", kSesiCon)}},
      {"a session used twice",
       {.Hours = "5", .Sessions = "221", .Connected = "222", .Number = 3},
       {Finding("Sesiones de conexión incorrectas en línea nº 1", kSesiCon)}},
      {"a whole hour is no hour and a half",
       {.Hours = "2½", .Sessions = "2½", .Connected = "2", .Number = 3},
       {Finding("Sesiones de conexión incorrectas en línea nº 1", kSesiCon)}},
      {"dots only",
       {.Connected = "...", .Number = 3},
       {Finding("Sesiones de conexión incorrectas en línea nº 1", kSesiCon)}},
      {"no teacher assignment for the group",
       {.Group = "1B", .Teacher = "*"},
       {Finding("Profesor '*' no definido en asig. de profesores en línea nº 1", kProf)}},
      {"unclosed parenthesis",
       {.Connected = "(2", .Number = 3},
       {Finding("Falta cierre de paréntesis en línea nº 1", kSesiCon)}},
      {"empty parentheses",
       {.Connected = "2()", .Number = 3},
       {Finding("Paréntesis vacío en línea nº 1", kSesiCon)}},
  };
  for (const Case& c : cases) {
    ResetErrorTable(*dataMod, model);
    model.AssignmentCount = 0;
    AddLine(c.Line);
    EXPECT_EQ(Check(), c.Expected) << c.Name;
  }
}

// The check trims the trailing spaces of "T1 " in the stored field and still finds "MAT " as a
// known subject. It brings the count down from 7 to 1, the only slot that still has an Id after
// slot 1 is freed. With no findings, only the section heading is written.
TEST_F(CheckAssignmentsTest, HeadingTrimsAndTheCountOfLines) {
  AddLine({.Subject = "MAT ", .Teacher = "T1 "});
  AddLine({});
  model.Assignments[1].Id = kNone;
  model.AssignmentCount = 7;
  EXPECT_TRUE(Check().empty());
  EXPECT_EQ(Rows(), (std::vector<ErrorRow>{{"EN ASIGNATURAS", "ASIG", -1, -1}}));
  EXPECT_EQ(FieldText(model.Assignments[0].TeacherAbbrev), "T1");
  EXPECT_EQ(model.AssignmentCount, 1);
}

// The first line still has an unknown subject, yet its "2½" sets HalfHourMode to 1. A later check
// of a plain line leaves the mode at 1.
TEST_F(CheckAssignmentsTest, AHalfSignSwitchesTheHalfHourOptionOnWhateverElseIsWrong) {
  AddLine({.Subject = "FIS", .Hours = "2½", .Sessions = "2½"});
  EXPECT_EQ(Check().size(), 1u);
  EXPECT_EQ(model.Parameters.HalfHourMode, 1);
  model.AssignmentCount = 0;
  AddLine({});
  Check();
  EXPECT_EQ(model.Parameters.HalfHourMode, 1);  // never switched back
}

// Normal connection 3 is used on a line inside flexible connection 5 and on a line outside it,
// which gives two identical kNCon rows.
TEST_F(CheckAssignmentsTest, ConnectionsUsedInsideAndOutsideAFlexibleOne) {
  AddLine({.Connected = "2", .Number = 3, .Flex = 5, .Level = 1});
  AddLine({.Group = "1B", .Connected = "2", .Number = 3});
  const std::string inside =
      "Conex. normal 3 usada dentro y fuera de conex. flexible 5. Línea nº 1";
  EXPECT_EQ(Check(), (std::vector<ErrorRow>{Finding(inside, kNCon), Finding(inside, kNCon)}));
}

// Both lines are at level 1 of flexible connection 5 and are joined by normal connection 3, with
// connected sessions "2" and "22". Each line gets the level row and then the session-count row,
// line by line.
TEST_F(CheckAssignmentsTest, MembersOfOneLevelShareNoConnectionAndSessionCount) {
  AddLine({.Connected = "2", .Number = 3, .Flex = 5, .Level = 1});
  AddLine({.Group = "1B", .Teacher = "T2", .Connected = "22", .Number = 3, .Flex = 5, .Level = 1});
  std::vector<ErrorRow> expected;
  for (int line = 0; line < 2; ++line) {
    const std::string number = std::to_string(line + 1);
    expected.push_back(Finding(
        "Dos asignaturas del mismo nivel conectadas en conexión flexible 5 en línea nº " + number,
        kNivelCon, line));
    expected.push_back(
        Finding("Dos asig. conectadas en conex. flexible deben tener el mismo nº "
                "de sesiones. Línea nº " +
                    number,
                kSesiCon, line));
  }
  EXPECT_EQ(Check(), expected);
}

// When 5 is both the normal and the flexible number, each line gets four rows in the order pushed
// below, with the "both" text once under kNCon and once under kNConFlex.
TEST_F(CheckAssignmentsTest, ANumberUsedAsBothConnections) {
  AddLine({.Connected = "2", .Number = 5, .Flex = 5, .Level = 1});
  AddLine({.Group = "1B", .Teacher = "T2", .Connected = "2", .Number = 5, .Flex = 5, .Level = 1});
  std::vector<ErrorRow> expected;
  for (int line = 0; line < 2; ++line) {
    const std::string number = std::to_string(line + 1);
    const std::string both =
        "Conexión 5 usada como conexión normal y como conexión flexible en línea nº " + number;
    expected.push_back(
        Finding("Igual nivel en la conexión 5 dentro de conexión flexible 5 en línea nº " + number,
                kNivelCon, line));
    expected.push_back(Finding(both, kNCon, line));
    expected.push_back(Finding(
        "Dos asignaturas del mismo nivel conectadas en conexión flexible 5 en línea nº " + number,
        kNivelCon, line));
    expected.push_back(Finding(both, kNConFlex, line));
  }
  EXPECT_EQ(Check(), expected);
}

TEST_F(CheckAssignmentsTest, ALevelHoldsNoMoreSessionsThanTheWeekHasUnits) {
  // One day of two hours: two whole-hour units in the week.
  model.Parameters.DaysPerWeek = 1;
  model.Parameters.HoursPerDay = 2;  // two columns in whole hours
  AddLine({.Hours = "2", .Sessions = "2", .Connected = "2", .Flex = 5, .Level = 1});
  AddLine({.Group = "1B",
           .Teacher = "T2",
           .Hours = "2",
           .Sessions = "2",
           .Connected = "2",
           .Flex = 5,
           .Level = 1});
  // The two level-1 lines together need more than the two units, and the row is written only
  // against the second line (index 1, "nº 2").
  EXPECT_EQ(Check(), (std::vector<ErrorRow>{Finding(
                         "Demasiadas horas en el nivel 1 de la conexión flexible 5 en línea nº 2",
                         kNivelCon, 1)}));
}

// A line that no column of its flexible connection can take is reported, never dropped unseen.
TEST_F(CheckAssignmentsTest, MembersTheGridCouldNotLayAreReported) {
  // The level-1 line takes both hours of the one-day week, so the level-2 line has no column left.
  model.Parameters.DaysPerWeek = 1;
  model.Parameters.HoursPerDay = 2;
  AddLine({.Hours = "2", .Sessions = "2", .Connected = "2", .Flex = 5, .Level = 1});
  AddLine({.Group = "1B", .Hours = "1", .Sessions = "1", .Connected = "1", .Flex = 5, .Level = 2});
  model.Flags.ConnectionsPending = 1;
  // The build still succeeds and returns 1. It records the line as {5, 2, 1}, which matches
  // flexible connection 5, level 2 and slot 1 in the expected message.
  ASSERT_EQ(AssignConnections(model, host, messages), 1);
  ASSERT_EQ(model.UnarrangedMembers, (std::vector<UnarrangedMember>{{5, 2, 1}}));

  EXPECT_EQ(
      Check(),
      (std::vector<ErrorRow>{Finding(
          "Conexión flexible 5, nivel 2: la línea no cabe en ninguna columna.", kNConFlex, 1)}));

  // Not for a line freed since.
  ResetErrorTable(*dataMod, model);
  // UnarrangedMembers still lists slot 1, but once the slot has no Id, the check no longer reports
  // it.
  model.Assignments[1].Id = kNone;
  EXPECT_TRUE(Check().empty());
}

TEST_F(CheckAssignmentsTest, LineNumbersFollowTheAssignmentTableAndLiveInTheExtras) {
  model.Flags.ConnectionsPending = 1;
  AddLine({.Subject = "FIS"});
  AddLine({.Subject = "QUI"});
  ASSERT_EQ(AssignConnections(model, host, messages), 1);
  dbf::Table& table = dataMod->TablaAsig;
  table.Open();
  // Rows are appended under the "N" index. Each pair gives a line number and the assignment slot
  // in the "ID" field.
  table.SetIndexName("N");
  for (const auto& [n, id] : {std::pair{1, 1}, std::pair{2, 0}}) {
    ASSERT_TRUE(table.Append());
    table.FieldByName("N").SetInteger(n);
    table.FieldByName("ID").SetInteger(id);
    ASSERT_TRUE(table.Post());
  }
  EXPECT_EQ(Check(),
            (std::vector<ErrorRow>{Finding("Asignatura desconocida en línea nº 2", kAsig, 1),
                                   Finding("Asignatura desconocida en línea nº 1", kAsig, 0)}));
  EXPECT_EQ(model.AssignmentExtras[0].LineNumber, 2);
  EXPECT_EQ(model.AssignmentExtras[1].LineNumber, 1);
}

}  // namespace
}  // namespace zuriplan::testing
