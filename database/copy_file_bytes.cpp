/*
 * Copies a file by reading it whole into memory and writing it back atomically, and turns either
 * failure into a DbfReason.
 */
#include "database/copy_file_bytes.h"

#include <optional>

#include "platform/text/atomic_file.h"

namespace zuriplan {

bool CopyFileBytes(const std::filesystem::path& destination, const std::filesystem::path& source,
                   std::string& error, dbf::DbfReason* reason) {
  int errorNumber = 0;
  const std::optional<std::string> bytes =
      ReadWholeFile(source, error, kMaxWholeFileBytes, &errorNumber);
  if (!bytes) {
    if (reason) *reason = {dbf::DbfFault::CannotRead, source.string(), {}, {}, errorNumber};
    return false;
  }
  if (!WriteFileAtomically(destination, *bytes, error, &errorNumber)) {
    if (reason) *reason = {dbf::DbfFault::CannotWrite, destination.string(), {}, {}, errorNumber};
    return false;
  }
  return true;
}

}  // namespace zuriplan
