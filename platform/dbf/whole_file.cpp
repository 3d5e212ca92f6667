/*
 * Turns whole-file read and write failures into DbfErrors whose message and reason carry the file
 * and the system's error number. A copy reads all of the source before writing, so a failed read
 * never touches the target.
 */
#include "platform/dbf/whole_file.h"

#include <cstring>

#include "platform/text/atomic_file.h"

namespace zuriplan::dbf {

DbfError SystemFileError(DbfFault fault, std::string_view doing, const std::string& file,
                         int errorNumber) {
  // Gives a message such as: cannot read "a.dbf": followed by the system's text for errorNumber.
  return DbfError(std::string(doing) + " \"" + file + "\": " + std::strerror(errorNumber),
                  {fault, file, {}, {}, errorNumber});
}

std::string ReadDbfFile(const std::filesystem::path& path) {
  FileFailure failure;
  std::optional<std::string> bytes = ReadWholeFile(path, kMaxWholeFileBytes, &failure);
  if (!bytes)
    throw SystemFileError(DbfFault::CannotRead, "cannot read", failure.File.string(),
                          failure.ErrorNumber);
  return std::move(*bytes);
}

void WriteDbfFile(const std::filesystem::path& path, std::string_view bytes) {
  if (FileResult written = WriteFileAtomically(path, bytes); !written)
    throw SystemFileError(DbfFault::CannotWrite, "cannot write", path.string(),
                          written.Failure().ErrorNumber);
}

void CopyDbfFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  WriteDbfFile(to, ReadDbfFile(from));
}

}  // namespace zuriplan::dbf
