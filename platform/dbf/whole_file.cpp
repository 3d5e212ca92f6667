#include "platform/dbf/whole_file.h"

#include "platform/dbf/dbf_error.h"
#include "platform/text/atomic_file.h"

namespace zuriplan::dbf {

std::string ReadDbfFile(const std::filesystem::path& path) {
  std::string error;
  int errorNumber = 0;
  std::optional<std::string> bytes = ReadWholeFile(path, error, kMaxWholeFileBytes, &errorNumber);
  if (!bytes) throw DbfError(error, {DbfFault::CannotRead, path.string(), {}, {}, errorNumber});
  return std::move(*bytes);
}

void WriteDbfFile(const std::filesystem::path& path, std::string_view bytes) {
  std::string error;
  int errorNumber = 0;
  if (!WriteFileAtomically(path, bytes, error, &errorNumber))
    throw DbfError(error, {DbfFault::CannotWrite, path.string(), {}, {}, errorNumber});
}

}  // namespace zuriplan::dbf
