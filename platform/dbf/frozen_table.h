// A table while something walks it (a report run): its data-aware controls are off, so that the
// grids on it neither follow the walk nor show rows meanwhile, and, when asked, its current row is
// remembered. Both are given back when the walk ends, on every way out.
#pragma once

#include <optional>

#include "platform/dbf/table.h"

namespace zuriplan {

class FrozenTable {
 public:
  FrozenTable(dbf::Table& table, bool keepRow);
  ~FrozenTable();
  FrozenTable(const FrozenTable&) = delete;
  FrozenTable& operator=(const FrozenTable&) = delete;

 private:
  dbf::Table& table_;
  std::optional<dbf::Bookmark> row_;
};

}  // namespace zuriplan
