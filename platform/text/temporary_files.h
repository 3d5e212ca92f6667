// The temporary names a whole-file write uses beside its target: NAME.<pid>.<n>.tmp, with NAME
// cut where the whole would pass the longest file name, and the removal of those a writer that
// died (a crash, a kill during a save) left behind.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace zuriplan {

// The temporary name for path of process pid, attempt counter.
std::filesystem::path TemporaryName(const std::filesystem::path& path, pid_t pid, unsigned counter);

// Removes the temporary files of path whose writing process no longer runs; any other file,
// another program's or a live writer's, stays.
void RemoveStaleTemporaries(const std::filesystem::path& path);

}  // namespace zuriplan
