#include "platform/text/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/text/temporary_files.h"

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
  // Hands the descriptor over; it is no longer closed here.
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  // Closes now, so that a failing close (a delayed write error) can be reported.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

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
    temporary = TemporaryName(path, ::getpid(), ++counter);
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

// The file a save of path replaces: path itself, or the file at the end of its chain of
// symbolic links, so that the link stays a link and the file it names gets the new bytes (a
// dangling link names a file that the save creates). 0, or the errno that stopped the walk.
int SaveTarget(const fs::path& path, fs::path& target) {
  constexpr int kMostLinks = 40;  // as the system's own walk, which stops a loop of links
  target = path;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(target, error);
    if (error || !fs::is_symlink(status)) return 0;  // a missing file is made where it is named
    const fs::path named = fs::read_symlink(target, error);
    if (error) return error.value();
    target = named.is_absolute() ? named : target.parent_path() / named;
  }
  return ELOOP;
}

// Makes the rename itself durable; the new file is in place whatever this gives.
void SyncFolder(const fs::path& path) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Valid()) ::fsync(fd.Get());
}

}  // namespace

bool IsMarkedReadOnly(const fs::path& path) {
  struct stat status;
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         (status.st_mode & S_IWUSR) == 0;
}

FileResult WriteFileThrough(const fs::path& path, const TemporaryWriter& write) {
  fs::path target;
  if (const int failure = SaveTarget(path, target); failure != 0) return FileFailure{path, failure};
  if (IsMarkedReadOnly(target)) return FileFailure{path, EACCES};
  RemoveStaleTemporaries(target);
  fs::path temporary;
  FileDescriptor fd(CreateTemporary(target, temporary));
  if (!fd.Valid()) return FileFailure{path, errno};

  // The errno of the first step that failed.
  int failure = KeepModeOf(target, fd.Get()) ? 0 : errno;
  if (failure == 0) failure = write(fd.Get(), temporary);
  if (failure == 0 && ::fsync(fd.Get()) != 0) failure = errno;
  if (!fd.Close() && failure == 0) failure = errno;
  if (failure == 0 && ::rename(temporary.c_str(), target.c_str()) == 0) {
    SyncFolder(target);
    return {};
  }
  if (failure == 0) failure = errno;
  ::unlink(temporary.c_str());
  return FileFailure{path, failure};
}

FileResult WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  return WriteFileThrough(
      path, [bytes](int fd, const fs::path&) { return WriteAll(fd, bytes) ? 0 : errno; });
}

namespace {

// Opens the regular file at path for reading; anything else fails with errno set. The open does
// not wait for a writer, so a FIFO is refused instead of blocking.
int OpenRegularFile(const fs::path& path, struct stat& info) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.Valid() || ::fstat(fd.Get(), &info) != 0) return -1;
  if (!S_ISREG(info.st_mode)) {
    errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    return -1;
  }
  const int flags = ::fcntl(fd.Get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return -1;
  return fd.Release();
}

// Reads the file at path until its end or until more than limit bytes came; over the limit the
// result is nothing with errno EFBIG, unless cut is set: then the first limit bytes are the
// result.
std::optional<std::string> ReadRegularFile(const fs::path& path, std::size_t limit, bool cut,
                                           FileFailure* failure) {
  const auto failed = [&](int errorNumber) -> std::optional<std::string> {
    if (failure != nullptr) *failure = FileFailure{path, errorNumber};
    return std::nullopt;
  };
  struct stat info;
  FileDescriptor fd(OpenRegularFile(path, info));
  if (!fd.Valid()) return failed(errno);
  std::string bytes;
  bytes.reserve(std::min(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)), limit));
  char buffer[65536];
  for (;;) {
    const std::size_t wanted = std::min(sizeof buffer, limit + 1 - bytes.size());
    const ssize_t got = ::read(fd.Get(), buffer, wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return failed(errno);
    bytes.append(buffer, static_cast<std::size_t>(got));
    if (bytes.size() > limit) {
      if (!cut) return failed(EFBIG);
      bytes.resize(limit);
      return bytes;
    }
    if (got == 0) return bytes;
  }
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path, std::size_t limit,
                                         FileFailure* failure) {
  return ReadRegularFile(path, limit, false, failure);
}

std::optional<std::string> ReadFileStart(const fs::path& path, std::size_t size) {
  return ReadRegularFile(path, size, true, nullptr);
}

}  // namespace zuriplan
