/*
 * Keeps a cursor's list of record numbers in step with a TableStore. Configure and Invalidate mark
 * the list stale. Sync then either rebuilds it from every record, or takes out the records changed
 * since the last version seen and puts them back by binary search. Find and LowerBound work on
 * that list.
 */
#include "platform/dbf/cursor_view.h"

#include <algorithm>

#include "platform/dbf/table_store.h"

namespace zuriplan::dbf {

void CursorView::Configure(std::shared_ptr<TableStore> store, IndexKey key, Criteria accepts) {
  store_ = std::move(store);
  key_ = std::move(key);
  accepts_ = std::move(accepts);
  built_ = false;
}

void CursorView::Clear() {
  store_.reset();
  accepts_ = nullptr;
  rows_.clear();
  built_ = false;
}

bool CursorView::Accepts(std::uint32_t record) const {
  return !store_->IsDeleted(record) && (!accepts_ || accepts_(record));
}

void CursorView::Build() {
  rows_.clear();
  // Record numbers run from 1 to RecordCount inclusive, so the rows come out in record order
  // before any sort.
  for (std::uint32_t record = 1; record <= store_->RecordCount(); ++record) {
    if (Accepts(record)) rows_.push_back(record);
  }
  if (!key_.IsRecordOrder()) {
    std::sort(rows_.begin(), rows_.end(),
              [&](std::uint32_t a, std::uint32_t b) { return key_.Compare(*store_, a, b) < 0; });
  }
  // The version kept here is the one the next Sync asks the store's changes since.
  version_ = store_->Version();
  built_ = true;
}

void CursorView::Place(std::uint32_t record) {
  if (!Accepts(record)) return;
  // upper_bound puts a record after any rows whose keys compare equal to its own. This search
  // needs rows_ already sorted by the same comparison.
  const auto at = std::upper_bound(
      rows_.begin(), rows_.end(), record,
      [&](std::uint32_t a, std::uint32_t b) { return key_.Compare(*store_, a, b) < 0; });
  rows_.insert(at, record);
}

bool CursorView::Sync() {
  if (!store_) return false;
  std::vector<TableStore::Change> changes;
  // When the view was never built or was invalidated, or ChangesSince reports false, the rows are
  // built anew from every record.
  if (!built_ || !store_->ChangesSince(version_, changes)) {
    Build();
    return true;
  }
  if (changes.empty()) return false;
  // Every changed record leaves the view first, so that the others stay in order for the
  // searches that put the changed ones back.
  std::vector<std::uint32_t> changed;
  for (const TableStore::Change& change : changes) {
    // An emptying drops every row and every change listed before it, so only records changed after
    // it are put back.
    if (change.Kind == TableStore::ChangeKind::Empty) {
      rows_.clear();
      changed.clear();
    } else {
      changed.push_back(change.RecordNumber);
    }
  }
  std::sort(changed.begin(), changed.end());
  // Duplicates are removed because placing one record twice would show it twice.
  changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
  std::erase_if(rows_, [&](std::uint32_t row) {
    return std::binary_search(changed.begin(), changed.end(), row);
  });
  for (std::uint32_t record : changed) Place(record);
  version_ = store_->Version();
  return true;
}

int CursorView::Find(std::uint32_t record) const {
  const auto at = std::find(rows_.begin(), rows_.end(), record);
  return at == rows_.end() ? -1 : static_cast<int>(at - rows_.begin());
}

std::size_t CursorView::LowerBound(const std::vector<Value>& key) const {
  const int direction = key_.Descending() ? -1 : 1;
  const auto at = std::lower_bound(rows_.begin(), rows_.end(), key,
                                   [&](std::uint32_t row, const std::vector<Value>& k) {
                                     return direction * key_.CompareToKey(*store_, row, k) < 0;
                                   });
  return static_cast<std::size_t>(at - rows_.begin());
}

}  // namespace zuriplan::dbf
