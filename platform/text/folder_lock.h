// One program at a time on a folder: a lock held on a file in it for as long as the holder
// lives. The system drops the lock with the process that held it, however that process ended,
// so a lock left behind by a program that crashed or was killed never blocks the next one.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "platform/text/file_result.h"

namespace zuriplan {

class FolderLock {
 public:
  // The lock file's name in the folder.
  static constexpr const char* kFileName = "zuriplan.lock";

  // Held: this object holds the folder. InUse: another holder has it (HolderPid says which, 0
  // when its number is not written yet). Unavailable: the folder's file system gives no locks, so
  // nothing tells two programs apart there. Failed: the lock file cannot be made or locked.
  // Failure says why for the last two: the lock file and the system's error. NotOwnFile: the
  // lock file's name is a link, no plain file, or a file with another name too: it is left as it
  // is, since writing the holder's number into it would cut whatever file it stands for.
  enum class Outcome { Held, InUse, Unavailable, Failed, NotOwnFile };

  // The call that takes the lock on the open lock file without waiting: 0, or -1 with errno
  // set. Tests give one that fails as a file system without locks does.
  using LockCall = int (*)(int descriptor);
  // A lock of the open file description: only closing the descriptor this object opened drops
  // it, never another open and close of the file inside the process.
  static int LockOpenFile(int descriptor);

  explicit FolderLock(const std::filesystem::path& folder, LockCall lock = LockOpenFile);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  Outcome Result() const { return outcome_; }
  pid_t HolderPid() const { return holder_; }
  const FileFailure& Failure() const { return failure_; }

 private:
  bool WriteOwnPid();  // false when the number could not be written
  void ReadHolderPid();

  int fd_ = -1;
  Outcome outcome_ = Outcome::Failed;
  pid_t holder_ = 0;
  FileFailure failure_;
};

}  // namespace zuriplan
