// The rows a cursor shows: the live records of its store that its criteria accept, in the
// order of its index. The view follows the store's changes one by one while the store still
// keeps them, and is built anew otherwise or when the criteria change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/dbf/index_key.h"

namespace zuriplan::dbf {

class TableStore;

class CursorView {
 public:
  using Criteria = std::function<bool(std::uint32_t record)>;

  // Shows store's records in the order of key, those that accepts lets through.
  void Configure(std::shared_ptr<TableStore> store, IndexKey key, Criteria accepts);
  void Clear();
  // The criteria changed: the next Sync builds the view anew.
  void Invalidate() { built_ = false; }
  // Brings the view up to date with the store; true when its rows may have changed.
  bool Sync();

  const IndexKey& Key() const { return key_; }
  const std::vector<std::uint32_t>& Rows() const { return rows_; }
  // Position of record in the view, or -1.
  int Find(std::uint32_t record) const;
  // The first position whose key is not before key in index order (Rows().size() when none).
  std::size_t LowerBound(const std::vector<Value>& key) const;

 private:
  bool Accepts(std::uint32_t record) const;
  void Build();
  void Place(std::uint32_t record);

  std::shared_ptr<TableStore> store_;
  IndexKey key_;
  Criteria accepts_;
  std::vector<std::uint32_t> rows_;
  std::uint64_t version_ = 0;
  bool built_ = false;
};

}  // namespace zuriplan::dbf
