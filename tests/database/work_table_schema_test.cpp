/*
 * Checks the static table definitions against fixed expectations. Every definition, from both
 * catalogues and the import layout, must pass the dbf layer's validation. The program-folder
 * catalogue must list its tables in a fixed order with given field and tag counts, and each
 * temporary twin must match its base table. Chosen fields must have given types and widths, some
 * tables carry special tags, and FindTableDef must find tables by file name whatever the case or
 * extension. FieldNames and TagNames flatten a definition into name lists, so the checks can
 * compare by position.
 */
#include "database/work_table_schema.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dbf/field_def.h"

namespace zuriplan {
namespace {

using dbf::FieldDef;
using dbf::IndexDef;

// Names come in definition order, so a position in this vector is the same position in
// table.Fields.
std::vector<std::string> FieldNames(const WorkTableDef& table) {
  std::vector<std::string> names;
  for (const FieldDef& field : table.Fields) names.push_back(field.Name);
  return names;
}

// Names come in definition order, so position i here is table.Indexes[i], as the Descending loops
// below assume.
std::vector<std::string> TagNames(const WorkTableDef& table) {
  std::vector<std::string> names;
  for (const IndexDef& tag : table.Indexes) names.push_back(tag.Name);
  return names;
}

TEST(WorkTableSchema, EveryTableIsOneTheDbaseLayerCanCreate) {
  // The import layout is gathered alongside both catalogues, so all three sources go through the
  // same validation.
  std::vector<const WorkTableDef*> tables{&ImportAssignmentLayout()};
  for (const WorkTableDef& table : WorkTableCatalogue()) tables.push_back(&table);
  for (const WorkTableDef& table : TemplateTableCatalogue()) tables.push_back(&table);
  for (const WorkTableDef* table : tables) {
    // The table name is streamed into the failure, so a throw names the definition that caused it.
    EXPECT_NO_THROW(dbf::ValidateTableDefinition(table->Name, table->Fields, table->Indexes))
        << table->Name;
  }
}

TEST(WorkTableSchema, ProgramFolderTablesInOrderOfCreation) {
  struct Expected {
    const char* Name;
    std::size_t Fields;
    std::size_t Tags;
  };
  // Each entry is compared by position with the catalogue, so this list must follow the
  // catalogue's order. Names keep the catalogue's own spelling, with or without ".dbf".
  const std::vector<Expected> expected = {
      {"NomAsg.dbf", 9, 4}, {"Asig", 16, 9},      {"AsigTemp", 16, 9},   {"Prof", 10, 4},
      {"profTemp", 10, 4},  {"Grup", 11, 3},      {"grupTemp", 11, 3},   {"Aula", 9, 4},
      {"aulaTemp", 9, 4},   {"Conex", 4, 1},      {"Errores", 4, 0},     {"Asigprof", 25, 4},
      {"Soluc", 11, 2},     {"SinColoc", 15, 15}, {"Coloc", 15, 15},     {"Fijas", 15, 15},
      {"Marcadas", 15, 15}, {"Reasig", 15, 15},   {"noprohib", 15, 15},  {"noprefer", 15, 15},
      {"noalter", 15, 15},  {"infoprof", 9, 9},   {"profdisp", 143, 43}, {"Textocel", 1, 1},
      {"Depart", 1, 1},     {"inciden.dbf", 2, 1}};
  const std::vector<WorkTableDef>& tables = WorkTableCatalogue();
  // The assertion stops the test before the loop could index past the shorter list.
  ASSERT_EQ(tables.size(), expected.size());
  for (std::size_t i = 0; i < tables.size(); ++i) {
    EXPECT_EQ(tables[i].Name, expected[i].Name);
    EXPECT_EQ(tables[i].Fields.size(), expected[i].Fields) << tables[i].Name;
    EXPECT_EQ(tables[i].Indexes.size(), expected[i].Tags) << tables[i].Name;
  }
}

TEST(WorkTableSchema, TwinsHaveTheLayoutOfTheirBaseTables) {
  for (const auto& [base, twin] : {std::pair{"Asig", "AsigTemp"}, std::pair{"Prof", "profTemp"},
                                   std::pair{"Grup", "grupTemp"}, std::pair{"Aula", "aulaTemp"}}) {
    const WorkTableDef* baseTable = FindTableDef(base);
    const WorkTableDef* twinTable = FindTableDef(twin);
    // FindTableDef can return null, and the assertion guards the dereferences below.
    ASSERT_TRUE(baseTable && twinTable) << base;
    EXPECT_EQ(twinTable->Fields, baseTable->Fields) << twin;
    EXPECT_EQ(twinTable->Indexes, baseTable->Indexes) << twin;
  }
}

TEST(WorkTableSchema, TypesAndWidthsOfTheLogicalKinds) {
  // The lower-case lookup finds "Soluc" because FindTableDef ignores case, as the last test
  // checks.
  const WorkTableDef& soluc = *FindTableDef("soluc");
  EXPECT_EQ(soluc.Fields[8], FieldDef::SmallInt("DIA"));
  EXPECT_EQ(soluc.Fields[9], FieldDef::Float("HORA"));
  EXPECT_EQ(FindTableDef("inciden")->Fields[0], FieldDef::Integer("NASIG"));
  EXPECT_EQ(FindTableDef("AsigCurPl")->Fields[0], FieldDef::Integer("N"));
  EXPECT_EQ(FindTableDef("prof")->Fields[9], FieldDef::Character("CUAD2", 200));
  const WorkTableDef& teacherAssignments = *FindTableDef("Asigprof");
  EXPECT_EQ(teacherAssignments.Fields[5], FieldDef::Character("PR1", 4));
  EXPECT_EQ(teacherAssignments.Fields[24], FieldDef::Character("NGR10", 2));
}

TEST(WorkTableSchema, SpecialTags) {
  const WorkTableDef& groups = *FindTableDef("grup");
  EXPECT_EQ(groups.Indexes.back(), (IndexDef{"TNCG", "TURNO+NIVEL+CURSO+GRUPO", false}));

  // The session lists tag NIVELCON before CONFLEX, unlike their fields.
  const WorkTableDef& list = *FindTableDef("Marcadas");
  // Tags 12 and 13 are in the opposite order to fields 12 and 13, so a tag position cannot be
  // derived from a field position.
  EXPECT_EQ(TagNames(list)[12], "NIVELCON");
  EXPECT_EQ(TagNames(list)[13], "CONFLEX");
  EXPECT_EQ(FieldNames(list)[12], "CONFLEX");

  const WorkTableDef& figures = *FindTableDef("infoprof");
  for (std::size_t i = 0; i < figures.Indexes.size(); ++i) {
    // The first three tags are ascending and every later tag is descending; profdisp follows the
    // same rule below.
    EXPECT_EQ(figures.Indexes[i].Descending, i >= 3) << figures.Indexes[i].Name;
  }
}

// The field positions give the grid's shape. Three leading fields come first, then 20 per day: L1
// at 3, L20 at 22, M1 at 23, J1 at 63 (3 + 3 × 20). That makes 3 + 7 × 20 = 143 fields, ending at
// D20.
TEST(WorkTableSchema, FreeCellsHaveOneFieldPerDayAndHourAndTagsForTheWorkingWeek) {
  const WorkTableDef& freeCells = *FindTableDef("profdisp");
  const std::vector<std::string> fields = FieldNames(freeCells);
  EXPECT_EQ(fields[3], "L1");
  EXPECT_EQ(fields[22], "L20");
  EXPECT_EQ(fields[23], "M1");
  EXPECT_EQ(fields[63], "J1");
  EXPECT_EQ(fields.back(), "D20");
  for (std::size_t i = 3; i < fields.size(); ++i) {
    // Every day-and-hour field is a one-character text field.
    EXPECT_EQ(freeCells.Fields[i], FieldDef::Character(fields[i], 1));
  }
  // Tags cover fewer cells than fields: 8 hours per day (L1 at 3, L8 at 10, M1 at 11) over five
  // days, ending at V8. That is 3 + 5 × 8 = 43 tags.
  const std::vector<std::string> tags = TagNames(freeCells);
  EXPECT_EQ(tags[3], "L1");
  EXPECT_EQ(tags[10], "L8");
  EXPECT_EQ(tags[11], "M1");
  EXPECT_EQ(tags.back(), "V8");
  for (std::size_t i = 0; i < tags.size(); ++i) {
    EXPECT_EQ(freeCells.Indexes[i].Descending, i >= 3) << tags[i];
  }
}

TEST(WorkTableSchema, ImportLayoutHasTipoconInsteadOfTheFlexibleConnection) {
  const WorkTableDef& layout = ImportAssignmentLayout();
  const std::vector<std::string> fields = FieldNames(layout);
  EXPECT_EQ(fields.size(), 15u);
  EXPECT_EQ(fields[11], "TIPOCON");
  // FindFieldIndex returns -1 for a missing field, so ID and NCONFLEX are absent from the import
  // layout.
  EXPECT_EQ(dbf::FindFieldIndex(layout.Fields, "ID"), -1);
  EXPECT_EQ(dbf::FindFieldIndex(layout.Fields, "NCONFLEX"), -1);
  EXPECT_EQ(TagNames(layout),
            (std::vector<std::string>{"N", "ASIG", "GRUP", "PROF", "AULA", "NCON", "EDIFICIO"}));
}

TEST(WorkTableSchema, TablesAreFoundByFileNameWhateverTheCase) {
  // The lookup ignores case and whether ".dbf" is written. "INCIDEN" finds "inciden.dbf", and
  // "ASIGCURPL.DBF" finds the template table stored as "AsigCurPl.DBF".
  for (const auto& [file, name] :
       {std::pair{"Nomasg.dbf", "NomAsg.dbf"}, std::pair{"asig.DBF", "Asig"},
        std::pair{"AsigProf.DBF", "Asigprof"}, std::pair{"proftemp.dbf", "profTemp"},
        std::pair{"INCIDEN", "inciden.dbf"}, std::pair{"ASIGCURPL.DBF", "AsigCurPl.DBF"}}) {
    const WorkTableDef* table = FindTableDef(file);
    ASSERT_NE(table, nullptr) << file;
    EXPECT_EQ(table->Name, name);
  }
  EXPECT_EQ(FindTableDef("confgen.DBF"), nullptr);
  // A bare extension with no name matches no definition.
  EXPECT_EQ(FindTableDef(".dbf"), nullptr);
}

}  // namespace
}  // namespace zuriplan
