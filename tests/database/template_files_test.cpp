/*
 * Checks that WriteTemplateFiles lays the template tables out under a new folder, and that the
 * data folder beside the tests holds the same tables. ExpectTemplateTables runs every check for
 * one folder. It counts the regular files there, then takes each catalogue entry in turn: the file
 * must exist, its field layout, read through a dbf session, must equal the catalogue's, and a
 * cursor opened on it must report no records.
 */
#include "database/template_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "database/work_table_schema.h"
#include "platform/dbf/session.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_operations.h"
#include "tests/support/temp_dir.h"

namespace zuriplan {
namespace {

namespace fs = std::filesystem;

// The three template tables stand in folder under their own spelling, empty, in the
// catalogue's layouts, and nothing else does.
void ExpectTemplateTables(const fs::path& folder) {
  dbf::Session session;
  const std::string database = fs::absolute(folder).string();
  // Only regular files are counted, so the "general" subfolder inside Plantillas does not raise
  // the parent's count above three.
  int files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    files += entry.is_regular_file();
  EXPECT_EQ(files, 3) << folder;
  for (const WorkTableDef& table : TemplateTableCatalogue()) {
    EXPECT_TRUE(fs::exists(folder / table.Name)) << folder << " " << table.Name;
    EXPECT_EQ(dbf::ReadFieldDefs(session, database, table.Name), table.Fields) << table.Name;
    dbf::Table cursor(session);
    cursor.SetDatabaseName(database);
    cursor.SetTableName(table.Name);
    cursor.Open();
    EXPECT_EQ(cursor.RecordCount(), 0) << table.Name;
  }
}

TEST(TemplateFiles, WritesTheBaseTablesAndTheGeneralTemplate) {
  testing::TempDir dir;
  WriteTemplateFiles(dir.Path());
  ExpectTemplateTables(dir / "Plantillas");
  ExpectTemplateTables(dir / "Plantillas" / "general");
}

TEST(TemplateFiles, ShippedFilesHaveTheCatalogueLayouts) {
  // The shipped data folder is reached one level above the tests folder that the build names in
  // ZURIPLAN_TESTS.
  const fs::path data = fs::path(ZURIPLAN_TESTS) / ".." / "data";
  ExpectTemplateTables(data / "Plantillas");
  ExpectTemplateTables(data / "Plantillas" / "general");
}

}  // namespace
}  // namespace zuriplan
