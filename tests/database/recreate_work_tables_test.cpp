/*
 * Exercises RecreateWorkTables on a temporary program folder and checks the files it leaves, the
 * state of the data module's table components and what the scripted host records. Rebuild runs it
 * with the fixture's module, host and message texts. OpenTable, RowCount and AddRow reach tables
 * by database name through the module's session, and Files snapshots a folder's bytes so a test
 * can compare before and after. The failure tests expect exactly one Stop message, worded from the
 * built-in texts unless UseLanguageFile has pointed the texts at a loaded language file, and the
 * hourglass lowered back to depth zero.
 */
#include "database/recreate_work_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "database/data_module.h"
#include "database/data_module_components.h"
#include "database/work_table_schema.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_operations.h"
#include "platform/host/scripted_host.h"
#include "platform/text/ascii_case.h"
#include "platform/text/atomic_file.h"
#include "platform/text/ini_file.h"
#include "tests/support/temp_dir.h"

namespace zuriplan {
namespace {

namespace fs = std::filesystem;
using dbf::FieldDef;

class RecreateWorkTablesTest : public ::testing::Test {
 protected:
  // True means every work table was rebuilt; the failure tests expect false together with one
  // message shown.
  bool Rebuild() { return RecreateWorkTables(dataMod, host, texts); }

  fs::path ImportPath() const { return dir / "Import"; }
  std::string ImportDatabase() const { return ImportPath().string(); }

  // Each call makes its own cursor on the shared session, and the returned pointer owns it: the
  // table stays open for as long as the caller keeps that pointer, which is how the held-open test
  // blocks a rebuild.
  std::unique_ptr<dbf::Table> OpenTable(const std::string& database, const std::string& name) {
    auto table = std::make_unique<dbf::Table>(session);
    table->SetDatabaseName(database);
    table->SetTableName(name);
    table->Open();
    return table;
  }

  // The temporary cursor is destroyed at the end of this statement, so counting rows never leaves
  // a table open for a later rebuild.
  int RowCount(const std::string& database, const std::string& name) {
    return OpenTable(database, name)->RecordCount();
  }

  void AddRow(const std::string& database, const std::string& name, const std::string& field,
              const std::string& text) {
    auto table = OpenTable(database, name);
    // ASSERT_TRUE in a void helper returns only from the helper, not from the calling test.
    ASSERT_TRUE(table->Append());
    table->FieldByName(field).SetString(text);
    ASSERT_TRUE(table->Post());
  }

  // Every file of the folder by name, with its bytes.
  static std::map<std::string, std::string> Files(const fs::path& folder) {
    // A std::map keeps names sorted, so two snapshots of the same folder compare equal with ==.
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      // A file that cannot be read is recorded as an empty string rather than being left out of
      // the map.
      files[entry.path().filename().string()] = ReadWholeFile(entry.path()).value_or("");
    }
    return files;
  }

  // The one message, in the words of the language file: no text of the system's or of the dBase
  // layer's own after it.
  void ExpectOneFailureShown(const std::string& reason) {
    // Asserting the count first keeps Messages[0] from being read when nothing was shown.
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Icon, MessageIcon::Stop);
    EXPECT_EQ(host.Messages[0].Text, "No se han podido rehacer las tablas de trabajo en " +
                                         dir.Path().string() + ": \n" + reason);
    // Depth zero means every hourglass raised during the rebuild was lowered again, even on the
    // failure path.
    EXPECT_EQ(host.HourglassDepth, 0);
  }

  // Messages from a language file that words the failure, and one reason, its own way.
  void UseLanguageFile() {
    // The \\n in the source is a backslash and an n in the file; the held-open test expects it to
    // come out as a line break in the shown text.
    languageFile.emplace(
        IniFile::Load(dir.Write("Castellano.IDI",
                                "[Otros]\r\nSNoRehacerTablas=Tablas sin rehacer (%s):\\n%s\r\n"
                                "SDbfAbierta=%s sigue abierta\r\n")));
    // The address of the optional's value is handed over, so languageFile must stay a member for
    // as long as texts is used.
    texts.SetLanguageFile(&*languageFile);
  }

  // Members are built in declaration order: dir must exist before dataMod takes its path, and
  // session binds to dataMod after it is built.
  testing::TempDir dir;
  TDataMod dataMod{dir.Path()};
  dbf::Session& session = dataMod.Session();
  ScriptedHost host;
  std::optional<IniFile> languageFile;
  Messages texts;
};

// Checks that old files of another letter case, layout and content, plus a stray index, give way
// to fresh, empty tables.
TEST_F(RecreateWorkTablesTest, EveryWorkTableExistsEmptyWithExactlyTheSchemaLayout) {
  // An older generation of files: another letter case, other fields, rows, an index file.
  dbf::CreateTable(session, "Vemora", "NOMASG.DBF", {FieldDef::Character("OLD", 3)});
  AddRow("Vemora", "NOMASG.DBF", "OLD", "x");
  dir.Write("ASIG.MDX", "stale index");

  ASSERT_TRUE(Rebuild());
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(host.HourglassDepth, 0);
  // For each catalogue entry: the exact field list, no rows, and a file named as the catalogue
  // spells it, with ".dbf" added when the name lacks it, so "Asig" is looked for as "Asig.dbf".
  for (const WorkTableDef& table : WorkTableCatalogue()) {
    EXPECT_EQ(dbf::ReadFieldDefs(session, "Vemora", table.Name), table.Fields) << table.Name;
    EXPECT_EQ(RowCount("Vemora", table.Name), 0) << table.Name;
    const std::string file = table.Name.ends_with(".dbf") ? table.Name : table.Name + ".dbf";
    EXPECT_TRUE(fs::exists(dir / file)) << file;  // spelled as the catalogue spells it
  }
  // No index file of any letter case survives, and the upper-case NOMASG.DBF is removed rather
  // than left beside the new file.
  for (const auto& [name, bytes] : Files(dir.Path())) {
    EXPECT_NE(AsciiUpper(fs::path(name).extension().string()), ".MDX") << name;
    EXPECT_NE(name, "NOMASG.DBF");
  }
}

// The first rebuild creates the tables; the second must close cursors opened in between and drop
// the teacher row posted through one of them.
TEST_F(RecreateWorkTablesTest, ClosesEveryTableComponentAndDiscardsTheRows) {
  ASSERT_TRUE(Rebuild());
  dataMod.TablaProf.Open();
  ASSERT_TRUE(dataMod.TablaProf.Append());
  dataMod.TablaProf.FieldByName("ABREV").SetString("PR1");
  ASSERT_TRUE(dataMod.TablaProf.Post());
  dataMod.TablaAsig.Open();
  dataMod.TablaAsigEstruct.Open();
  dataMod.TablaProfDisp.Open();

  ASSERT_TRUE(Rebuild());
  // Each entry names a member of TDataMod through a pointer to member, so every listed component
  // is checked for being closed.
  for (const TableComponent& component : TableComponents()) {
    EXPECT_FALSE((dataMod.*component.Member).Active()) << component.Name;
  }
  EXPECT_EQ(RowCount("Vemora", "prof"), 0);
}

// Files that are not work tables, and the Plantillas and Export subfolders, must come through the
// rebuild byte for byte.
TEST_F(RecreateWorkTablesTest, LeavesEveryOtherFileAlone) {
  dir.Write("confgen.DBF", "weight sets");
  dir.Write("Deposito.dbf", "clipboard");
  dir.Write("asigtemp.txt", "notes");
  fs::create_directories(dir / "Plantillas" / "general");
  dir.Write("Plantillas/general/NomAsgpl.dbf", "template");
  fs::create_directories(dir / "Export");
  dir.Write("Export/ASIG.DBF", "export");
  const auto before = Files(dir.Path());

  ASSERT_TRUE(Rebuild());
  const auto after = Files(dir.Path());
  for (const char* name : {"confgen.DBF", "Deposito.dbf", "asigtemp.txt"}) {
    EXPECT_EQ(after.at(name), before.at(name)) << name;
  }
  // Files lists only the regular files of one folder, so each subfolder is read on its own.
  EXPECT_EQ(Files(dir / "Plantillas" / "general").at("NomAsgpl.dbf"), "template");
  EXPECT_EQ(Files(dir / "Export").at("ASIG.DBF"), "export");
}

// The import folder lies in the program folder: the exchange folder, which the partners own and
// the user may only be allowed to read, gets nothing.
TEST_F(RecreateWorkTablesTest, FirstUseSeedsTheImportFolderOfTheProgramFolder) {
  // Only the program folder's Import subfolder is written to; no VTEMP folder is made.
  ASSERT_TRUE(Rebuild());
  EXPECT_FALSE(fs::exists(dir / "VTEMP"));
  const auto program = Files(dir.Path());
  const auto imported = Files(ImportPath());
  // Four tables are byte copies of the freshly rebuilt ones in the program folder; the fifth, read
  // as Asig, has the import assignment layout instead of the work one.
  EXPECT_EQ(imported.size(), 5u);
  for (const char* name : {"NomAsg.dbf", "Prof.dbf", "Grup.dbf", "Aula.dbf"}) {
    ASSERT_TRUE(imported.contains(name)) << name;
    EXPECT_EQ(imported.at(name), program.at(name)) << name;
  }
  EXPECT_EQ(dbf::ReadFieldDefs(session, ImportDatabase(), "Asig"), ImportAssignmentLayout().Fields);
}

// An existing Import folder means this is no first use, so nothing is seeded there and a row added
// after the first rebuild survives the second.
TEST_F(RecreateWorkTablesTest, LaterRebuildsLeaveTheImportFolderAsTheImportLeftIt) {
  fs::create_directories(ImportPath());
  dbf::CreateTable(session, ImportDatabase(), "NOMASG.DBF", {FieldDef::Character("ABREV", 4)});
  AddRow(ImportDatabase(), "NOMASG.DBF", "ABREV", "MAT");
  ASSERT_TRUE(Rebuild());
  AddRow(ImportDatabase(), "Asig", "TIPOCON", "F");
  const auto before = Files(ImportPath());
  EXPECT_FALSE(before.contains("NomAsg.dbf"));  // the partner's subject names are kept

  ASSERT_TRUE(Rebuild());
  EXPECT_EQ(Files(ImportPath()), before);
  // The table is named in lower case here, while the row was added through "Asig".
  EXPECT_EQ(RowCount(ImportDatabase(), "asig"), 1);
}

// An Asig table in Import with the work layout is renamed to a backup together with its index, and
// an empty table of the import layout takes its place.
TEST_F(RecreateWorkTablesTest, AnImportAssignmentTableOfAnotherLayoutIsKeptAsABackup) {
  fs::create_directories(ImportPath());
  const WorkTableDef& workLayout = *FindTableDef("Asig");
  dbf::CreateTable(session, ImportDatabase(), "ASIG.DBF", workLayout.Fields);
  AddRow(ImportDatabase(), "ASIG.DBF", "ASIG", "MAT");
  const std::string oldTable = Files(ImportPath()).at("ASIG.DBF");
  dir.Write("Import/ASIG.MDX", "partner index");

  ASSERT_TRUE(Rebuild());
  auto files = Files(ImportPath());
  EXPECT_EQ(files.at("ASIG.bak.dbf"), oldTable);
  EXPECT_EQ(files.at("ASIG.bak.MDX"), "partner index");
  EXPECT_EQ(dbf::ReadFieldDefs(session, ImportDatabase(), "Asig"), ImportAssignmentLayout().Fields);
  EXPECT_EQ(RowCount(ImportDatabase(), "Asig"), 0);

  // A file that is no table at all is kept too, beside the first backup.
  const fs::path current = session.TablePath(ImportDatabase(), "Asig");
  // The path is made relative to the temporary folder so that dir.Write replaces the very file the
  // session opens as Asig.
  dir.Write(fs::relative(current, dir.Path()).string(), "not a table");
  ASSERT_TRUE(Rebuild());
  files = Files(ImportPath());
  EXPECT_EQ(files.at("ASIG.bak.dbf"), oldTable);
  // With ".bak" already taken, the next backup gets ".bak1" after the stem of the session's file
  // name; the rebuild still succeeds without any message.
  EXPECT_EQ(files.at(current.stem().string() + ".bak1.dbf"), "not a table");
  EXPECT_EQ(dbf::ReadFieldDefs(session, ImportDatabase(), "Asig"), ImportAssignmentLayout().Fields);
  EXPECT_TRUE(host.Messages.empty());
}

// A second cursor on a work table makes the rebuild fail; the reason uses the catalogue spelling
// "Prof.dbf", even though the cursor opened "prof.dbf".
TEST_F(RecreateWorkTablesTest, ATableHeldOpenElsewhereStopsTheRebuildWithAMessage) {
  ASSERT_TRUE(Rebuild());
  auto heldOpen = OpenTable("Vemora", "prof.dbf");  // a frame's own cursor, say
  EXPECT_FALSE(Rebuild());
  ExpectOneFailureShown("la tabla Prof.dbf está abierta");

  // Cleared so that the next check counts only the message from the rebuild that uses the language
  // file.
  host.Messages.clear();
  UseLanguageFile();
  // Now both the template (folder in the first %s, reason in the second) and the reason come from
  // the language file.
  EXPECT_FALSE(Rebuild());
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text,
            "Tablas sin rehacer (" + dir.Path().string() + "): \nProf.dbf sigue abierta");
}

TEST_F(RecreateWorkTablesTest, AnImportFolderThatCannotBeMadeStopsTheRebuildWithAMessage) {
  // A regular file named Import stands where the folder would go, so the folder cannot be made.
  dir.Write("Import", "a file where the import folder belongs");
  EXPECT_FALSE(Rebuild());
  ExpectOneFailureShown(
      "no se puede escribir el archivo Import (una parte de la ruta no es una carpeta)");
}

}  // namespace
}  // namespace zuriplan
