// The plain file copy of the rebuild, the exports and the course templates.
#pragma once

#include <filesystem>
#include <string>

#include "platform/dbf/dbf_error.h"

namespace zuriplan {

// Makes destination an exact copy of source, byte for byte (the destination comes first). The
// copy is written under a temporary name and renamed into place, so a failure leaves a previous
// destination as it was. False, with error saying why, when the source cannot be read or the
// destination cannot be written; reason, when given, then says the same as data (the file that
// failed, whether it was read or written, and the system's error), for a message to the user.
[[nodiscard]] bool CopyFileBytes(const std::filesystem::path& destination,
                                 const std::filesystem::path& source, std::string& error,
                                 dbf::DbfReason* reason = nullptr);

}  // namespace zuriplan
