// A data module table while a report walks it: its data-aware controls are off, so that the grids
// on it do not follow the walk, and, when asked, its current row is remembered. Both are given
// back when the report goes, on every way out.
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
