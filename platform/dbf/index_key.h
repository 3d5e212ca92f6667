// The order an index gives a table's records: its fields in turn, the whole reversed for a
// descending index, records with equal keys in record order. Without fields, record order.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/dbf/value.h"

namespace zuriplan::dbf {

class TableStore;

class IndexKey {
 public:
  IndexKey() = default;
  IndexKey(std::vector<int> fields, bool descending)
      : fields_(std::move(fields)), descending_(descending) {}

  bool IsRecordOrder() const { return fields_.empty(); }
  const std::vector<int>& Fields() const { return fields_; }
  bool Descending() const { return descending_; }

  // Below, at or above zero as record a comes before, with or after record b.
  int Compare(const TableStore& store, std::uint32_t a, std::uint32_t b) const;

  // Order of a record's leading key fields against key values (at most one per field),
  // ascending whatever the index's direction. Throws DbfError for a value a field cannot hold.
  int CompareToKey(const TableStore& store, std::uint32_t record,
                   const std::vector<Value>& key) const;

 private:
  std::vector<int> fields_;
  bool descending_ = false;
};

}  // namespace zuriplan::dbf
