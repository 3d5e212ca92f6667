#include "platform/dbf/file_replacement.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/whole_file.h"
#include "platform/text/windows_path.h"

namespace zuriplan::dbf {

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

// The original kept under a second name beside it: a hard link where the file system has
// them, else a copy of its bytes.
fs::path KeepOriginal(const fs::path& target) {
  const fs::path kept = FreeName(target.parent_path(), "zpold", target.extension().string());
  if (::link(target.c_str(), kept.c_str()) != 0) WriteDbfFile(kept, ReadDbfFile(target));
  return kept;
}

void Remove(const fs::path& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
}

}  // namespace

fs::path FreeName(const fs::path& folder, std::string_view base, std::string_view extension) {
  std::random_device seed;
  while (true) {
    const std::string name =
        std::string(base) + std::to_string(seed() % 1000000) + std::string(extension);
    if (!ResolveNoCase(folder, name)) return folder / name;
  }
}

FileReplacement::~FileReplacement() {
  for (const Pending& file : pending_) Remove(file.Scratch);
}

void FileReplacement::Add(fs::path scratch, fs::path target) {
  pending_.push_back({std::move(scratch), std::move(target)});
  const Pending& file = pending_.back();
  struct stat original;
  if (::stat(file.Target.c_str(), &original) != 0) return;  // a new file
  if (!S_ISREG(original.st_mode))
    throw SystemFileError(DbfFault::CannotWrite, "cannot replace", file.Target.string(),
                          S_ISDIR(original.st_mode) ? EISDIR : EINVAL);
  // Owner and group where the process may give them (another user's file stays the process's,
  // perhaps with the original's group); the mode always, after them, as a change of owner may
  // clear some of its bits.
  [[maybe_unused]] const bool owned =
      ::chown(file.Scratch.c_str(), original.st_uid, original.st_gid) == 0 ||
      ::chown(file.Scratch.c_str(), static_cast<uid_t>(-1), original.st_gid) == 0;
  if (::chmod(file.Scratch.c_str(), original.st_mode & 07777) != 0)
    throw SystemFileError(DbfFault::CannotWrite, "cannot set the mode of", file.Scratch.string(),
                          errno);
}

void FileReplacement::Write(const fs::path& target, std::string_view bytes) {
  const fs::path scratch = FreeName(target.parent_path(), "zpnew", target.extension().string());
  WriteDbfFile(scratch, bytes);
  Add(scratch, target);
}

void FileReplacement::Commit() {
  std::vector<std::optional<fs::path>> kept;
  const auto dropKept = [&](std::size_t from) {
    for (std::size_t i = from; i < kept.size(); ++i)
      if (kept[i]) Remove(*kept[i]);
  };
  try {
    for (const Pending& file : pending_)
      kept.push_back(Exists(file.Target) ? std::optional(KeepOriginal(file.Target)) : std::nullopt);
  } catch (...) {
    dropKept(0);
    throw;
  }
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    if (::rename(pending_[i].Scratch.c_str(), pending_[i].Target.c_str()) == 0) continue;
    const int errorNumber = errno;
    // Back to the originals; one that cannot go back stays under its kept name.
    for (std::size_t j = 0; j < i; ++j) {
      if (kept[j])
        static_cast<void>(::rename(kept[j]->c_str(), pending_[j].Target.c_str()));
      else
        Remove(pending_[j].Target);
    }
    dropKept(i);
    throw SystemFileError(DbfFault::CannotWrite, "cannot replace", pending_[i].Target.string(),
                          errorNumber);
  }
  pending_.clear();
  dropKept(0);
}

}  // namespace zuriplan::dbf
