#include "platform/text/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "tests/support/file_bytes.h"
#include "tests/support/other_program.h"
#include "tests/support/temp_dir.h"

namespace zuriplan {
namespace {

ino_t FileNumber(const std::filesystem::path& file) {
  struct stat status {};
  EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
  return status.st_ino;
}

TEST(FolderLock, ASecondProgramIsToldWhoHoldsTheFolderAndALockOfAnEndedOneDoesNotBlock) {
  testing::TempDir dir;
  {
    FolderLock first(dir.Path());
    EXPECT_EQ(first.Result(), FolderLock::Outcome::Held) << first.Failure().ErrorNumber;
    EXPECT_TRUE(std::filesystem::exists(dir / FolderLock::kFileName));
  }

  testing::OtherProgram other(dir.Path());
  {
    FolderLock second(dir.Path());
    EXPECT_EQ(second.Result(), FolderLock::Outcome::InUse);
    EXPECT_EQ(second.HolderPid(), other.Pid());
  }
  // The lock file stays behind the killed holder; it blocks no one.
  other.End();
  ASSERT_TRUE(std::filesystem::exists(dir / FolderLock::kFileName));
  FolderLock after(dir.Path());
  EXPECT_EQ(after.Result(), FolderLock::Outcome::Held) << after.Failure().ErrorNumber;
}

// A file chooser listing the folder opens and closes the lock file to guess its type; a second
// lock tried inside the process opens and closes it too. Neither frees the folder.
TEST(FolderLock, NoOtherOpenOrCloseOfTheLockFileInsideTheHolderFreesTheFolder) {
  testing::TempDir dir;
  const std::filesystem::path file = dir.Write(FolderLock::kFileName, "4194303999\n");  // left
  const ino_t before = FileNumber(file);
  FolderLock held(dir.Path());
  ASSERT_EQ(held.Result(), FolderLock::Outcome::Held) << held.Failure().ErrorNumber;
  // The holder's number, written over the one left, in the very file that is locked.
  EXPECT_EQ(testing::FileBytes(file), std::to_string(::getpid()) + "\n");
  EXPECT_EQ(FileNumber(file), before);

  std::ifstream(file).get();
  {
    FolderLock again(dir.Path());
    EXPECT_EQ(again.Result(), FolderLock::Outcome::InUse);
    EXPECT_EQ(again.HolderPid(), ::getpid());
  }
  EXPECT_TRUE(testing::HeldAgainstAnotherProgram(dir.Path()));
}

struct LockFailure {
  const char* Name;
  FolderLock::LockCall Call;
  FolderLock::Outcome Expected;
};

// Some network mounts give no locks at all: the program must still run there. Any other failure
// of the lock call stops it.
const LockFailure kLockFailures[] = {
    {"no locks available",
     [](int) {
       errno = ENOLCK;
       return -1;
     },
     FolderLock::Outcome::Unavailable},
    {"not supported",
     [](int) {
       errno = EOPNOTSUPP;
       return -1;
     },
     FolderLock::Outcome::Unavailable},
    {"input/output error",
     [](int) {
       errno = EIO;
       return -1;
     },
     FolderLock::Outcome::Failed},
};

TEST(FolderLock, AFileSystemWithoutLocksIsToldApartFromAFailedLock) {
  for (const LockFailure& failure : kLockFailures) {
    SCOPED_TRACE(failure.Name);
    testing::TempDir dir;
    FolderLock lock(dir.Path(), failure.Call);
    EXPECT_EQ(lock.Result(), failure.Expected);
    EXPECT_EQ(lock.Failure().File, dir / "zuriplan.lock");
  }
}

struct ForeignLockFile {
  const char* Name;
  // Puts something other than the program's own file under the lock file's name.
  void (*Plant)(const std::filesystem::path& lockFile, const std::filesystem::path& dataFile);
};

const ForeignLockFile kForeignLockFiles[] = {
    {"symbolic link to a data file",
     [](const std::filesystem::path& lock, const std::filesystem::path& data) {
       std::filesystem::create_symlink(data, lock);
     }},
    {"hard link to a data file",
     [](const std::filesystem::path& lock, const std::filesystem::path& data) {
       std::filesystem::create_hard_link(data, lock);
     }},
    {"dangling symbolic link",
     [](const std::filesystem::path& lock, const std::filesystem::path& data) {
       std::filesystem::create_symlink(data.parent_path() / "fuera" / "nuevo.lock", lock);
     }},
    {"named pipe",
     [](const std::filesystem::path& lock, const std::filesystem::path&) {
       ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
     }},
};

// The lock file is the program's own: a link planted under its name (by mistake, or to make the
// program cut another file to the holder's number) is refused, and nothing is written anywhere.
TEST(FolderLock, ALockFileThatIsNoPlainFileOfItsOwnIsRefusedUntouched) {
  for (const ForeignLockFile& planted : kForeignLockFiles) {
    SCOPED_TRACE(planted.Name);
    testing::TempDir dir;
    std::filesystem::create_directory(dir / "fuera");
    const std::string sample(4096, '\xBD');
    const std::filesystem::path data = dir.Write("EJEMPLO.DAT", sample);
    const std::filesystem::path lockFile = dir / FolderLock::kFileName;
    planted.Plant(lockFile, data);
    const auto linkStatus = std::filesystem::symlink_status(lockFile).type();
    {
      FolderLock lock(dir.Path());
      EXPECT_EQ(lock.Result(), FolderLock::Outcome::NotOwnFile);
    }
    EXPECT_EQ(testing::FileBytes(data), sample);
    EXPECT_EQ(std::filesystem::symlink_status(lockFile).type(), linkStatus);
    EXPECT_FALSE(std::filesystem::exists(dir / "fuera" / "nuevo.lock"));
  }
}

TEST(FolderLock, AFolderThatCannotHoldTheLockFileFailsWithTheReason) {
  testing::TempDir dir;
  FolderLock lock(dir / "missing");
  EXPECT_EQ(lock.Result(), FolderLock::Outcome::Failed);
  EXPECT_EQ(lock.Failure().File, dir / "missing" / "zuriplan.lock");
  EXPECT_EQ(lock.Failure().ErrorNumber, ENOENT);
}

}  // namespace
}  // namespace zuriplan
