#include "platform/text/atomic_file.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace zuriplan {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadOrFail(const fs::path& path) {
  std::string error;
  std::optional<std::string> bytes = ReadWholeFile(path, error);
  EXPECT_TRUE(bytes) << error;
  return bytes.value_or("");
}

TEST(AtomicFile, WritesAndReplacesWholeFiles) {
  testing::TempDir dir;
  const fs::path file = dir / "ajustes.cfg";
  std::string error;
  const std::string binary("\0\xBD\r\n\xFF", 5);
  ASSERT_TRUE(WriteFileAtomically(file, binary, error)) << error;
  EXPECT_EQ(ReadOrFail(file), binary);

  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(WriteFileAtomically(file, "nuevo", error)) << error;
  EXPECT_EQ(ReadOrFail(file), "nuevo");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"ajustes.cfg"});  // no temporary left
}

TEST(AtomicFile, TargetThatIsAFolderFailsAndLeavesNoTemporary) {
  testing::TempDir dir;
  fs::create_directory(dir / "datos.dat");
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(dir / "datos.dat", "x", error));
  EXPECT_NE(error.find("datos.dat"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_directory(dir / "datos.dat"));
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"datos.dat"});
}

TEST(AtomicFile, FolderNotWritableLeavesTheOldFile) {
  testing::TempDir dir;
  const fs::path file = dir.Write("datos.dat", "antiguo");
  fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  if (::access(dir.Path().c_str(), W_OK) == 0) {
    fs::permissions(dir.Path(), fs::perms::owner_all);
    GTEST_SKIP() << "permissions do not bind this user (root)";
  }
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(file, "nuevo", error));
  EXPECT_NE(error.find("datos.dat"), std::string::npos) << error;
  fs::permissions(dir.Path(), fs::perms::owner_all);
  EXPECT_EQ(ReadOrFail(file), "antiguo");
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"datos.dat"});
}

TEST(AtomicFile, MissingFolderFails) {
  testing::TempDir dir;
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(dir / "no" / "datos.dat", "x", error));
  EXPECT_FALSE(error.empty());
}

TEST(AtomicFile, ReadFailuresSaySo) {
  testing::TempDir dir;
  std::string error;
  EXPECT_EQ(ReadWholeFile(dir / "falta.dat", error), std::nullopt);
  EXPECT_NE(error.find("falta.dat"), std::string::npos) << error;
  error.clear();
  EXPECT_EQ(ReadWholeFile(dir.Path(), error), std::nullopt);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadOrFail(dir.Write("vacio", "")), "");
}

}  // namespace
}  // namespace zuriplan
