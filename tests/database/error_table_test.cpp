#include "database/error_table.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/database/data_check_fixture.h"

namespace zuriplan::testing {
namespace {

using ErrorTableTest = DataCheckFixture;

TEST_F(ErrorTableTest, RowsKeepTheirFieldsAndOnlyFindingsSetErrorsFound) {
  CheckContext context = Context();
  AddHeading(context, "EN ASIGNATURAS", "ASIG");
  EXPECT_EQ(model.Flags.ErrorsFound, 0);
  AddError(context, "Grupo desconocido en línea nº 3", "ASIG", 2, 1);
  EXPECT_EQ(model.Flags.ErrorsFound, 1);
  // A text longer than TEXTO is cut to its 100 characters.
  AddError(context, std::string(120, 'x'), "", -1, -1);

  EXPECT_EQ(Rows(), (std::vector<ErrorRow>{{"EN ASIGNATURAS", "ASIG", -1, -1},
                                           {"Grupo desconocido en línea nº 3", "ASIG", 2, 1},
                                           {std::string(100, 'x'), "", -1, -1}}));
  // The error list reads the file's Windows-1252 bytes.
  dataMod->TablaErrores.MoveTo(1);
  EXPECT_EQ(dataMod->TablaErrores.FieldByName("TEXTO").AsString(),
            "Grupo desconocido en l\xEDnea n\xBA 3");
}

TEST_F(ErrorTableTest, ResetEmptiesTheTableAndLeavesABlankRowBeingInserted) {
  CheckContext context = Context();
  AddError(context, "Sin nivel en línea nº 1", "ASIGPROF", 0, 2);
  ResetErrorTable(*dataMod, model);

  EXPECT_EQ(model.Flags.ErrorsFound, 0);
  EXPECT_EQ(dataMod->TablaErrores.State(), dbf::TableState::Insert);
  EXPECT_TRUE(Rows().empty());
  // A closed table is opened by the next row.
  dataMod->TablaErrores.Close();
  AddHeading(context, "ERRORES:", "");
  EXPECT_EQ(Rows().size(), 1u);
}

// A family checked again (a tab left once more) replaces the rows it wrote before, wherever they
// stand; headings and warnings of others, and other families' findings, stay as they were.
TEST_F(ErrorTableTest, AFamilyCheckedAgainReplacesOnlyItsOwnFindings) {
  CheckContext context = Context();
  AddHeading(context, "ERRORES:", "");
  BeginFindings(context, "EN ASIGNATURAS", "ASIG");
  AddError(context, "Sin horas en línea nº 1", "ASIG", 0, 6);
  AddError(context, "Grupo desconocido en línea nº 2", "ASIG", 1, 1);
  BeginFindings(context, "EN PROFESORES: ", "PROFES");
  AddError(context, "Abreviatura repetida en nº 2", "PROFES", 1, -1);
  AddHeading(context, "ADVERTENCIAS", "");
  AddError(context, "Línea sin sesiones posibles", "ASIG", 2, -1);

  BeginFindings(context, "EN ASIGNATURAS", "ASIG");
  AddError(context, "Grupo desconocido en línea nº 2", "ASIG", 1, 1);
  BeginFindings(context, "EN PROFESORES: ", "PROFES");

  EXPECT_EQ(Rows(), (std::vector<ErrorRow>{{"ERRORES:", "", -1, -1},
                                           {"ADVERTENCIAS", "", -1, -1},
                                           {"Línea sin sesiones posibles", "ASIG", 2, -1},
                                           {"EN ASIGNATURAS", "ASIG", -1, -1},
                                           {"Grupo desconocido en línea nº 2", "ASIG", 1, 1},
                                           {"EN PROFESORES:", "PROFES", -1, -1}}));
  EXPECT_EQ(model.Flags.ErrorsFound, 1);

  // Once a family's findings are gone and no other is listed, the list holds no finding.
  ResetErrorTable(*dataMod, model);
  BeginFindings(context, "EN NOMBRES DE ASIGNATURAS", "NOMASG");
  AddError(context, "Sin abreviatura en línea nº 2", "NOMASG", 1, 0);
  BeginFindings(context, "EN NOMBRES DE ASIGNATURAS", "NOMASG");
  EXPECT_EQ(Rows(), (std::vector<ErrorRow>{{"EN NOMBRES DE ASIGNATURAS", "NOMASG", -1, -1}}));
  EXPECT_EQ(model.Flags.ErrorsFound, 0);
}

// ITEM leads the error list to the field: its position among the grid's fields, less one.
TEST_F(ErrorTableTest, ItemsFollowTheGridsFieldOrder) {
  struct Case {
    dbf::Table* Table;
    const char* Field;
    int32_t Item;
  };
  const Case cases[] = {
      {&dataMod->TablaNomAsg, "ABREV", 0},  {&dataMod->TablaNomAsg, "POND", 3},
      {&dataMod->TablaAsig, "ASIG", 0},     {&dataMod->TablaAsig, "NHORAS", 6},
      {&dataMod->TablaAsig, "SESI", 7},     {&dataMod->TablaAsig, "NCONFLEX", 11},
      {&dataMod->TablaAsigProf, "ASIG", 1}, {&dataMod->TablaAsigProf, "NIVEL", 2},
      {&dataMod->TablaAsigProf, "PR2", 6},  {&dataMod->TablaAsig, "NOEXISTE", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FieldItems(*c.Table).Of(c.Field), c.Item) << c.Table->TableName() << " " << c.Field;
    c.Table->Open();  // an open table without a layout gives its file order too
    EXPECT_EQ(FieldItems(*c.Table).Of(c.Field), c.Item) << c.Table->TableName() << " " << c.Field;
    c.Table->Close();
  }
}

}  // namespace
}  // namespace zuriplan::testing
