// Whole-file reads and writes of the dBase layer, failing with the reason that names the file
// and the system's error.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/dbf/dbf_error.h"

namespace zuriplan::dbf {

// A file the system would not read (CannotRead) or write (CannotWrite): what was being done, the
// file and the system's text, in English for the log; the fault, the file and the system's
// error as its reason, for the user's words.
DbfError SystemFileError(DbfFault fault, std::string_view doing, const std::string& file,
                         int errorNumber);

// The bytes of the file; throws DbfError (CannotRead) when they cannot be read.
std::string ReadDbfFile(const std::filesystem::path& path);

// Replaces the file with bytes through a temporary name; throws DbfError (CannotWrite),
// leaving the previous file as it was, when it cannot.
void WriteDbfFile(const std::filesystem::path& path, std::string_view bytes);

// Makes to an exact copy of from, byte for byte, through a temporary name, so that a failure
// leaves a previous to as it was; throws DbfError, CannotRead naming from or CannotWrite naming
// to.
void CopyDbfFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace zuriplan::dbf
