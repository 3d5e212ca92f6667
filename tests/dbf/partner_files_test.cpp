// The files of a partner's table as the changes leave them: the owner's modes, owner and group
// kept; a table the user may not write refused untouched, tried as a user who is not root; the
// table and its index replaced together or not at all.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/file_replacement.h"
#include "platform/dbf/partner_table.h"
#include "platform/dbf/production_index.h"
#include "platform/dbf/session.h"
#include "platform/dbf/table.h"
#include "platform/text/atomic_file.h"
#include "tests/dbf/dbf_test_support.h"
#include "tests/dbf/script_runner.h"

namespace zuriplan::dbf::testing {
namespace {

namespace fs = std::filesystem;
using zuriplan::testing::CommandSucceeds;
using zuriplan::testing::ShellQuoted;

constexpr uid_t kNobody = 65534;

struct Status {
  fs::perms Mode;
  uid_t Owner;
  gid_t Group;
  bool operator==(const Status&) const = default;
};

Status StatusOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return {static_cast<fs::perms>(info.st_mode & 07777), info.st_uid, info.st_gid};
}

std::string Bytes(const fs::path& path) { return ReadWholeFile(path).value_or("<unreadable>"); }

class PartnerFilesTest : public DbfTest {
 protected:
  void SetUp() override {
    if (!HasPythonModule("dbf")) GTEST_SKIP() << "python3-dbf is not installed";
    folder = dir / "VTEMP";
    fs::create_directories(folder);
    // A partner's table with a memo file, written by python-dbf, and an index on its code.
    RunScriptWith(kPython, "../exchange/write_partner_table.py",
                  {(folder / "PARTNER.DBF").string(), "CODIGO C(4); NOTA M", "cp850",
                   R"([["B1", "nota"], ["A1", null]])"});
    WriteProductionIndex(folder / "PARTNER.DBF", {{"CODIGO", "CODIGO", 'C'}});
    files = {folder / "PARTNER.DBF", folder / "PARTNER.MDX", folder / "PARTNER.DBT"};
    for (const fs::path& file : files) ASSERT_TRUE(fs::exists(file)) << file;
  }

  std::map<std::string, std::string> Contents() const {
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      contents[entry.path().filename().string()] = Bytes(entry.path());
    return contents;
  }

  // The helper's answer, run as the user nobody (a user who is not root already runs it as
  // itself).
  static std::string EditAsAnotherUser(const fs::path& folder) {
    std::string command =
        ShellQuoted(PARTNER_EDIT_HELPER) + " " + ShellQuoted(folder.string()) + " PARTNER";
    if (::geteuid() == 0) command = "setpriv --reuid=65534 --regid=65534 --clear-groups " + command;
    return zuriplan::testing::CommandOutput(command);
  }

  fs::path folder;
  std::vector<fs::path> files;
};

TEST_F(PartnerFilesTest, ReplacedFilesKeepTheOwnersModesOwnerAndGroup) {
  const bool root = ::geteuid() == 0;
  for (const fs::path& file : files) {
    fs::permissions(file, fs::perms(0664));
    if (root) {
      ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
    }
  }
  std::vector<Status> before;
  for (const fs::path& file : files) before.push_back(StatusOf(file));
  const std::string index = Bytes(files[1]);

  EditPartnerTable(session, fs::absolute(folder).string(), "PARTNER", [](Table& table) {
    ASSERT_TRUE(table.Append());
    table.FieldByName("CODIGO").SetString("C1");
    ASSERT_TRUE(table.Post());
  });
  ASSERT_NE(Bytes(files[1]), index);  // the index was rebuilt, so every file is new
  for (std::size_t i = 0; i < files.size(); ++i)
    EXPECT_EQ(StatusOf(files[i]), before[i]) << files[i];
  EXPECT_EQ(Contents().size(), 3u);
}

TEST_F(PartnerFilesTest, AFileTheUserMayNotWriteRefusesTheChangeBeforeAnything) {
  if (::geteuid() == 0 && !CommandSucceeds("setpriv --version"))
    GTEST_SKIP() << "setpriv is not installed: a refusal needs a user who is not root";
  // The folder is anybody's, as an exchange folder is; the files are the owner's.
  fs::permissions(folder, fs::perms::all);
  for (const fs::path& file : files) fs::permissions(file, fs::perms(0666));
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    fs::permissions(file, fs::perms(0444));
    const std::map<std::string, std::string> before = Contents();
    EXPECT_EQ(EditAsAnotherUser(folder), "refused " + file.filename().string() + "\n");
    EXPECT_EQ(Contents(), before);
    fs::permissions(file, fs::perms(0666));
  }
  EXPECT_EQ(EditAsAnotherUser(folder), "changed\n");
}

// A file marked read-only (no write permission for its owner) refuses the change before
// anything, whoever runs it: root too, whom the permissions let through.
TEST_F(PartnerFilesTest, AFileMarkedReadOnlyRefusesTheChangeWhoeverRunsIt) {
  Session session;
  session.SetDatabase("Partner", folder.string());
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    fs::permissions(file, fs::perms(0444));
    const std::map<std::string, std::string> before = Contents();
    try {
      EditPartnerTable(session, "Partner", "PARTNER", [](Table& table) {
        RequireAccepted(table.Append(), table);
        RequireAccepted(table.Post(), table);
      });
      ADD_FAILURE() << "the change went through";
    } catch (const DbfError& error) {
      EXPECT_EQ(error.Reason().Fault, DbfFault::NotWritable);
      EXPECT_EQ(error.Reason().File, file.string());
    }
    EXPECT_EQ(Contents(), before);
    fs::permissions(file, fs::perms(0644));
  }
}

// A rename that fails after others succeeded puts those back: the table and its index are the
// old pair, not a new index beside an old table.
TEST_F(PartnerFilesTest, AFailedReplacementPutsBackWhatItHadReplaced) {
  const std::map<std::string, std::string> before = Contents();
  {
    FileReplacement replacement;
    replacement.Write(files[1], "new index");
    replacement.Write(files[0], "new table");
    for (const auto& [name, bytes] : Contents())
      if (bytes == "new table") fs::remove(folder / name);  // lost before its rename
    try {
      replacement.Commit();
      ADD_FAILURE() << "the replacement went through";
    } catch (const DbfError& error) {
      EXPECT_EQ(error.Reason().Fault, DbfFault::CannotWrite);
      EXPECT_EQ(fs::path(error.Reason().File).filename(), "PARTNER.DBF");
    }
  }
  EXPECT_EQ(Contents(), before);
}

}  // namespace
}  // namespace zuriplan::dbf::testing
