// Moving a table's cursor and choosing which rows it shows, in what order.
#include <algorithm>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/field_codec.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_store.h"
#include "platform/text/ascii_case.h"

namespace zuriplan::dbf {

// A name is looked for, without regard to case, among the table's index definitions, then among
// the production index tags of a read-only store, and last as a single field sorted ascending. An
// empty name gives a default-constructed key.
IndexKey Table::ResolveIndex(std::string_view name) const {
  if (name.empty()) return {};
  const auto definition =
      std::find_if(indexDefs_.begin(), indexDefs_.end(),
                   [&](const IndexDef& index) { return EqualsNoCase(index.Name, name); });
  if (definition == indexDefs_.end() && store_ && store_->ReadOnly()) {
    // A partner's table: its production index's tags are its index definitions.
    for (const IndexTag& tag : store_->ProductionTags()) {
      if (!EqualsNoCase(tag.Name, name)) continue;
      // Errors from ResolveTagKey are reported again under this table's label.
      try {
        return IndexKey(ResolveTagKey(tag, FieldDefs()).Fields, tag.Descending);
      } catch (const DbfError& error) {
        throw DbfError(Label() + ": " + error.what());
      }
    }
  }
  if (definition == indexDefs_.end()) {
    const int field = FindFieldIndex(FieldDefs(), name);
    if (field < 0)
      throw DbfError(Label() + " has no index or field named \"" + std::string(name) + "\"");
    return IndexKey({field}, false);
  }
  std::vector<int> fields;
  for (const std::string& fieldName : ExpressionFields(definition->Expression)) {
    const int field = StoreFieldIndex(fieldName);
    // A definition's field that is a memo field cannot be part of a key and fails here.
    if (FieldDefs()[static_cast<std::size_t>(field)].Type == FieldType::Memo) {
      throw DbfError(Label() + ": index " + definition->Name + " is on memo field " + fieldName);
    }
    fields.push_back(field);
  }
  return IndexKey(std::move(fields), definition->Descending);
}

void Table::CheckFilterFields(const RowFilter& filter) const {
  // Each name is looked up and the result discarded, so a failing lookup shows when the filter is
  // set, not when the view tests rows.
  for (const std::string& name : filter.FieldNames()) StoreFieldIndex(name);
}

// The three tests run in order: master link, index range, filter. A detail table whose master
// gives no key shows no rows.
bool Table::Accepts(std::uint32_t record) const {
  const std::string_view bytes = store_->Record(record);
  if (master_) {
    if (!masterKey_) return false;
    const int field = StoreFieldIndex(detailField_);
    if (CompareFieldBytes(store_->Fields()[static_cast<std::size_t>(field)],
                          store_->FieldBytes(bytes, field), *masterKey_) != 0) {
      return false;
    }
  }
  // A record passes only if its key lies between the start and the end, both ends included.
  if (range_ && (indexKey_.CompareToKey(*store_, record, range_->first) < 0 ||
                 indexKey_.CompareToKey(*store_, record, range_->second) > 0)) {
    return false;
  }
  if (filtered_) {
    return filter_.Matches(
        [&](std::string_view name) { return store_->FieldValue(bytes, StoreFieldIndex(name)); });
  }
  return true;
}

void Table::ConfigureView() {
  // The view calls back into Accepts, so a change of master key, range or filter shows only once
  // the view recomputes, which RowsChanged forces.
  view_.Configure(store_, indexKey_, [this](std::uint32_t record) { return Accepts(record); });
}

void Table::Sync() {
  if (!store_) return;
  // A change of generation means TableStore::Empty ran since the last Sync.
  if (store_->Generation() != generation_) {
    // The table was emptied: record numbers start again, so the old one names nothing, and
    // whatever was added since is shown from its first row.
    generation_ = store_->Generation();
    current_ = 0;
    position_ = -1;
    editRecord_ = 0;
  }
  // When view_.Sync reports no change, position and current row are left as they are.
  if (!view_.Sync()) return;
  const std::vector<std::uint32_t>& rows = view_.Rows();
  if (current_ != 0) {
    // If the current row is still shown, only its position is updated.
    if (const int found = view_.Find(current_); found >= 0) {
      position_ = found;
      return;
    }
  }
  if (rows.empty()) {
    current_ = 0;
    position_ = -1;
    eof_ = bof_ = true;
    return;
  }
  // The current row left the view: the one now at its place, or the last, takes over.
  GoTo(std::clamp(position_, 0, static_cast<int>(rows.size()) - 1));
}

void Table::GoTo(int position) {
  position_ = position;
  // The caller passes -1 or a position inside the view; -1 sets the record number to 0, meaning no
  // row.
  current_ = position >= 0 ? view_.Rows()[static_cast<std::size_t>(position)] : 0;
}

// After a change of what the view shows: to the first row, reporting the change.
void Table::RowsChanged() {
  // Invalidating forces the view to recompute its rows on the next Sync.
  view_.Invalidate();
  First();
}

bool Table::First() {
  CheckActive();
  if (!CheckBrowseMode()) return false;
  Sync();
  const bool empty = view_.Rows().empty();
  GoTo(empty ? -1 : 0);
  // bof_ is set even when rows exist; eof_ is set only for an empty view.
  bof_ = true;
  eof_ = empty;
  Notify(nullptr);
  return true;
}

bool Table::Last() {
  CheckActive();
  if (!CheckBrowseMode()) return false;
  Sync();
  const bool empty = view_.Rows().empty();
  // With no rows the position becomes -1.
  GoTo(static_cast<int>(view_.Rows().size()) - 1);
  eof_ = true;
  bof_ = empty;
  Notify(nullptr);
  return true;
}

int Table::MoveBy(int distance) {
  CheckActive();
  // A zero distance returns without leaving edit mode.
  if (distance == 0 || !CheckBrowseMode()) return 0;
  Sync();
  const int count = static_cast<int>(view_.Rows().size());
  if (count == 0) {
    eof_ = bof_ = true;
    return 0;
  }
  // The move is clamped to the view, and the distance actually moved is returned. For example,
  // with 10 rows at position 8, MoveBy(5) targets 9, moves 1 and sets eof_ because it fell short.
  const int target = std::clamp(position_ + distance, 0, count - 1);
  const int moved = target - position_;
  eof_ = distance > 0 && moved < distance;
  bof_ = distance < 0 && moved > distance;
  if (moved != 0) {
    GoTo(target);
    Notify(nullptr);
  }
  return moved;
}

// true only when a full step was taken; at the last row MoveBy sets eof_ and returns 0.
bool Table::Next() { return MoveBy(1) == 1; }

bool Table::Prior() { return MoveBy(-1) == -1; }

bool Table::MoveTo(int position) {
  CheckActive();
  if (!CheckBrowseMode()) return false;
  Sync();
  if (position < 0 || position >= static_cast<int>(view_.Rows().size())) return false;
  GoTo(position);
  eof_ = bof_ = false;
  Notify(nullptr);
  return true;
}

int Table::RecordCount() {
  CheckActive();
  Sync();
  return static_cast<int>(view_.Rows().size());
}

int Table::Position() {
  CheckActive();
  // While inserting, the position is the insert place and the record number is 0, since the new
  // row is not yet stored.
  if (state_ == TableState::Insert) return static_cast<int>(insertPosition_);
  Sync();
  return position_;
}

std::uint32_t Table::RecNo() {
  CheckActive();
  if (state_ == TableState::Insert) return 0;
  Sync();
  return current_;
}

Value Table::ValueAt(int position, int field) {
  CheckActive();
  // Called for its check of the field number; the result is not used.
  FieldDefAt(field);
  Sync();
  if (position < 0 || position >= static_cast<int>(view_.Rows().size())) {
    throw DbfError(Label() + " has no row at position " + std::to_string(position));
  }
  return RecordFieldValue(store_->Record(view_.Rows()[static_cast<std::size_t>(position)]), field);
}

void Table::SetIndexName(std::string_view name) {
  if (Active()) {
    // The name is resolved before anything changes, so a bad name throws and leaves the old index
    // in force. While inactive, the name is only stored.
    IndexKey key = ResolveIndex(name);
    indexKey_ = std::move(key);
    // The range is dropped because its bounds belong to the old key.
    range_.reset();
    ConfigureView();
    // Unlike RowsChanged, Sync keeps the current row and only finds its new position.
    Sync();
    Notify(nullptr);
  }
  indexName_ = std::string(name);
}

bool Table::FindKey(const std::vector<Value>& key) {
  CheckActive();
  if (indexKey_.IsRecordOrder()) throw DbfError(Label() + " has no active index to search");
  // A key may be shorter than the index, matching on its leading fields.
  if (key.empty() || key.size() > indexKey_.Fields().size()) {
    throw DbfError(Label() + ": a key of " + std::to_string(key.size()) +
                   " values for an index of " + std::to_string(indexKey_.Fields().size()) +
                   " fields");
  }
  if (!CheckBrowseMode()) return false;
  Sync();
  // LowerBound gives the first row whose key is not less than key, so an exact match must still be
  // checked. For example, with rows "A" and "C" and the key "B", at is 1, "C" differs, and the
  // result is false.
  const std::size_t at = view_.LowerBound(key);
  if (at == view_.Rows().size() || indexKey_.CompareToKey(*store_, view_.Rows()[at], key) != 0)
    return false;
  GoTo(static_cast<int>(at));
  eof_ = bof_ = false;
  Notify(nullptr);
  return true;
}

bool Table::FindNearest(const std::vector<Value>& key) {
  CheckActive();
  if (indexKey_.IsRecordOrder()) throw DbfError(Label() + " has no active index to search");
  if (!CheckBrowseMode()) return false;
  Sync();
  if (view_.Rows().empty()) return false;
  // A key past every row lands on the last row: with rows "A" and "C" and the key "D", LowerBound
  // gives 2 and min makes it 1.
  GoTo(static_cast<int>(std::min(view_.LowerBound(key), view_.Rows().size() - 1)));
  eof_ = bof_ = false;
  Notify(nullptr);
  return true;
}

void Table::SetRange(std::vector<Value> start, std::vector<Value> end) {
  CheckActive();
  if (indexKey_.IsRecordOrder()) throw DbfError(Label() + " has no active index for a range");
  const std::size_t fields = indexKey_.Fields().size();
  if (start.size() > fields || end.size() > fields) {
    throw DbfError(Label() + ": a range with more values than its index has fields");
  }
  // Every bound must fit its field, so that the view's tests cannot fail later.
  for (const std::vector<Value>* bound : {&start, &end}) {
    for (std::size_t i = 0; i < bound->size(); ++i) {
      // EncodeField throws for a value its field cannot hold, so a bad bound fails here.
      EncodeField(FieldDefs()[static_cast<std::size_t>(indexKey_.Fields()[i])], (*bound)[i]);
    }
  }
  range_.emplace(std::move(start), std::move(end));
  // Setting a range moves the cursor to the first row inside it.
  RowsChanged();
}

void Table::CancelRange() {
  CheckActive();
  if (!range_) return;
  range_.reset();
  RowsChanged();
}

// The view is scanned in its own order and the first match wins. The value is encoded once, and
// field must be a valid field number; callers check activity and the field.
int Table::FindPosition(int field, const Value& value) {
  Sync();
  const FieldDef& def = FieldDefs()[static_cast<std::size_t>(field)];
  std::string wanted;
  try {
    wanted = EncodeField(def, value);
  } catch (const DbfError&) {
    return -1;  // a value the field cannot hold is in no row
  }
  const std::vector<std::uint32_t>& rows = view_.Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (CompareFieldBytes(def, store_->FieldBytes(store_->Record(rows[i]), field), wanted) == 0) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

bool Table::Locate(std::string_view field, const Value& value) {
  CheckActive();
  const int index = StoreFieldIndex(field);
  // The field is looked up before edit mode is left, so an unknown field throws before any post.
  if (!CheckBrowseMode()) return false;
  const int position = FindPosition(index, value);
  if (position < 0) return false;
  GoTo(position);
  eof_ = bof_ = false;
  Notify(nullptr);
  return true;
}

void Table::SetFilter(RowFilter filter) {
  // The filter is stored even while filtering is off; rows are recomputed only when it is on.
  if (Active()) CheckFilterFields(filter);
  filter_ = std::move(filter);
  if (Active() && filtered_) RowsChanged();
}

void Table::SetFiltered(bool on) {
  if (filtered_ == on) return;
  filtered_ = on;
  if (Active()) RowsChanged();
}

Bookmark Table::GetBookmark() {
  CheckActive();
  // The row being inserted has no record number, so its bookmark is the empty one.
  if (state_ == TableState::Insert) return {};
  Sync();
  return {current_};
}

Bookmark Table::BookmarkAt(int position) {
  CheckActive();
  Sync();
  if (position < 0 || position >= static_cast<int>(view_.Rows().size())) return {};
  return {view_.Rows()[static_cast<std::size_t>(position)]};
}

bool Table::GotoBookmark(const Bookmark& bookmark) {
  CheckActive();
  if (!CheckBrowseMode()) return false;
  Sync();
  // A bookmark for a row the view no longer shows, because it was deleted, filtered out or left
  // the range, gives false.
  const int position = bookmark.IsValid() ? view_.Find(bookmark.RecordNumber) : -1;
  if (position < 0) return false;
  GoTo(position);
  eof_ = bof_ = false;
  Notify(nullptr);
  return true;
}

void Table::Refresh() {
  CheckActive();
  if (!CheckBrowseMode()) return;
  Sync();
  Notify(nullptr);
}

}  // namespace zuriplan::dbf
