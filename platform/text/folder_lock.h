// One program at a time on a folder: a lock held on a file in it for as long as the holder
// lives. The system drops the lock with the process that held it, however that process ended,
// so a lock left behind by a program that crashed or was killed never blocks the next one.
#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace zuriplan {

class FolderLock {
 public:
  // The lock file's name in the folder.
  static constexpr const char* kFileName = "zuriplan.lock";

  enum class Outcome { Held, InUse, Failed };

  // Tries to take the folder's lock without waiting. InUse: another live process holds it
  // (HolderPid says which, 0 when the system does not tell); Failed: the lock file cannot be
  // made or locked (Error says why).
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  Outcome Result() const { return outcome_; }
  pid_t HolderPid() const { return holder_; }
  const std::string& Error() const { return error_; }

 private:
  int fd_ = -1;
  Outcome outcome_ = Outcome::Failed;
  pid_t holder_ = 0;
  std::string error_;
};

}  // namespace zuriplan
