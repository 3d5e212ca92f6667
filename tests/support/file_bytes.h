// A file's bytes as they stand on disk, as a test reads a written file back.
#pragma once

#include <filesystem>
#include <string>

#include "platform/text/atomic_file.h"

namespace zuriplan::testing {

// "<missing>" when the file cannot be read.
inline std::string FileBytes(const std::filesystem::path& path) {
  return ReadWholeFile(path).value_or("<missing>");
}

}  // namespace zuriplan::testing
