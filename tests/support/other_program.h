// Another program on a folder, for the tests of the folder lock: a child process that takes the
// lock and holds it until it is killed, or one that only tries it.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/text/folder_lock.h"

namespace zuriplan::testing {

class OtherProgram {
 public:
  explicit OtherProgram(const std::filesystem::path& folder) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      FolderLock lock(folder);
      const char held = lock.Result() == FolderLock::Outcome::Held ? 'y' : 'n';
      if (::write(ready[1], &held, 1) != 1) ::_exit(2);
      ::pause();
      ::_exit(0);
    }
    ::close(ready[1]);
    char held = 0;
    EXPECT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(held, 'y');
  }
  ~OtherProgram() { End(); }
  // Killed, as a crash ends it: nothing of its own releases the lock.
  void End() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = 0;
};

// Whether a program started now on the folder would find it held. The child tries the lock with
// system calls alone, which stay safe after a fork from a process that runs threads (Qt's).
inline bool HeldAgainstAnotherProgram(const std::filesystem::path& folder) {
  const std::string file = (folder / FolderLock::kFileName).string();
  const pid_t child = ::fork();
  if (child == 0) {
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0) ::_exit(2);
    ::_exit(FolderLock::LockOpenFile(descriptor) == 0 ? 0 : 1);
  }
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "the lock file is missing";
  return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

}  // namespace zuriplan::testing
