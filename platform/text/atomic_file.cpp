#include "platform/text/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace zuriplan {
namespace fs = std::filesystem;

namespace {

// Closes a descriptor on every path out of a function.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // Closes now, so that a failing close (a delayed write error) can be reported.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string Failure(std::string_view what, const fs::path& path, int errorNumber, int* kept) {
  if (kept) *kept = errorNumber;
  return std::string(what) + " \"" + path.string() + "\": " + std::strerror(errorNumber);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    if (written == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Creates a new, empty temporary file beside path; a name left by another writer is skipped.
int CreateTemporary(const fs::path& path, fs::path& temporary) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = path;
    temporary += "." + std::to_string(::getpid()) + "." + std::to_string(++counter) + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Gives the temporary file the permissions of the file it will replace, if there is one.
bool KeepModeOf(const fs::path& path, int fd) {
  struct stat previous;
  if (::stat(path.c_str(), &previous) != 0 || !S_ISREG(previous.st_mode)) return true;
  return ::fchmod(fd, previous.st_mode & 07777) == 0;
}

// Makes the rename itself durable; the new file is in place whatever this gives.
void SyncFolder(const fs::path& path) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Valid()) ::fsync(fd.Get());
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, std::string& error,
                         int* errorNumber) {
  fs::path temporary;
  FileDescriptor fd(CreateTemporary(path, temporary));
  if (!fd.Valid()) {
    error = Failure("cannot create a temporary file for", path, errno, errorNumber);
    return false;
  }

  int reason = 0;
  if (!KeepModeOf(path, fd.Get()) || !WriteAll(fd.Get(), bytes) || ::fsync(fd.Get()) != 0) reason = errno;
  if (!fd.Close() && reason == 0) reason = errno;
  if (reason == 0 && ::rename(temporary.c_str(), path.c_str()) == 0) {
    SyncFolder(path);
    return true;
  }
  const char* what = reason == 0 ? "cannot replace" : "cannot write";
  if (reason == 0) reason = errno;
  ::unlink(temporary.c_str());
  error = Failure(what, path, reason, errorNumber);
  return false;
}

std::optional<std::string> ReadWholeFile(const fs::path& path, std::string& error,
                                         int* errorNumber) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat info;
  if (!fd.Valid() || ::fstat(fd.Get(), &info) != 0) {
    error = Failure("cannot open", path, errno, errorNumber);
    return std::nullopt;
  }
  if (S_ISDIR(info.st_mode)) {
    error = Failure("cannot read", path, EISDIR, errorNumber);
    return std::nullopt;
  }

  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = Failure("cannot read", path, errno, errorNumber);
      return std::nullopt;
    }
    if (got == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace zuriplan
