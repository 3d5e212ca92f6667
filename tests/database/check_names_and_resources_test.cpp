/*
 * Exercises CheckSubjectNames and CheckResources on a DataCheckFixture model: each test fills
 * slots with the fixture's Put helpers, builds a CheckContext, runs a check and compares the
 * errors table row by row. A table's findings follow one heading row whose line and item are -1. A
 * finding's line is the zero-based position of its slot among the used slots while its text counts
 * from one, and its item names the field. Beyond the rows, the tests pin the side effects: trimmed
 * abbreviations, the ErrorsFound flag, CheckRunning cleared and the browse position kept.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "database/check_resources.h"
#include "database/check_subject_names.h"
#include "tests/database/data_check_fixture.h"

namespace zuriplan::testing {
namespace {

using CheckSubjectNamesTest = DataCheckFixture;

TEST_F(CheckSubjectNamesTest, ReportsMissingAndRepeatedAbbreviationsAndWeights) {
  PutSubject(0, "MAT", 1);
  PutSubject(1, "", 5);      // no abbreviation: never a repetition
  PutSubject(2, "LEN ", 3);  // repeated once its blank is gone
  PutSubject(4, "LEN", 0);   // slot 3 is free and has no line
  PutSubject(5, "ING", 6);
  CheckContext context = Context();
  CheckSubjectNames(context);

  EXPECT_EQ(Rows(), (std::vector<ErrorRow>{
                        {"EN NOMBRES DE ASIGNATURAS", "NOMASG", -1, -1},
                        {"Sin abreviatura en línea nº 2", "NOMASG", 1, 0},
                        {"Abreviatura repetida en nº 3", "NOMASG", 2, 0},
                        {"Abreviatura repetida en nº 4", "NOMASG", 3, 0},
                        {"Ponderación errónea en línea nº 4 (entre 1 y 5)", "NOMASG", 3, 3},
                        {"Ponderación errónea en línea nº 5 (entre 1 y 5)", "NOMASG", 4, 3},
                    }));
  // The check writes the trimmed abbreviation back into the model, which is how "LEN " came to
  // match "LEN".
  EXPECT_EQ(FieldText(model.SubjectNames[2].Abbrev), "LEN");
  // Any finding sets ErrorsFound to 1.
  EXPECT_EQ(model.Flags.ErrorsFound, 1);
  EXPECT_FALSE(dataMod->CheckRunning);
}

TEST_F(CheckSubjectNamesTest, LineNumbersFollowTheRowsOfTheTableInItsOrder) {
  PutSubject(0, "");
  PutSubject(1, "");
  dbf::Table& table = dataMod->TablaNomAsg;
  table.Open();
  for (const auto& [n, id] : {std::pair{1, 1}, std::pair{2, 0}}) {
    ASSERT_TRUE(table.Append());
    table.FieldByName("N").SetInteger(n);
    table.FieldByName("ID").SetInteger(id);
    ASSERT_TRUE(table.Post());
  }
  // Leaving the cursor on the last row lets the final expectation show that the check puts it back
  // where it was.
  table.Last();
  CheckContext context = Context();
  CheckSubjectNames(context);

  EXPECT_EQ(Texts(),
            (std::vector<std::string>{"EN NOMBRES DE ASIGNATURAS", "Sin abreviatura en línea nº 2",
                                      "Sin abreviatura en línea nº 1"}));
  EXPECT_EQ(table.Position(), 1);  // the current row is kept
}

// With ChecksEnabled at 0 neither check appends a row, and CheckResources returns 0 although slot
// 0 lacks an abbreviation.
TEST_F(CheckSubjectNamesTest, DisabledChecksAppendNothing) {
  PutSubject(0, "");
  model.Flags.ChecksEnabled = 0;
  CheckContext context = Context();
  CheckSubjectNames(context);
  EXPECT_EQ(CheckResources(context, ResourceKind::Group, -1), 0);
  EXPECT_TRUE(Rows().empty());
}

using CheckResourcesTest = DataCheckFixture;

// Slot 1's empty abbreviation counts as missing, not repeated, while both copies of 1A are
// reported. A slot's missing fields are listed before its repetition, and group findings carry
// item -1.
TEST_F(CheckResourcesTest, ReportsGroupFieldsRepetitionsAndUnknownGridCodes) {
  PutGroup(0, "1A", "ESO", "1");
  PutGroup(1, "", "", "1", "");  // no abbreviation, level or letter
  PutGroup(2, "1A", "ESO", "", "B");
  Resource& coded = PutGroup(3, "2A", "ESO", "2");
  coded.Availability[0] = 'q';
  coded.Availability[5] = ' ';
  coded.Availability[59] = '?';  // last cell of the default week
  coded.Availability[60] = '?';  // beyond it: not looked at
  CheckContext context = Context();

  // CheckResources returns 1 when its call found anything.
  EXPECT_EQ(CheckResources(context, ResourceKind::Group, -1), 1);
  EXPECT_EQ(Rows(), (std::vector<ErrorRow>{
                        {"EN GRUPOS:", "GRUPOS", -1, -1},
                        {"Abreviatura repetida en nº 1", "GRUPOS", 0, -1},
                        {"Nº 2 sin abreviatura", "GRUPOS", 1, -1},
                        {"Grupo nº 2 sin nivel", "GRUPOS", 1, -1},
                        {"Grupo nº 2 sin grupo", "GRUPOS", 1, -1},
                        {"Grupo nº 3 sin curso", "GRUPOS", 2, -1},
                        {"Abreviatura repetida en nº 3", "GRUPOS", 2, -1},
                        {"Caracter incorrecto en el cuadro horario Nº 4", "GRUPOS", 3, -1},
                        {"Caracter incorrecto en el cuadro horario Nº 4", "GRUPOS", 3, -1},
                        {"Caracter incorrecto en el cuadro horario Nº 4", "GRUPOS", 3, -1},
                    }));
  // Each wrong cell among the first 60 is reported once and overwritten with '.', so cells 0, 5
  // and 59 change while cell 60 keeps its '?'.
  EXPECT_EQ(std::string(coded.Availability, 61).substr(0, 6), "......");
  EXPECT_EQ(coded.Availability[59], '.');
  EXPECT_EQ(coded.Availability[60], '?');
}

TEST_F(CheckResourcesTest, TeachersAndRoomsNeedOnlyAnAbbreviationOfTheirOwn) {
  PutResource(model.Teachers, 0, "T1");
  PutResource(model.Teachers, 1, "T2");
  PutResource(model.Rooms, 0, "R1");
  PutResource(model.Rooms, 1, "R1");
  CheckContext context = Context();

  // Distinct teacher abbreviations give 0.
  EXPECT_EQ(CheckResources(context, ResourceKind::Teacher, -1), 0);
  // A finding of an earlier family stays: only this call's findings make the result.
  AddError(context, "x", "ASIG", 0, 0);
  EXPECT_EQ(CheckResources(context, ResourceKind::Teacher, -1), 0);
  EXPECT_EQ(model.Flags.ErrorsFound, 1);
  EXPECT_EQ(CheckResources(context, ResourceKind::Room, 1), 1);
  EXPECT_EQ(Rows().back(), (ErrorRow{"Abreviatura repetida en nº 2", "AULAS", 1, -1}));
  // The teachers checked again replace their heading.
  EXPECT_EQ(Rows()[1], (ErrorRow{"EN PROFESORES:", "PROFES", -1, -1}));
  // Checking the teachers twice still leaves a single teacher heading.
  EXPECT_EQ(std::ranges::count(Texts(), "EN PROFESORES:"), 1);
}

TEST_F(CheckResourcesTest, AnEmptyTableGivesNoHeading) {
  PutResource(model.Rooms, 0, "");
  CheckContext context = Context();
  // The room with no abbreviation yields a heading and one finding.
  EXPECT_EQ(CheckResources(context, ResourceKind::Room, -1), 1);
  ASSERT_EQ(Rows().size(), 2u);
  // Once the table shows no row, what was listed of it goes too.
  dataMod->TablaAula.Open();  // only in memory: the table shows no rows
  // Nothing is reported now, and ErrorsFound drops back to 0 because the rows of the earlier room
  // check are removed.
  EXPECT_EQ(CheckResources(context, ResourceKind::Room, -1), 0);
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(model.Flags.ErrorsFound, 0);
  EXPECT_FALSE(dataMod->CheckRunning);
}

}  // namespace
}  // namespace zuriplan::testing
