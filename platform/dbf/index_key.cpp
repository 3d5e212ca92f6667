#include "platform/dbf/index_key.h"

#include "platform/dbf/field_codec.h"
#include "platform/dbf/table_store.h"

namespace zuriplan::dbf {

int IndexKey::Compare(const TableStore& store, std::uint32_t a, std::uint32_t b) const {
  const std::string_view recordA = store.Record(a);
  const std::string_view recordB = store.Record(b);
  for (int field : fields_) {
    const int order = CompareFieldBytes(store.Fields()[static_cast<std::size_t>(field)],
                                        store.FieldBytes(recordA, field), store.FieldBytes(recordB, field));
    if (order != 0) return descending_ ? -order : order;
  }
  return a < b ? -1 : a > b ? 1 : 0;
}

int IndexKey::CompareToKey(const TableStore& store, std::uint32_t record, const std::vector<Value>& key) const {
  const std::string_view bytes = store.Record(record);
  for (std::size_t i = 0; i < key.size() && i < fields_.size(); ++i) {
    const int field = fields_[i];
    const int order = CompareFieldToValue(store.Fields()[static_cast<std::size_t>(field)],
                                          store.FieldBytes(bytes, field), key[i]);
    if (order != 0) return order;
  }
  return 0;
}

}  // namespace zuriplan::dbf
