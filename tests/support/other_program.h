// Another program on a folder, for the tests of the folder lock: a child process that takes the
// lock and holds it until it is killed.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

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

}  // namespace zuriplan::testing
