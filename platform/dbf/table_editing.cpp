// Editing a table's rows: the edit states, the row events and the writes they lead to.
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_store.h"

namespace zuriplan::dbf {

// Any edit in progress is settled first. If posting it is refused, no insert starts and false
// comes back. The insert place is the end of the view, which only changes what Position reports
// while inserting, since Post always appends to the store.
bool Table::Append() {
  CheckActive();
  if (!CheckBrowseMode()) return false;
  Sync();
  return BeginInsert(view_.Rows().size());
}

bool Table::Insert() {
  CheckActive();
  if (!CheckBrowseMode()) return false;
  Sync();
  // With no current row (position -1) the insert place is the first one.
  return BeginInsert(position_ < 0 ? 0 : static_cast<std::size_t>(position_));
}

// The buffer starts as a blank record. A detail table writes its master's key into the linking
// field, so the new row passes the master test in Accepts. editRecord_ is 0 because the row has no
// record number before Post.
bool Table::BeginInsert(std::size_t at) {
  store_->CheckWritable();
  buffer_ = store_->Layout().BlankRecord();
  if (master_ && masterKey_) {
    const int field = StoreFieldIndex(detailField_);
    buffer_.replace(store_->Layout().Offsets[static_cast<std::size_t>(field)], masterKey_->size(),
                    *masterKey_);
  }
  editRecord_ = 0;
  insertPosition_ = at;
  state_ = TableState::Insert;
  modified_ = false;

  bool accepted = true;
  if (events_.OnNewRecord) {
    // The flag is saved and restored rather than cleared, so an OnNewRecord that starts a nested
    // insert does not end the outer call's flag early.
    const bool outer = inNewRecordEvent_;
    inNewRecordEvent_ = true;
    try {
      accepted = events_.OnNewRecord(*this);
    } catch (...) {
      inNewRecordEvent_ = outer;
      // A throwing handler leaves no half-started insert behind.
      if (state_ == TableState::Insert) DiscardEdit();
      throw;
    }
    inNewRecordEvent_ = outer;
  }
  // The event may have posted the row or moved away from it; then it is no longer ours.
  if (state_ == TableState::Insert) {
    // A handler that returns false drops the new row, and the table goes back to browsing.
    if (!accepted) DiscardEdit();
    Notify(nullptr);
  }
  return accepted;
}

bool Table::Edit() {
  CheckActive();
  if (state_ == TableState::Edit || state_ == TableState::Insert) return true;
  store_->CheckWritable();
  Sync();
  // With no current row (an empty view) there is nothing to edit.
  if (current_ == 0) return false;
  // The record is copied, so changes reach the store only through Post.
  buffer_ = std::string(store_->Record(current_));
  editRecord_ = current_;
  state_ = TableState::Edit;
  modified_ = false;
  NotifyState();
  return true;
}

bool Table::Post() {
  CheckActive();
  UpdateRecord();
  if (state_ != TableState::Edit && state_ != TableState::Insert) return true;
  if (events_.BeforePost && !events_.BeforePost(*this)) return false;
  if (state_ == TableState::Insert) {
    current_ = store_->Append(buffer_);
  } else if (state_ == TableState::Edit) {
    Sync();  // notices an emptied table
    // Sync sets editRecord_ to 0 after the table was emptied, so this one test covers an emptied
    // table as well as a row deleted since Edit.
    if (editRecord_ == 0 || editRecord_ > store_->RecordCount() || store_->IsDeleted(editRecord_)) {
      throw DbfError(Label() + ": the row being edited was deleted meanwhile");
    }
    store_->Update(editRecord_, buffer_);
    current_ = editRecord_;
  } else {
    return true;  // BeforePost itself finished the edit
  }
  // The edit ends before Sync, so the view takes in the appended or changed row and the cursor
  // stands on it, at neither end.
  DiscardEdit();
  Sync();
  eof_ = bof_ = false;
  Notify(nullptr);
  return true;
}

void Table::DiscardEdit() {
  // Can be called in any state: only Edit and Insert go back to Browse, and the buffer is cleared
  // either way.
  if (state_ == TableState::Edit || state_ == TableState::Insert) state_ = TableState::Browse;
  buffer_.clear();
  editRecord_ = 0;
  modified_ = false;
}

void Table::Cancel() {
  CheckActive();
  if (state_ != TableState::Edit && state_ != TableState::Insert) return;
  DiscardEdit();
  Sync();
  Notify(nullptr);
}

bool Table::CheckBrowseMode() {
  CheckActive();
  UpdateRecord();
  if (state_ != TableState::Edit && state_ != TableState::Insert) return true;
  // A modified buffer is posted, and a refused post is passed on, so a caller that would move the
  // cursor stays put. An untouched buffer is simply dropped.
  if (modified_) return Post();
  DiscardEdit();
  NotifyState();
  return true;
}

bool Table::Delete() {
  CheckActive();
  // An inserted row is not yet stored, so deleting it means cancelling it.
  if (state_ == TableState::Insert) {
    Cancel();
    return true;
  }
  store_->CheckWritable();
  Sync();
  // While editing, the row deleted is the one the buffer was read from.
  const std::uint32_t record = state_ == TableState::Edit ? editRecord_ : current_;
  if (record == 0) throw DbfError(Label() + " has no row to delete");
  if (events_.BeforeDelete && !events_.BeforeDelete(*this)) return false;
  DiscardEdit();
  // A row already deleted, or gone with an emptied table, is not written again, but the view is
  // still synced and notified.
  if (record <= store_->RecordCount() && !store_->IsDeleted(record)) store_->Delete(record);
  Sync();
  Notify(nullptr);
  return true;
}

// Turns a false from a row hook into an error, for operations of the program's own that must not
// be refused.
void RequireAccepted(bool accepted, const Table& table) {
  if (!accepted)
    throw DbfError(table.Label() + ": a row hook refused a row of the program's own",
                   {DbfFault::Other, table.FileName()});
}

}  // namespace zuriplan::dbf
