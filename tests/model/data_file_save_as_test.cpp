/*
 * Tests of the data-file path helpers and of SaveDataFileAs. Names are matched ignoring case but
 * kept as the user gave them; a name without the data extension gets .DAT in place of any other.
 * Saving under a new name writes the data file and its settings file there, carries the older
 * comment file across unless the names match or a read-only one is already there, and clears the
 * modified flag. A failed write or a declined anonymous name keeps the old path, files and flags.
 */
#include "model/data_file_save_as.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/data_file_paths.h"
#include "tests/model/data_file_fixture.h"

namespace zuriplan::testing {
namespace {

namespace fs = std::filesystem;

TEST(DataFilePaths, NamesAreComparedIgnoringCaseAndKeptAsGiven) {
  EXPECT_TRUE(HasDataFileExtension("/a/School.Dat"));
  // A dot in a folder name is not an extension.
  EXPECT_FALSE(HasDataFileExtension("/a.dat/School"));
  EXPECT_TRUE(IsAnonymousDataSet("/x/Anonimo.DAT"));
  EXPECT_FALSE(IsAnonymousDataSet("/x/anonimos.dat"));
  EXPECT_EQ(DataFilePathForSaveAs("/x/Horario.dAt"), "/x/Horario.dAt");
  // Another extension is replaced, not appended to; a dot in a folder with no extension on the
  // file gets .DAT added.
  EXPECT_EQ(DataFilePathForSaveAs("/x/Horario.txt"), "/x/Horario.DAT");
  EXPECT_EQ(DataFilePathForSaveAs("/x.y/Horario"), "/x.y/Horario.DAT");
}

using DataFileSaveAsTest = DataFileTest;

TEST_F(DataFileSaveAsTest, SavedUnderTheNewNameWithItsCompanionFiles) {
  Put("School.Vom", "old comments");
  app.where.CurrentDataPath = PathOf("School.dat");
  app.model.Flags.DataModified = 1;

  // Nuevo.txt is saved as Nuevo.DAT, and the settings file beside it follows the new name.
  ASSERT_EQ(SaveDataFileAs(app.context, PathOf("Nuevo.txt")), 1);
  EXPECT_EQ(app.where.CurrentDataPath, PathOf("Nuevo.DAT"));
  EXPECT_TRUE(fs::exists(dir / "Nuevo.DAT"));
  EXPECT_TRUE(fs::exists(dir / "Nuevo.CFG"));
  // The old comment file is moved to the new name with an upper-case extension, not copied.
  EXPECT_EQ(ReadFile(PathOf("Nuevo.VOM")), "old comments");
  EXPECT_FALSE(fs::exists(dir / "School.Vom"));
  EXPECT_EQ(app.model.Flags.DataModified, 0);
}

TEST_F(DataFileSaveAsTest, CommentFileOfTheSameNameStaysInPlace) {
  Put("school.VOM", "comments");
  ASSERT_EQ(SaveDataFileAs(app.context, PathOf("SCHOOL.dat")), 1);
  // On a file system that tells case apart these are two data files sharing one comment file.
  EXPECT_EQ(ReadFile(PathOf("school.VOM")), "comments");
}

// The data file holds the comments too: one marked read-only under the new name is kept.
TEST_F(DataFileSaveAsTest, ACommentFileMarkedReadOnlyUnderTheNewNameIsKept) {
  Put("school.VOM", "old comments");
  fs::permissions(Put("Nuevo.VOM", "kept comments"), fs::perms(0444));
  // The read-only comment file is left as it was, and so is the old one.
  ASSERT_EQ(SaveDataFileAs(app.context, PathOf("Nuevo.dat")), 1);
  EXPECT_EQ(ReadFile(PathOf("Nuevo.VOM")), "kept comments");
  EXPECT_EQ(ReadFile(PathOf("school.VOM")), "old comments");
}

TEST_F(DataFileSaveAsTest, FailedWriteKeepsTheOldNameAndItsCommentFile) {
  Put("school.VOM", "comments");
  app.model.Flags.DataModified = 1;
  // The missing folder fails the write, so the modified flag and the path are kept.
  ASSERT_EQ(SaveDataFileAs(app.context, PathOf("missing/other.dat")), 0);
  EXPECT_EQ(app.where.CurrentDataPath, PathOf("school.dat"));
  EXPECT_EQ(ReadFile(PathOf("school.VOM")), "comments");
  EXPECT_EQ(app.model.Flags.DataModified, 1);
  EXPECT_EQ(Shown(), std::vector<std::string>{"No se ha podido guardar el archivo " +
                                              PathOf("missing/other.dat") + ": no existe."});
}

TEST_F(DataFileSaveAsTest, DecliningTheAnonymousNameKeepsTheOldOne) {
  // Answering No to the anonymous-name warning cancels the save.
  app.host.Answers = {MessageResult::No};
  EXPECT_EQ(SaveDataFileAs(app.context, PathOf("anonimo.dat")), 0);
  EXPECT_EQ(app.where.CurrentDataPath, PathOf("school.dat"));
}

}  // namespace
}  // namespace zuriplan::testing
