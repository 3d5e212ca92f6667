/*
 * Checks the weight-set table through a dbf::Table opened on a folder: the shipped file's fields,
 * rows and weights in use, how descriptions are stored and read back, clamping of weights on read
 * and on post, the rule that one set must remain, and a save read back by a second session. Each
 * test opens the table with OpenTable, either on the shipped data folder or on a file that
 * WriteWeightSetFile has just written into its own TempDir. The table must stand on a row before
 * CurrentWeightSet or TakeWeightsInUse reads it.
 */
#include "generation/weight_sets.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dbf/session.h"
#include "platform/dbf/table.h"
#include "tests/dbf/script_runner.h"
#include "tests/support/temp_dir.h"

namespace zuriplan {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Built from the ZURIPLAN_TESTS macro, one level above the tests folder; the test that uses it
// only reads the file in place.
const fs::path kShippedData = fs::path(ZURIPLAN_TESTS) / ".." / "data";

class WeightSetsTest : public ::testing::Test {
 protected:
  // The folder is made absolute before it is handed over, and the table name is always
  // kWeightSetTable, so every test opens the same file name in a different folder.
  void OpenTable(const fs::path& folder) {
    table.SetDatabaseName(fs::absolute(folder).string());
    table.SetTableName(kWeightSetTable);
    table.Open();
  }

  TempDir dir;
  dbf::Session session;
  // Bound to session when it is built, so session must be declared, and so constructed, before
  // table.
  dbf::Table table{session};
};

TEST_F(WeightSetsTest, ShippedFileHoldsTheDefaultSets) {
  OpenTable(kShippedData);
  EXPECT_EQ(table.FieldDefs(), WeightSetTableDef().Fields);
  std::vector<WeightSet> sets;
  for (table.First(); !table.Eof(); table.Next()) sets.push_back(CurrentWeightSet(table));
  EXPECT_EQ(sets, DefaultWeightSets());
  table.First();
  // Starts from all ones so the check below shows that every weight was replaced by the first
  // row's 50, 20, 10, 5, 50.
  ScoreWeights inUse{1, 1, 1, 1, 1};
  EXPECT_TRUE(TakeWeightsInUse(table, inUse));
  EXPECT_EQ(inUse, (ScoreWeights{50, 20, 10, 5, 50}));
}

// The table is Windows-1252, as its header says: the shipped file and every set written since,
// read by dbfread in the code page the header names; a set an older build wrote in UTF-8 reads
// right all the same.
TEST_F(WeightSetsTest, DescriptionsAreWindows1252AndOlderUtf8OnesReadRight) {
  // Runs the dbfread script on the table file and returns its output; the searches below place a
  // description between a line break and a '|' so that a whole field is matched.
  const auto readByDbfread = [](const fs::path& folder) {
    return dbf::testing::RunScriptWith(dbf::testing::kPython, "read_with_dbfread.py",
                                       {(folder / kWeightSetTable).string()});
  };
  if (!dbf::testing::HasPythonModule("dbfread")) GTEST_SKIP() << "python3-dbfread is missing";
  EXPECT_NE(readByDbfread(kShippedData).find("\nConfiguración por defecto|"), std::string::npos)
      << readByDbfread(kShippedData);

  WriteWeightSetFile(dir.Path(), {{"Pocos huecos ñ", {}}});
  OpenTable(dir.Path());
  table.First();
  // The raw field gives the single stored byte for the last character, which shows the file holds
  // Windows-1252, while CurrentWeightSet below turns it back into UTF-8.
  EXPECT_EQ(table.FieldByName(kDescriptionField).AsString(), "Pocos huecos \xF1");
  ASSERT_TRUE(table.Append());
  // Written straight through the field rather than through SetWeightSetFields, so this row holds
  // the literal's UTF-8 bytes while the first row holds Windows-1252.
  table.FieldByName(kDescriptionField).SetString("Configuración vieja");  // an older build's
  ASSERT_TRUE(table.Post());
  table.First();
  EXPECT_EQ(CurrentWeightSet(table).Description, "Pocos huecos ñ");
  table.Next();
  EXPECT_EQ(CurrentWeightSet(table).Description, "Configuración vieja");
  // Closed before the external reader opens the file, so that it sees the file after both posts.
  table.Close();
  EXPECT_NE(readByDbfread(dir.Path()).find("\nPocos huecos ñ|"), std::string::npos);

  // WeightSetDescription goes by the bytes: a complete UTF-8 sequence is decoded, and a lead byte
  // with nothing after it, as in the third pair, falls back to one Windows-1252 character per
  // byte.
  const std::pair<std::string, std::string> bytes[] = {
      {"Ni\xF1o", "Niño"},      // Windows-1252
      {"Ni\xC3\xB1o", "Niño"},  // UTF-8
      {"caf\xC3", "cafÃ"},      // UTF-8 cut short: Windows-1252
      {"plain", "plain"},
  };
  for (const auto& [stored, shown] : bytes)
    EXPECT_EQ(WeightSetDescription(stored), shown) << stored;
}

TEST_F(WeightSetsTest, WeightsAreClampedWhereverTheyEnter) {
  EXPECT_EQ(ClampWeight(-5), 0);
  EXPECT_EQ(ClampWeight(100), 100);
  EXPECT_EQ(ClampWeight(101), 100);
  // Each weight is clamped alone to 0..100: -1 becomes 0, 150 and 100000 become 100, and 30 and 0
  // stay.
  EXPECT_EQ(ClampWeights({-1, 150, 30, 100000, 0}), (ScoreWeights{0, 100, 30, 100, 0}));

  WriteWeightSetFile(dir.Path(), {{"fuera", {-1, 150, 30, 999, 7}}});
  OpenTable(dir.Path());
  table.First();
  // Reading the row yields 0, 100, 30, 100, 7, each field clamped to 0..100 when it is read.
  EXPECT_EQ(CurrentWeightSet(table).Weights, (ScoreWeights{0, 100, 30, 100, 7}));
  // A row written by another program out of range reads back clamped, and a post clamps it.
  table.Edit();
  table.FieldByName("HUECOS").SetInteger(4000);
  table.FieldByName("ALTER").SetInteger(-20);
  // PostWeightSet clamps the edited fields before it posts, so the record buffer itself now holds
  // 100 and 0.
  ASSERT_TRUE(PostWeightSet(table));
  EXPECT_EQ(table.FieldByName("HUECOS").AsInteger(), 100);
  EXPECT_EQ(table.FieldByName("ALTER").AsInteger(), 0);
}

TEST_F(WeightSetsTest, TheLastSetCannotBeDeleted) {
  WriteWeightSetFile(dir.Path(), {{"uno", {}}, {"dos", {1, 2, 3, 4, 5}}});
  OpenTable(dir.Path());
  table.First();
  // With two rows the first may go; once it is deleted only "dos" is left, and that last row is
  // refused.
  ASSERT_TRUE(CanDeleteWeightSet(table));
  ASSERT_TRUE(table.Delete());
  EXPECT_FALSE(CanDeleteWeightSet(table));
  ASSERT_TRUE(table.Insert());
  EXPECT_TRUE(CanDeleteWeightSet(table));  // a new row is only dropped
  // Cancel drops the inserted row, which leaves "dos" as the first and only set.
  table.Cancel();
  table.First();
  EXPECT_EQ(CurrentWeightSet(table).Description, "dos");
}

TEST_F(WeightSetsTest, WithNoCurrentRowTheWeightsInUseStay) {
  WriteWeightSetFile(dir.Path(), {});
  const ScoreWeights before{1, 2, 3, 4, 5};
  ScoreWeights inUse = before;
  // Returns false on a closed table and on an open empty one, and in both cases leaves inUse as it
  // was.
  EXPECT_FALSE(TakeWeightsInUse(table, inUse));  // closed
  OpenTable(dir.Path());
  EXPECT_FALSE(TakeWeightsInUse(table, inUse));  // empty
  EXPECT_EQ(inUse, before);
}

TEST_F(WeightSetsTest, EditedSetIsSavedAndReadBack) {
  WriteWeightSetFile(dir.Path(), DefaultWeightSets());
  OpenTable(dir.Path());
  table.First();
  ASSERT_TRUE(table.Edit());
  const WeightSet edited{"Sin huecos", {100, 0, 15, 60, 25}};
  SetWeightSetFields(table, edited);
  ASSERT_TRUE(PostWeightSet(table));
  ASSERT_TRUE(table.Append());
  SetWeightSetFields(table, {"Añadida", {1, 2, 3, 4, 5}});
  ASSERT_TRUE(PostWeightSet(table));
  table.Close();

  // A second session and table reopen the file, so the checks see what was posted to disk and not
  // the first table's buffers.
  dbf::Session other;
  dbf::Table reread(other);
  reread.SetDatabaseName(fs::absolute(dir.Path()).string());
  reread.SetTableName(kWeightSetTable);
  reread.Open();
  reread.First();
  EXPECT_EQ(CurrentWeightSet(reread), edited);
  ScoreWeights inUse;
  reread.Next();
  // Reads the appended second row the table stands on and leaves the cursor there, so the
  // description check that follows reads the same row.
  EXPECT_TRUE(TakeWeightsInUse(reread, inUse));
  EXPECT_EQ(inUse, (ScoreWeights{1, 2, 3, 4, 5}));
  EXPECT_EQ(CurrentWeightSet(reread).Description, "Añadida");
}

}  // namespace
}  // namespace zuriplan
