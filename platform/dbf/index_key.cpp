/*
 * Orders records for an index, field by field through the store, and compares a record's leading
 * key fields against key values when searching.
 */
#include "platform/dbf/index_key.h"

#include "platform/dbf/table_store.h"

namespace zuriplan::dbf {

int IndexKey::Compare(const TableStore& store, std::uint32_t a, std::uint32_t b) const {
  for (int field : fields_) {
    const int order = store.CompareFields(a, b, field);
    if (order != 0) return descending_ ? -order : order;
  }
  // Equal keys fall back to record number, so records 3 and 7 keep that order even in a descending
  // index.
  return a < b ? -1 : a > b ? 1 : 0;
}

int IndexKey::CompareToKey(const TableStore& store, std::uint32_t record,
                           const std::vector<Value>& key) const {
  for (std::size_t i = 0; i < key.size() && i < fields_.size(); ++i) {
    const int order = store.CompareFieldToValue(record, fields_[i], key[i]);
    if (order != 0) return order;
  }
  return 0;
}

}  // namespace zuriplan::dbf
