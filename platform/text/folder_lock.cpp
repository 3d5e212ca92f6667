#include "platform/text/folder_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>

namespace zuriplan {

int FolderLock::LockOpenFile(int descriptor) {
  struct flock region {};
  region.l_type = F_WRLCK;
  region.l_whence = SEEK_SET;  // the whole file; l_pid must stay 0 for this kind of lock
  return ::fcntl(descriptor, F_OFD_SETLK, &region);
}

FolderLock::FolderLock(const std::filesystem::path& folder, LockCall lock) {
  const std::filesystem::path file = folder / kFileName;
  // A link is never followed, so a file outside the folder is never made through one either.
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd_ < 0 && errno == ELOOP) {
    outcome_ = Outcome::NotOwnFile;
    return;
  }
  if (fd_ < 0) {
    failure_ = FileFailure{file, errno};
    return;
  }
  struct stat status {};
  if (::fstat(fd_, &status) != 0) {
    failure_ = FileFailure{file, errno};
    return;
  }
  if (!S_ISREG(status.st_mode) || status.st_nlink != 1) {
    outcome_ = Outcome::NotOwnFile;
    return;
  }
  if (lock(fd_) == 0) {
    outcome_ = Outcome::Held;
    WriteOwnPid();  // unwritten, it leaves the holder unnamed; the lock holds all the same
    return;
  }
  const int failure = errno;
  if (failure == EACCES || failure == EAGAIN) {
    outcome_ = Outcome::InUse;
    ReadHolderPid();
    return;
  }
  if (failure == ENOLCK || failure == EOPNOTSUPP) outcome_ = Outcome::Unavailable;
  failure_ = FileFailure{file, failure};
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

// A lock of this kind does not name its holder, so the holder writes its number into the file.
// It goes in place through the locked descriptor, not to a temporary name renamed into place:
// the rename would leave the lock on a file gone from the folder, and the next program would
// lock the new one.
bool FolderLock::WriteOwnPid() {
  std::array<char, 24> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size() - 1, ::getpid());
  *written.ptr = '\n';
  const auto size = static_cast<std::size_t>(written.ptr + 1 - text.data());
  return ::ftruncate(fd_, 0) == 0 &&
         ::pwrite(fd_, text.data(), size, 0) == static_cast<ssize_t>(size);
}

void FolderLock::ReadHolderPid() {
  std::array<char, 24> text{};
  const ssize_t size = ::pread(fd_, text.data(), text.size(), 0);
  if (size <= 0) return;
  pid_t pid = 0;
  const auto read = std::from_chars(text.data(), text.data() + size, pid);
  if (read.ec == std::errc{} && pid > 0) holder_ = pid;
}

}  // namespace zuriplan
