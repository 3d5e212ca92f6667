#include "platform/text/folder_lock.h"

#include <gtest/gtest.h>

#include "tests/support/other_program.h"
#include "tests/support/temp_dir.h"

namespace zuriplan {
namespace {

TEST(FolderLock, ASecondProgramIsToldWhoHoldsTheFolderAndALockOfAnEndedOneDoesNotBlock) {
  testing::TempDir dir;
  {
    FolderLock first(dir.Path());
    EXPECT_EQ(first.Result(), FolderLock::Outcome::Held) << first.Error();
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
  EXPECT_EQ(after.Result(), FolderLock::Outcome::Held) << after.Error();
}

TEST(FolderLock, AFolderThatCannotHoldTheLockFileFailsWithTheReason) {
  testing::TempDir dir;
  FolderLock lock(dir / "missing");
  EXPECT_EQ(lock.Result(), FolderLock::Outcome::Failed);
  EXPECT_NE(lock.Error().find("zuriplan.lock"), std::string::npos) << lock.Error();
}

}  // namespace
}  // namespace zuriplan
