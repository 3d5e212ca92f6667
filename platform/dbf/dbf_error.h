// The one exception of the dBase layer: a malformed file, a failed write, a name that names
// nothing, an operation the table's state does not allow. Its text says which table and why,
// in English for the log; its reason says the same as data, so that the program can tell the
// user in the user's language.
// Refusals by a row event are no error: the operation reports them by its result.
#pragma once

#include <stdexcept>
#include <string>

namespace zuriplan::dbf {

enum class DbfFault {
  Other,            // a use the table's state does not allow; the text says which
  Damaged,          // File is no well-formed dBase table, index or memo file
  CannotRead,       // the system refused to read File (SystemError)
  CannotWrite,      // the system refused to create, write or rename File (SystemError)
  NotWritable,      // the user may not write File, found before any change
  SymbolicLink,     // File is a symbolic link
  NoIndexFile,      // the table File lacks the production index its header announces
  UnsupportedTag,   // the tag Field of File's index has a key we cannot keep (Value)
  MissingField,     // the table File has no field Field
  ValueDoesNotFit,  // Value cannot be stored in the field Field of the table File
  Open,             // the table File is open in a cursor
};

struct DbfReason {
  DbfReason(DbfFault fault = DbfFault::Other, std::string file = {}, std::string field = {},
            std::string value = {}, int systemError = 0)
      : Fault(fault),
        File(std::move(file)),
        Field(std::move(field)),
        Value(std::move(value)),
        SystemError(systemError) {}

  DbfFault Fault = DbfFault::Other;
  std::string File;  // as the layer knows it: a path or a table name; empty when not known
  std::string Field;
  std::string Value;
  int SystemError = 0;  // errno
};

class DbfError : public std::runtime_error {
 public:
  explicit DbfError(const std::string& message) : std::runtime_error(message) {}
  DbfError(const std::string& message, DbfReason reason)
      : std::runtime_error(message), reason_(std::move(reason)) {}

  const DbfReason& Reason() const { return reason_; }

  // The same error told of file: what a scratch copy or a cursor's component hit, told of the
  // table the user knows. Keeps a file the reason names already unless replace is set.
  DbfError About(const std::string& file, bool replace = false) const {
    DbfReason reason = reason_;
    if (replace || reason.File.empty()) reason.File = file;
    return DbfError(what(), std::move(reason));
  }

 private:
  DbfReason reason_;
};

}  // namespace zuriplan::dbf
