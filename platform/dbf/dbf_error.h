// The one exception of the dBase layer: a malformed file, a failed write, a name that names
// nothing, an operation the table's state does not allow. Its text says which table and why.
// Refusals by a row event are no error: the operation reports them by its result.
#pragma once

#include <stdexcept>
#include <string>

namespace zuriplan::dbf {

class DbfError : public std::runtime_error {
 public:
  explicit DbfError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace zuriplan::dbf
