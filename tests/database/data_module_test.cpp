/*
 * Tests TDataMod, the holder of the program's dBase tables and data sources. It covers
 * construction on a program folder, the component lists that map names to members, the template
 * database and its folder, each table's index and grid layout, and change notification through
 * data sources. Work tables live in the program folder and template tables under
 * Plantillas/general, which is found whatever the case of its name. Every test but the first gets
 * rebuilt work tables and the template files from DataModuleTest's SetUp.
 */
#include "database/data_module.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "database/data_module_components.h"
#include "database/recreate_work_tables.h"
#include "database/template_files.h"
#include "database/work_table_schema.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/table_operations.h"
#include "platform/host/scripted_host.h"
#include "tests/support/temp_dir.h"

namespace zuriplan {
namespace {

namespace fs = std::filesystem;

// Collects the field names of a table's grid layout in layout order, visible or not.
std::vector<std::string> DisplayNames(const dbf::Table& table) {
  std::vector<std::string> names;
  for (const dbf::FieldDisplay& field : table.DisplayFields()) names.push_back(field.Name);
  return names;
}

// A failing ASSERT returns only from this helper, as gtest fatal assertions do, so the test goes
// on after a failed append or post.
void AddRow(dbf::Table& table, const std::vector<std::pair<const char*, const char*>>& values) {
  ASSERT_TRUE(table.Append());
  for (const auto& [field, text] : values) table.FieldByName(field).SetString(text);
  ASSERT_TRUE(table.Post());
}

TEST(DataModule, StartsClosedAndAMissingTemplateFolderIsHarmless) {
  testing::TempDir dir;
  TDataMod dataMod(dir.Path());

  std::set<std::string_view> names;
  // Each of the 37 listed components has a distinct name and starts closed. FindTable returns its
  // own member, and it belongs to the template database only when OnTemplates is set.
  for (const TableComponent& component : TableComponents()) {
    names.insert(component.Name);
    const dbf::Table& table = dataMod.*component.Member;
    EXPECT_FALSE(table.Active()) << component.Name;
    EXPECT_EQ(dataMod.FindTable(component.Name), &table);
    EXPECT_EQ(table.DatabaseName(), component.OnTemplates ? "VemoraPl" : "Vemora");
  }
  EXPECT_EQ(names.size(), 37u);
  EXPECT_EQ(dataMod.FindTable("TablaInexistente"), nullptr);

  EXPECT_FALSE(dataMod.BulkWriting);
  EXPECT_EQ(dataMod.NewRecordSlot, -1);
  EXPECT_FALSE(dataMod.CheckRunning);
  EXPECT_FALSE(dataMod.SyncingFrames);
  EXPECT_EQ(dataMod.LastNewN, 0);

  EXPECT_EQ(dataMod.Database.Folder(), dir.Path());
  // The template folder is set even when missing; opening a table there is what fails.
  EXPECT_EQ(dataMod.DatabasePlanti.Folder(), dir / "Plantillas" / "general");
  // Only a table opened on the missing folder fails, with the dBase layer's own error.
  EXPECT_THROW(dataMod.TablaNomAsgPl.Open(), dbf::DbfError);
  EXPECT_FALSE(dataMod.TablaNomAsgPl.Active());
}

// A program folder with rebuilt work tables and the shipped template files.
class DataModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Template files are written before TDataMod is built so that its constructor finds the
    // template folder. The host is needed only while the work tables are rebuilt.
    WriteTemplateFiles(dir.Path());
    dataMod = std::make_unique<TDataMod>(dir.Path());
    ScriptedHost host;
    ASSERT_TRUE(RecreateWorkTables(*dataMod, host, Messages{}));
  }

  testing::TempDir dir;
  std::unique_ptr<TDataMod> dataMod;
};

TEST_F(DataModuleTest, EveryComponentOpensWithItsIndexAndTheTagsOfItsLayout) {
  for (const TableComponent& component : TableComponents()) {
    if (component.Name == "TablaConfGen") continue;  // the weight sets ship with the program
    dbf::Table& table = dataMod.get()->*component.Member;
    ASSERT_NO_THROW(table.Open()) << component.Name;
    // Each table opens on its catalogue indexes, with the component's own index selected.
    EXPECT_EQ(table.IndexName(), component.IndexName);
    EXPECT_EQ(table.IndexDefs(), FindTableDef(component.File)->Indexes) << component.Name;
    // Every field a grid shows is a field of the file (or the template subjects' look-up).
    for (const std::string& name : DisplayNames(table)) {
      EXPECT_TRUE(table.FindField(name).has_value()) << component.Name << " " << name;
    }
  }

  // The expression tag orders groups by shift, level, course and letter.
  dbf::Table& groups = dataMod->TablaGrup;
  // Rows are appended out of order so that reading them through TNCG shows the tag sorts them.
  AddRow(groups, {{"ABREV", "2B"}, {"NIVEL", "ESO"}, {"CURSO", "2"}, {"GRUPO", "B"}});
  AddRow(groups, {{"ABREV", "1A"}, {"NIVEL", "ESO"}, {"CURSO", "1"}, {"GRUPO", "A"}});
  AddRow(groups, {{"ABREV", "2A"}, {"NIVEL", "ESO"}, {"CURSO", "2"}, {"GRUPO", "A"}});
  groups.SetIndexName("TNCG");
  std::vector<std::string> order;
  for (groups.First(); !groups.Eof(); groups.Next())
    order.push_back(groups.FieldByName("ABREV").AsString());
  EXPECT_EQ(order, (std::vector<std::string>{"1A", "2A", "2B"}));
}

TEST_F(DataModuleTest, TemplateDatabaseIsRepointedAndClosesItsTablesFirst) {
  const fs::path other = dir / "Plantillas" / "otra";
  fs::create_directories(other);
  // Every template table is created empty in the other folder, so the reopened table can be told
  // apart by its row count.
  for (const WorkTableDef& table : TemplateTableCatalogue()) {
    dbf::CreateTable(dataMod->Session(), other.string(), table.Name, table.Fields, table.Indexes);
  }
  dataMod->TablaProf.Open();
  dataMod->TablaNomAsgPl.Open();
  dataMod->TablaNivCurPl.Open();
  // This row goes into the template folder in use before the repointing.
  AddRow(dataMod->TablaNivCurPl, {{"NIVCUR", "ESO1"}, {"NIVEL", "ESO"}, {"CURSO", "1"}});

  // Repointing closes the template tables but not the work table TablaProf. Reopened,
  // TablaNivCurPl reads the empty file in the new folder.
  dataMod->DatabasePlanti.Open(other);
  EXPECT_FALSE(dataMod->TablaNomAsgPl.Active());
  EXPECT_FALSE(dataMod->TablaNivCurPl.Active());
  EXPECT_TRUE(dataMod->TablaProf.Active());
  dataMod->TablaNivCurPl.Open();
  EXPECT_EQ(dataMod->TablaNivCurPl.RecordCount(), 0);
}

TEST_F(DataModuleTest, TemplateFolderIsFoundWhateverItsCase) {
  // The data module is destroyed before the folders are renamed, and a new one is built on the
  // renamed ones.
  dataMod.reset();
  fs::rename(dir / "Plantillas", dir / "PLANTILLAS");
  fs::rename(dir / "PLANTILLAS" / "general", dir / "PLANTILLAS" / "General");
  TDataMod reopened(dir.Path());
  EXPECT_EQ(reopened.DatabasePlanti.Folder(), dir / "PLANTILLAS" / "General");
  EXPECT_NO_THROW(reopened.TablaAsigCurPl.Open());
}

TEST_F(DataModuleTest, TemplateSubjectsShowTheirNameFromTheSubjectList) {
  dataMod->TablaNomAsgPl.Open();
  AddRow(dataMod->TablaNomAsgPl, {{"ABREV", "MAT"}, {"NOMBRE", "Matematicas"}});
  dataMod->TablaAsigCurPl.Open();
  AddRow(dataMod->TablaAsigCurPl, {{"NIVCUR", "ESO1"}, {"ABREV", "MAT"}});
  // The NOMBRE look-up by ABREV needs the template subject list open; First then moves to the row
  // added above.
  dataMod->TablaNomAsgPlList.Open();
  dataMod->TablaAsigCurPl.First();
  EXPECT_EQ(dataMod->TablaAsigCurPl.FieldByName("NOMBRE").AsString(), "Matematicas");
}

// The slot of a row is its ID: no grid a user types into shows it, so none can overwrite another
// slot; the error list shows only its text.
TEST_F(DataModuleTest, NoEditableGridShowsTheSlotAndTheErrorListShowsItsText) {
  // Covers the tables whose grids accept typing. ID may be absent from a layout, or present but
  // hidden.
  for (dbf::Table* table : {&dataMod->TablaNomAsg, &dataMod->TablaAsig, &dataMod->TablaAsigEstruct,
                            &dataMod->TablaAsigProf, &dataMod->TablaProfTemp,
                            &dataMod->TablaGrupTemp, &dataMod->TablaAulaTemp}) {
    const dbf::FieldDisplay* id = table->FindDisplayField("ID");
    EXPECT_TRUE(id == nullptr || !id->Visible) << table->TableName();
  }
  std::vector<std::string> shown;
  for (const dbf::FieldDisplay& field : dataMod->TablaErrores.DisplayFields())
    if (field.Visible) shown.push_back(field.Name + " " + field.Title);
  EXPECT_EQ(shown, std::vector<std::string>{"TEXTO Errores"});
}

TEST_F(DataModuleTest, GridLayoutsOfTheAssignmentLines) {
  // Layout order of the assignment-lines grid, with ID and PREF last.
  EXPECT_EQ(DisplayNames(dataMod->TablaAsig),
            (std::vector<std::string>{"N", "ASIG", "GRUP", "PROF", "AULA", "EDIFICIO", "NALUM",
                                      "NHORAS", "SESI", "TIPO", "NCON", "SESICON", "NCONFLEX",
                                      "NIVELCON", "ID", "PREF"}));
  // The four line tables share the session masks and all hide PREF.
  for (dbf::Table* table : {&dataMod->TablaAsig, &dataMod->TablaAsigEstruct,
                            &dataMod->TablaAsigEditSes, &dataMod->TablaAsigTemp}) {
    EXPECT_EQ(table->FindDisplayField("SESI")->EditMask, "*14[#,½,.]");
    EXPECT_EQ(table->FindDisplayField("SESICON")->EditMask, "*14[#,(,),½,.]");
    EXPECT_EQ(table->FindDisplayField("NIVELCON")->EditMask, "{ ,#}");
    EXPECT_FALSE(table->FindDisplayField("PREF")->Visible);
  }
  // TitleLines splits the NALUM title over two lines.
  EXPECT_EQ(dbf::TitleLines(*dataMod->TablaAsig.FindDisplayField("NALUM")),
            (std::vector<std::string>{"Nº", "Alum"}));
  // N is shown in the structure grid but not in the session editor.
  EXPECT_TRUE(dataMod->TablaAsigEstruct.FindDisplayField("N")->Visible);
  EXPECT_FALSE(dataMod->TablaAsigEditSes.FindDisplayField("N")->Visible);
  EXPECT_EQ(dataMod->TablaAsigCurPl.FindDisplayField("NHORAS")->EditMask, "*3[#,½]");
  EXPECT_EQ(dataMod->TablaSinColocar.FindDisplayField("DIAHORA")->Title, "Día (hora)");
  EXPECT_EQ(dataMod->TablaColocadas.FindDisplayField("DIAHORA")->Title, "");
}

TEST_F(DataModuleTest, DataSourcesPassChangesOnWhileEnabled) {
  for (const DataSourceComponent& component : DataSourceComponents()) {
    EXPECT_EQ(dataMod->FindDataSource(component.Name), &(dataMod.get()->*component.Member));
  }
  EXPECT_EQ(&dataMod->DataSourceErrores.DataSet(), &dataMod->TablaErrores);
  EXPECT_EQ(&dataMod->FindDataSource("DataSourceAsig")->DataSet(), &dataMod->TablaAsig);

  int changes = 0;
  std::string lastField;
  // The handler receives the source and the changed field, or null, which it records as an empty
  // name.
  dataMod->DataSourceProf.SetOnDataChange([&](DataSource& source, const dbf::FieldDef* field) {
    EXPECT_EQ(&source, &dataMod->DataSourceProf);
    ++changes;
    lastField = field ? field->Name : "";
  });
  dataMod->TablaProf.Open();
  EXPECT_GT(changes, 0);
  ASSERT_TRUE(dataMod->TablaProf.Append());
  dataMod->TablaProf.FieldByName("ABREV").SetString("PR1");
  EXPECT_EQ(lastField, "ABREV");

  // Once disabled, the source passes on neither the post nor the move to the first row.
  dataMod->DataSourceProf.SetEnabled(false);
  changes = 0;
  ASSERT_TRUE(dataMod->TablaProf.Post());
  dataMod->TablaProf.First();
  EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace zuriplan
