#include "database/copy_file_bytes.h"

#include <optional>

#include "platform/text/atomic_file.h"

namespace zuriplan {

bool CopyFileBytes(const std::filesystem::path& destination, const std::filesystem::path& source,
                   std::string& error) {
  const std::optional<std::string> bytes = ReadWholeFile(source, error);
  return bytes && WriteFileAtomically(destination, *bytes, error);
}

}  // namespace zuriplan
