// Whole-file reads and writes. A file is written under a temporary name in its own folder and
// renamed into place only after every byte reached the disk, so that a failed write leaves the
// previous file as it was.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/file_result.h"

namespace zuriplan {

// Replaces the file at path with bytes, keeping the permissions of the file it replaces. A path
// that is a symbolic link keeps its link: the file the link names is replaced, by a temporary
// file beside that one (a school kept in a shared folder and linked from the user's own). A file
// marked read-only is refused (EACCES) before anything is written. On failure the temporary
// file is removed, the previous file is untouched, and the result names path and the system's
// reason.
FileResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Whether path is a file its owner may not write: the mark a user (or a Windows share's
// read-only attribute) puts on a file to keep it. The rename that replaces a file asks nothing of
// the file, and root passes every permission, so the mark is read from the mode bits.
bool IsMarkedReadOnly(const std::filesystem::path& path);

// Fills the temporary file (given open as fd, and by name for a library that opens its own
// file); the result is 0 on success, else the errno value of the reason it failed.
using TemporaryWriter = std::function<int(int fd, const std::filesystem::path& temporary)>;

// WriteFileAtomically for a writer of its own: the same temporary name, mode, flush and rename.
// Temporary files of this target that a dead writer left behind are removed first.
FileResult WriteFileThrough(const std::filesystem::path& path, const TemporaryWriter& write);

// The most any whole-file read takes unless its caller gives a smaller cap.
inline constexpr std::size_t kMaxWholeFileBytes = std::size_t{64} << 20;

// The bytes of the file at path, or nothing, with failure (when given) naming path and the
// system's reason. Only a regular file is read (a link to one is followed): a FIFO, a device or
// a folder is refused without blocking, and so is a file longer than limit (EFBIG).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::size_t limit = kMaxWholeFileBytes,
                                         FileFailure* failure = nullptr);

// The first size bytes of the regular file at path (fewer when it is shorter), or nothing; what
// follows them is never read.
std::optional<std::string> ReadFileStart(const std::filesystem::path& path, std::size_t size);

}  // namespace zuriplan
