// Whole-file reads and writes of the dBase layer, failing with the reason that names the file
// and the system's error.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zuriplan::dbf {

// The bytes of the file; throws DbfError (CannotRead) when they cannot be read.
std::string ReadDbfFile(const std::filesystem::path& path);

// Replaces the file with bytes through a temporary name; throws DbfError (CannotWrite),
// leaving the previous file as it was, when it cannot.
void WriteDbfFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zuriplan::dbf
