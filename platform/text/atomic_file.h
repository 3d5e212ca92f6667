// Whole-file reads and writes. A file is written under a temporary name in its own folder and
// renamed into place only after every byte reached the disk, so that a failed write leaves the
// previous file as it was.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zuriplan {

// Replaces the file at path with bytes, keeping the permissions of the file it replaces. On
// failure the temporary file is removed, the previous file is untouched, error says what went
// wrong (and errorNumber, when given, the system's errno) and the result is false.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error,
                         int* errorNumber = nullptr);

// The bytes of the file at path, or nothing with error (and errorNumber, when given) filled.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string& error,
                                         int* errorNumber = nullptr);

}  // namespace zuriplan
