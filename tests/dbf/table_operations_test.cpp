// Whole-table operations and the names that reach tables: databases as aliases or folders,
// table names whatever their letter case, and the memo and index files that go with a table.
#include <algorithm>

#include "platform/dbf/dbf_error.h"
#include "tests/dbf/dbf_test_support.h"

namespace zuriplan::dbf::testing {
namespace {

namespace fs = std::filesystem;

// The two fields every table in these tests is created with; ReadFieldDefs results are compared
// against this list, so changing it changes what the round-trip checks expect.
const std::vector<FieldDef> kFields = {FieldDef::SmallInt("N"), FieldDef::Character("ABREV", 4)};

// Only regular files are listed, so subfolders such as vtemp stay out. The names are sorted so
// that comparing with a Texts literal does not depend on the order the directory is iterated in.
Texts FilesIn(const fs::path& folder) {
  Texts names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

using TableOperationsTest = DbfTest;

// A database name is either an alias set with SetDatabase, found whatever its letter case
// ("vemorapl" reaches "VemoraPl"), or an absolute folder.
TEST_F(TableOperationsTest, DatabasesAreAliasesOrFolders) {
  fs::create_directories(dir / "plantillas/general");
  fs::create_directories(dir / "plantillas/otra");
  session.SetDatabase("VemoraPl", dir / "plantillas/general");
  CreateTable(session, "VEMORAPL", "NivCurPl", kFields);
  EXPECT_TRUE(fs::exists(dir / "plantillas/general/NivCurPl.dbf"));

  Table general(session);
  general.SetDatabaseName("vemorapl");
  general.SetTableName("nivcurpl");
  general.Open();
  // The alias is pointed elsewhere after Open. New lookups go to the new folder, which has no
  // NivCurPl, while the cursor opened earlier keeps its file.
  session.SetDatabase("VemoraPl", dir / "plantillas/otra");  // the template changes
  EXPECT_FALSE(TableExists(session, "VemoraPl", "NivCurPl"));
  EXPECT_TRUE(general.Active());  // stays on the file it opened

  fs::create_directories(dir / "vtemp");
  // Written in upper case with backslashes, yet it reaches the lower-case vtemp folder created
  // above.
  std::string folder = (dir / "VTEMP").string();
  std::replace(folder.begin(), folder.end(), '/', '\\');
  CreateTable(session, folder, "asig", kFields);
  EXPECT_TRUE(fs::exists(dir / "vtemp/asig.dbf"));
  EXPECT_TRUE(TableExists(session, (dir / "vtemp").string(), "ASIG"));

  // An unknown alias and a relative folder are both refused.
  EXPECT_THROW(CreateTable(session, "Nada", "asig", kFields), DbfError);
  EXPECT_THROW(CreateTable(session, "relative/folder", "asig", kFields), DbfError);
}

TEST_F(TableOperationsTest, TableNamesIgnoreLetterCase) {
  CreateTable(session, "Vemora", "nomasg", kFields);
  // The second create finds the first file whatever its case and replaces it. The listing shows
  // only one file, still under the first name, nomasg.dbf.
  CreateTable(session, "Vemora", "NomAsg", kFields);  // replaces, never stands beside
  // A name that already ends in ".dbf" does not get a second suffix.
  CreateTable(session, "Vemora", "inciden.dbf", kFields);
  EXPECT_EQ(FilesIn(dir.Path()), (Texts{"inciden.dbf", "nomasg.dbf"}));
  EXPECT_TRUE(TableExists(session, "Vemora", "NOMASG.DBF"));
  EXPECT_EQ(session.TablePath("Vemora", "Inciden"), dir / "inciden.dbf");
  // A name that climbs out of the database folder is refused.
  EXPECT_THROW(session.TablePath("Vemora", "../nomasg"), DbfError);
}

TEST_F(TableOperationsTest, CreateChecksItsDefinitionsAndClearsOldCompanions) {
  // Each pair is a field list and an index list that must be refused: a name that starts with a
  // digit, an eleven-letter name, two names that differ only in case, a Float field, a Memo field,
  // a number 21 wide, three decimals in a width of 4, a character field 256 wide, no fields at
  // all, and an index on TURNO, which the table lacks.
  const std::vector<std::pair<std::vector<FieldDef>, std::vector<IndexDef>>> bad = {
      {{FieldDef::Character("1ABREV", 4)}, {}},
      {{FieldDef::Character("NOMBRELARGO", 4)}, {}},
      {{FieldDef::Character("A", 4), FieldDef::Character("a", 2)}, {}},
      {{FieldDef{"PESO", FieldType::Float, 8, 3}}, {}},
      {{FieldDef{"NOTA", FieldType::Memo, 10, 0}}, {}},
      {{FieldDef::Number("X", 21, 0)}, {}},
      {{FieldDef::Number("X", 4, 3)}, {}},
      {{FieldDef::Character("A", 256)}, {}},
      {{}, {}},
      {kFields, {IndexDef{"TNCG", "N+TURNO", false}}},
  };
  for (std::size_t i = 0; i < bad.size(); ++i) {
    // Each failure then names the index of its case.
    SCOPED_TRACE(i);
    EXPECT_THROW(CreateTable(session, "Vemora", "malo", bad[i].first, bad[i].second), DbfError);
  }
  // None of the refused creates left a file behind.
  EXPECT_FALSE(TableExists(session, "Vemora", "malo"));

  // The stale companions are written in other letter cases than the table name. After the create,
  // the listing holds only Asig.dbf: both companions are gone, and the two index definitions given
  // leave no index file in the listing.
  dir.Write("ASIG.MDX", "stale index");
  dir.Write("asig.dbt", "stale memos");
  CreateTable(session, "Vemora", "Asig", kFields,
              {IndexDef::OnField("N"), IndexDef{"AN", "ABREV + N", true}});
  EXPECT_EQ(FilesIn(dir.Path()), (Texts{"Asig.dbf"}));
  EXPECT_EQ(ReadFieldDefs(session, "Vemora", "asig"), kFields);

  // While this cursor holds asig open, creating, deleting and renaming it are all refused.
  auto open = OpenTable("asig");
  EXPECT_THROW(CreateTable(session, "Vemora", "asig", kFields), DbfError);
  EXPECT_THROW(DeleteTable(session, "Vemora", "asig"), DbfError);
  EXPECT_THROW(RenameTable(session, "Vemora", "asig", "otra"), DbfError);
}

TEST_F(TableOperationsTest, RenameCopyAndDeleteTakeTheCompanionFiles) {
  MakeTable("asig", kFields, {{1.0, std::string("MAT")}});
  dir.Write("ASIG.MDX", "index");
  // The index file is renamed with the table: it takes the new base name and keeps its own
  // upper-case extension.
  RenameTable(session, "Vemora", "Asig", "AsigTemp");
  EXPECT_EQ(FilesIn(dir.Path()), (Texts{"AsigTemp.MDX", "AsigTemp.dbf"}));

  MakeTable("prof", kFields, {});
  // Renaming onto an existing table is refused even when its name differs only in case, and so is
  // renaming a table that does not exist.
  EXPECT_THROW(RenameTable(session, "Vemora", "prof", "ASIGTEMP"), DbfError);
  EXPECT_THROW(RenameTable(session, "Vemora", "nada", "otra"), DbfError);

  fs::create_directories(dir / "vtemp");
  const std::string vtemp = (dir / "vtemp").string();
  // A stale index already sits at the target. After prof is copied without an index, the listing
  // shows only prof.dbf, so the stale file is gone.
  dir.Write("vtemp/prof.mdx", "stale");
  CopyTable(session, "Vemora", "asigtemp", vtemp, "asig");
  CopyTable(session, "Vemora", "prof", vtemp, "prof");  // no index file to copy: skipped
  EXPECT_EQ(FilesIn(dir / "vtemp"), (Texts{"asig.MDX", "asig.dbf", "prof.dbf"}));
  Table copy(session);
  copy.SetDatabaseName(vtemp);
  copy.SetTableName("asig");
  copy.Open();
  EXPECT_EQ(copy.FieldByName("ABREV").AsString(), "MAT");
  // The copy in vtemp is still open, so copying onto that name is refused.
  EXPECT_THROW(CopyTable(session, "Vemora", "prof", vtemp, "asig"), DbfError);  // open there
  copy.Close();

  // Deleting removes the table's index as well. A second delete finds no table and is refused.
  DeleteTable(session, "Vemora", "AsigTemp");
  EXPECT_EQ(FilesIn(dir.Path()), (Texts{"prof.dbf"}));
  EXPECT_THROW(DeleteTable(session, "Vemora", "AsigTemp"), DbfError);
}

TEST_F(TableOperationsTest, EmptyingReachesOpenCursorsAndKeepsTheFields) {
  MakeTable("Errores", kFields, {{1.0, std::string("A")}, {2.0, std::string("B")}});
  // The cursor is left on the last record before the table is emptied by another call. It then
  // sees no records and RecNo 0, and can still append and post.
  auto errors = OpenTable("errores");
  errors->Last();
  EmptyTable(session, "Vemora", "ERRORES");
  EXPECT_EQ(errors->RecordCount(), 0);
  EXPECT_EQ(errors->RecNo(), 0u);
  ASSERT_TRUE(errors->Append());
  errors->FieldByName("ABREV").SetString("C");
  ASSERT_TRUE(errors->Post());
  EXPECT_EQ(Column(*errors, "ABREV"), (Texts{"C"}));
  errors->Close();

  EmptyTable(session, "Vemora", "errores");
  EXPECT_EQ(OpenTable("errores")->RecordCount(), 0);
  EXPECT_EQ(ReadFieldDefs(session, "Vemora", "errores"), kFields);
  // Header size after emptying: a 32-byte header, one 32-byte descriptor for each of the two
  // fields, a terminator byte, and one byte after it, with no record bytes left.
  EXPECT_EQ(fs::file_size(dir / "Errores.dbf"), 32u + 2 * 32 + 1 + 1);
}

}  // namespace
}  // namespace zuriplan::dbf::testing
