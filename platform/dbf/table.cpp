/*
 * Implements a table cursor's opening and closing, field access, master-detail links, look-up
 * fields, change notification and grid layout. Tables point at each other with raw pointers on
 * both sides (master_ and details_, a look-up's Source and lookupUsers_), and Unlink clears both
 * sides when a table is destroyed. Field numbers run over the store's fields first and then the
 * look-up fields. Each reported change also refreshes the detail tables, which take their key from
 * the master's current record.
 */
#include "platform/dbf/table.h"

#include <algorithm>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/field_codec.h"
#include "platform/dbf/session.h"
#include "platform/dbf/table_store.h"
#include "platform/text/ascii_case.h"

namespace zuriplan::dbf {

// --- Table: what it is, opening and closing

Table::Table(Session& session) : session_(session) {}

// Close comes first so details are told the master closed while the link still exists; Unlink then
// leaves no other table pointing here.
Table::~Table() {
  Close();
  Unlink();
}

void Table::Unlink() {
  ClearMasterLink();
  for (Lookup& lookup : lookups_) {
    if (lookup.Def.Source) std::erase(lookup.Def.Source->lookupUsers_, this);
  }
  for (Table* detail : details_) {
    // The detail is not moved here; invalidating its view makes its rows be worked out again
    // without the master.
    detail->master_ = nullptr;
    detail->masterKey_.reset();
    detail->view_.Invalidate();
  }
  for (Table* user : lookupUsers_) {
    for (Lookup& lookup : user->lookups_) {
      // A look-up whose source is gone reads as null, as RecordFieldValue checks Source first.
      if (lookup.Def.Source == this) lookup.Def.Source = nullptr;
    }
  }
}

std::string Table::Label() const { return "dBase table \"" + tableName_ + "\""; }

std::string Table::FileName() const { return store_ ? store_->Path().string() : tableName_; }

DbfError Table::MissingField(std::string_view name) const {
  return DbfError(Label() + " has no field \"" + std::string(name) + "\"",
                  {DbfFault::MissingField, FileName(), std::string(name)});
}

void Table::CheckActive() const {
  if (!Active()) throw DbfError(Label() + " is not open");
}

void Table::SetDatabaseName(std::string database) {
  if (Active()) throw DbfError(Label() + " is open: its database cannot change");
  database_ = std::move(database);
}

void Table::SetTableName(std::string table) {
  if (Active()) throw DbfError(Label() + " is open: its name cannot change");
  tableName_ = std::move(table);
}

void Table::Open() {
  if (Active()) return;
  // The path is resolved and the store loaded before any check, so a missing file throws before
  // the state changes.
  store_ = session_.OpenStore(session_.TablePath(database_, tableName_));
  generation_ = store_->Generation();
  try {
    indexKey_ = ResolveIndex(indexName_);
    CheckFilterFields(filter_);
    if (master_) StoreFieldIndex(detailField_);
    for (const Lookup& lookup : lookups_) StoreFieldIndex(lookup.Def.KeyField);
  } catch (const DbfError&) {
    // Dropping the store on a failed check leaves the table inactive, and frees the store if no
    // other cursor holds it.
    store_.reset();
    throw;
  }
  range_.reset();
  // The state must be Browse before CaptureMasterKey, which does nothing for an inactive table.
  state_ = TableState::Browse;
  current_ = 0;
  position_ = -1;
  CaptureMasterKey();
  ConfigureView();
  First();
}

void Table::Close() {
  if (!Active()) return;
  DiscardEdit();
  state_ = TableState::Inactive;
  view_.Clear();
  store_.reset();
  current_ = 0;
  position_ = -1;
  eof_ = bof_ = true;
  range_.reset();
  // The list is copied because handlers that run while a detail refreshes may change the links.
  for (Table* detail : std::vector<Table*>(details_)) detail->MasterChanged();
}

bool Table::ReadOnly() const {
  CheckActive();
  return store_->ReadOnly();
}

const std::vector<FieldDef>& Table::FieldDefs() const {
  // A static empty vector keeps the returned reference valid while the table is closed.
  static const std::vector<FieldDef> kNone;
  return store_ ? store_->Fields() : kNone;
}

// --- Fields

int Table::FieldCount() const { return static_cast<int>(FieldDefs().size() + lookups_.size()); }

const FieldDef& Table::FieldDefAt(int index) const {
  const auto tableFields = static_cast<int>(FieldDefs().size());
  if (index < 0 || index >= FieldCount()) {
    throw DbfError(Label() + " has no field number " + std::to_string(index));
  }
  // With 5 store fields and 2 look-ups, index 6 gives lookups_[1].Field.
  return index < tableFields ? FieldDefs()[static_cast<std::size_t>(index)]
                             : lookups_[static_cast<std::size_t>(index - tableFields)].Field;
}

int Table::FieldIndex(std::string_view name) const {
  const int field = FindFieldIndex(FieldDefs(), name);
  if (field >= 0) return field;
  for (std::size_t i = 0; i < lookups_.size(); ++i) {
    if (EqualsNoCase(lookups_[i].Def.Name, name)) return static_cast<int>(FieldDefs().size() + i);
  }
  return -1;
}

// Only the store's own fields count here; a look-up name throws MissingField.
int Table::StoreFieldIndex(std::string_view name) const {
  const int field = FindFieldIndex(FieldDefs(), name);
  if (field < 0) throw MissingField(name);
  return field;
}

Field Table::FieldAt(int index) {
  // Called only for its range check, which throws.
  FieldDefAt(index);
  return Field(*this, index);
}

Field Table::FieldByName(std::string_view name) {
  CheckActive();
  const int index = FieldIndex(name);
  if (index < 0) throw MissingField(name);
  return Field(*this, index);
}

std::optional<Field> Table::FindField(std::string_view name) {
  const int index = Active() ? FieldIndex(name) : -1;
  if (index < 0) return std::nullopt;
  return Field(*this, index);
}

std::string_view Table::CurrentRecord() {
  // While editing or inserting, the fields come from the unposted buffer, not from the file.
  if (state_ == TableState::Edit || state_ == TableState::Insert) return buffer_;
  Sync();
  // An empty record stands for no current row and reads as null in RecordFieldValue.
  return current_ != 0 ? store_->Record(current_) : std::string_view{};
}

Value Table::RecordFieldValue(std::string_view record, int index) {
  if (record.empty()) return {};
  const auto tableFields = static_cast<int>(FieldDefs().size());
  if (index < tableFields) return store_->FieldValue(record, index);

  const LookupFieldDef& lookup = lookups_[static_cast<std::size_t>(index - tableFields)].Def;
  Table* source = lookup.Source;
  if (!source || !source->Active()) return {};
  // The key is read from this record's KeyField, searched for in the source's SourceKeyField, and
  // the found row's ResultField is returned; no match gives null.
  const Value key = store_->FieldValue(record, StoreFieldIndex(lookup.KeyField));
  const int position = source->FindPosition(source->StoreFieldIndex(lookup.SourceKeyField), key);
  if (position < 0) return {};
  return source->ValueAt(position, source->StoreFieldIndex(lookup.ResultField));
}

Value Table::FieldValue(int index) {
  CheckActive();
  FieldDefAt(index);
  return RecordFieldValue(CurrentRecord(), index);
}

std::string Table::FieldUtf8(int index) {
  const Value value = FieldValue(index);
  const FieldDef& def = FieldDefAt(index);
  if (index >= static_cast<int>(FieldDefs().size()) || def.Type != FieldType::Character ||
      IsNull(value))
    return ValueToText(value);
  // Record number 0 is passed while inserting, since the new row has no record in the file yet.
  std::string text = store_->FieldUtf8(std::string(CurrentRecord()),
                                       state_ == TableState::Insert ? 0 : current_, index);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

void Table::SetFieldValue(int index, const Value& value) {
  CheckActive();
  const FieldDef& field = FieldDefAt(index);
  if (index >= static_cast<int>(FieldDefs().size())) {
    throw DbfError(Label() + ": look-up field " + field.Name + " is read only");
  }
  if (state_ != TableState::Edit && state_ != TableState::Insert) {
    throw DbfError(Label() + " is not editing a row: field " + field.Name + " cannot be set");
  }
  std::string bytes;
  try {
    bytes = EncodeField(field, value);
  } catch (const DbfError& error) {
    // The encoder's error is thrown again naming this table and its file, keeping its reason.
    throw DbfError(Label() + ": " + error.what(), error.About(FileName()).Reason());
  }
  // index is a store field here, since look-up indexes were refused above.
  buffer_.replace(store_->Layout().Offsets[static_cast<std::size_t>(index)], bytes.size(), bytes);
  // Values set in the new-record event leave the row unmodified, so a move can still drop the
  // untouched row.
  if (!inNewRecordEvent_) modified_ = true;
  Notify(&field);
}

void Table::AddLookupField(LookupFieldDef field) {
  if (!field.Source)
    throw DbfError(Label() + ": look-up field " + field.Name + " has no source table");
  if (FieldIndex(field.Name) >= 0) throw DbfError(Label() + " already has a field " + field.Name);
  // A closed table checks the key field at Open instead.
  if (Active()) StoreFieldIndex(field.KeyField);
  // Registering with the source lets the source null this look-up's Source when it is destroyed.
  field.Source->lookupUsers_.push_back(this);
  FieldDef def = FieldDef::Character(field.Name, field.Width);
  lookups_.push_back({std::move(field), std::move(def)});
}

// --- Master-detail

void Table::SetMasterLink(Table& master, std::string masterField, std::string detailField) {
  // All checks come before ClearMasterLink, so a bad field name leaves the old link in place.
  if (&master == this) throw DbfError(Label() + " cannot be its own master");
  if (master.Active()) master.StoreFieldIndex(masterField);
  if (Active()) StoreFieldIndex(detailField);
  ClearMasterLink();
  master_ = &master;
  master.details_.push_back(this);
  masterField_ = std::move(masterField);
  detailField_ = std::move(detailField);
  if (Active()) {
    CaptureMasterKey();
    view_.Invalidate();
    First();
  }
}

void Table::ClearMasterLink() {
  if (!master_) return;
  std::erase(master_->details_, this);
  master_ = nullptr;
  masterKey_.reset();
  if (Active()) {
    view_.Invalidate();
    First();
  }
}

void Table::CaptureMasterKey() {
  masterKey_.reset();
  if (!master_ || !master_->Active() || !Active()) return;
  // A master field missing from an open master gives no key rather than an error.
  const int masterField = FindFieldIndex(master_->FieldDefs(), masterField_);
  const std::string_view masterRecord = master_->CurrentRecord();
  if (masterField < 0 || masterRecord.empty()) return;
  try {
    // The master's value is encoded as the detail field stores it, so detail rows are matched by
    // their stored bytes.
    masterKey_ = EncodeField(FieldDefs()[static_cast<std::size_t>(StoreFieldIndex(detailField_))],
                             master_->RecordFieldValue(masterRecord, masterField));
  } catch (const DbfError&) {
    // A master value the detail field cannot hold matches no detail row.
  }
}

void Table::MasterChanged() {
  if (!Active()) return;
  const std::optional<std::string> previous = masterKey_;
  CaptureMasterKey();
  // Moving the master between rows with the same key leaves the detail where it is.
  if (masterKey_ == previous) return;
  view_.Invalidate();
  First();
}

// --- Data changes

int Table::AddDataChangeHandler(DataChangeHandler handler) {
  handlers_.emplace_back(nextHandler_, std::move(handler));
  // Handlers and control links draw ids from one counter starting at 1, and no id is given twice.
  return nextHandler_++;
}

void Table::RemoveDataChangeHandler(int id) {
  // An unknown id removes nothing.
  std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

int Table::AddControlLink(ControlLink link) {
  links_.emplace_back(nextHandler_, std::move(link));
  return nextHandler_++;
}

void Table::RemoveControlLink(int id) {
  std::erase_if(links_, [id](const auto& entry) { return entry.first == id; });
}

void Table::UpdateRecord() {
  // A value set here may lead a change handler to post or move this table again.
  if (updatingRecord_) return;
  updatingRecord_ = true;
  try {
    const auto links = links_;
    for (const auto& [id, link] : links)
      if (link.UpdateRecord) link.UpdateRecord();
  } catch (...) {
    // The flag is cleared on a throw too, or every later UpdateRecord would return at once.
    updatingRecord_ = false;
    throw;
  }
  updatingRecord_ = false;
}

void Table::NotifyState() {
  const auto links = links_;
  for (const auto& [id, link] : links)
    if (link.StateChanged) link.StateChanged();
}

void Table::EnableControls() {
  // A surplus call at 0 is ignored. After two DisableControls and a field set, the first
  // EnableControls only lowers the count to 1; the second reaches 0 and reports one change with a
  // null field.
  if (disabled_ == 0 || --disabled_ > 0 || !changeHeld_) return;
  changeHeld_ = false;
  Notify(nullptr);
}

void Table::Notify(const FieldDef* field) {
  if (disabled_ > 0) {
    changeHeld_ = true;
    return;
  }
  // Handlers may add or remove handlers, and move this table, while they run.
  const auto handlers = handlers_;
  for (const auto& [id, handler] : handlers) handler(*this, field);
  // Because a master being edited gives its buffer as its current record, setting its key field
  // refilters the details at once.
  for (Table* detail : std::vector<Table*>(details_)) detail->MasterChanged();
}

// --- Grid layout

void Table::SetDisplayFields(std::vector<FieldDisplay> fields) { display_ = std::move(fields); }

std::vector<FieldDisplay> Table::DisplayFields() const {
  // The set layout and the default one are both returned as copies; the default is rebuilt on each
  // call from the current fields.
  if (display_) return *display_;
  std::vector<FieldDisplay> fields;
  for (const FieldDef& field : FieldDefs()) fields.push_back({field.Name, "", true, ""});
  for (const Lookup& lookup : lookups_) fields.push_back({lookup.Def.Name, "", true, ""});
  return fields;
}

FieldDisplay* Table::FindDisplayField(std::string_view name) {
  // The pointer points into the set layout and stays valid until SetDisplayFields replaces it.
  if (!display_) return nullptr;
  for (FieldDisplay& field : *display_) {
    if (EqualsNoCase(field.Name, name)) return &field;
  }
  return nullptr;
}

}  // namespace zuriplan::dbf
