#include "platform/text/folder_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace zuriplan {
namespace {

struct flock WholeFile(short type) {
  struct flock region {};
  region.l_type = type;
  region.l_whence = SEEK_SET;
  region.l_start = 0;
  region.l_len = 0;
  return region;
}

}  // namespace

// A record lock rather than flock(): the system names the process that holds it. The file is
// opened once and closed only by the destructor, which is what keeps a record lock.
FolderLock::FolderLock(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kFileName;
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    error_ = file.string() + ": " + std::strerror(errno);
    return;
  }
  struct flock wanted = WholeFile(F_WRLCK);
  if (::fcntl(fd_, F_SETLK, &wanted) == 0) {
    outcome_ = Outcome::Held;
    return;
  }
  const int failure = errno;
  if (failure != EACCES && failure != EAGAIN) {
    error_ = file.string() + ": " + std::strerror(failure);
    return;
  }
  struct flock holder = WholeFile(F_WRLCK);
  if (::fcntl(fd_, F_GETLK, &holder) == 0 && holder.l_type == F_UNLCK) {
    // The holder ended between the two calls.
    wanted = WholeFile(F_WRLCK);
    if (::fcntl(fd_, F_SETLK, &wanted) == 0) {
      outcome_ = Outcome::Held;
      return;
    }
  }
  outcome_ = Outcome::InUse;
  if (holder.l_type != F_UNLCK) holder_ = holder.l_pid;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace zuriplan
