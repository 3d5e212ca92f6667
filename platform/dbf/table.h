// A table component: a cursor over one dBase table of a database, with its own index, range,
// filter, master link, look-up fields, row events and grid layout. Several cursors may be open
// on one file: they share its store, see each other's posted rows at once, and never see a row
// another cursor is still inserting.
//
// Faults (a missing or malformed file, a failed write, an unknown name, an operation the state
// does not allow) throw DbfError. A row event's refusal is no fault: the operation returns
// false and leaves the table as it was.
//
// Moving the cursor, like every call that goes to another row, first finishes a pending edit:
// a modified row is posted (a refused post stops the move, which then returns false), an
// unmodified new row is dropped, an unmodified edit just ends. Closing drops any pending edit.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dbf/cursor_view.h"
#include "platform/dbf/field.h"
#include "platform/dbf/field_def.h"
#include "platform/dbf/field_display.h"
#include "platform/dbf/row_filter.h"
#include "platform/dbf/value.h"

namespace zuriplan::dbf {

class DbfError;
class Session;
class Table;
class TableStore;

enum class TableState { Inactive, Browse, Edit, Insert };

// A row event gets its table; returning false refuses the operation silently.
using RowEvent = std::function<bool(Table& table)>;

struct RowEvents {
  // The new row is being inserted; values set here do not mark it modified. The event may post
  // the row, move the table (which drops the untouched row), change its index, or open and
  // search other cursors on the same file.
  RowEvent OnNewRecord{};
  // Before a row being edited or inserted is written; a refusal keeps it in its edit state.
  RowEvent BeforePost{};
  // Before the current row is deleted.
  RowEvent BeforeDelete{};
};

// Called when the table opens, moves to a row, is refreshed, posts, cancels or deletes, or its
// order, range, filter or master row changes (field null), and when a field of the current
// row is set (field that field).
using DataChangeHandler = std::function<void(Table& table, const FieldDef* field)>;

// A control showing a field of the current row (an edit, a grid's cell editor), as it hears of
// what the data changes do not tell: the edit state changed (an edit began on the first key,
// before any field is set), and the row is about to be posted or left, when it sets the value
// typed into it and not yet in its field, so that what is typed is posted before the row moves.
struct ControlLink {
  std::function<void()> StateChanged{};
  std::function<void()> UpdateRecord{};
};

// A field shown in this table with the value of another table's row: the row of source whose
// SourceKeyField equals this row's KeyField gives its ResultField. Read only.
struct LookupFieldDef {
  std::string Name{};
  int Width = 0;
  std::string KeyField{};
  Table* Source = nullptr;
  std::string SourceKeyField{};
  std::string ResultField{};
};

// A row of the table, kept by its record number.
struct Bookmark {
  std::uint32_t RecordNumber = 0;
  bool IsValid() const { return RecordNumber != 0; }
};

class Table {
 public:
  // The session must outlive the table.
  explicit Table(Session& session);
  ~Table();
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  // --- What the table is: set while it is closed.
  void SetDatabaseName(std::string database);
  void SetTableName(std::string table);
  const std::string& DatabaseName() const { return database_; }
  const std::string& TableName() const { return tableName_; }
  // The index definitions the table is used with; an index name that none of them has
  // resolves to the field of that name.
  void SetIndexDefs(std::vector<IndexDef> indexes) { indexDefs_ = std::move(indexes); }
  const std::vector<IndexDef>& IndexDefs() const { return indexDefs_; }

  void Open();
  void Close();
  bool Active() const { return state_ != TableState::Inactive; }
  TableState State() const { return state_; }
  // A field of the row being edited or inserted was set (outside the new-record event).
  bool Modified() const { return modified_; }
  bool ReadOnly() const;
  // The fields of the open table's file; empty while closed.
  const std::vector<FieldDef>& FieldDefs() const;

  // --- Moving over the rows the index, range, master row and filter let through.
  bool First();
  bool Last();
  bool Next();
  bool Prior();
  // Moves by up to distance rows; the number of rows moved.
  int MoveBy(int distance);
  // Goes to the row at position (from 0); false when there is none.
  bool MoveTo(int position);
  // Past the last row (Next on it, Last, an empty table) and before the first (Prior on it, First).
  bool Eof() const { return eof_; }
  bool Bof() const { return bof_; }
  // The rows shown: the range, the master row and the filter respected; a row still being
  // inserted not counted.
  int RecordCount();
  bool IsEmpty() { return RecordCount() == 0; }
  // Position of the current row among the rows shown, or where a row being inserted stands;
  // -1 when there is no row.
  int Position();
  // The current row's record number in the file (from 1), or 0.
  std::uint32_t RecNo();
  // A field's value in the row at position, without moving.
  Value ValueAt(int position, int field);

  // --- Order and search.
  // "" is record order.
  void SetIndexName(std::string_view name);
  const std::string& IndexName() const { return indexName_; }
  // Goes to the first row whose leading key fields hold key (one value per field; a text as if
  // stored in the field, so without regard to trailing blanks). False, not moving, when none.
  bool FindKey(const std::vector<Value>& key);
  // Goes to the first row whose key is not before key in index order, else to the last row.
  bool FindNearest(const std::vector<Value>& key);
  // Shows only the rows whose leading key fields lie between start and end, both included, in
  // ascending order of values, and goes to the first of them. Cancelled by a change of index.
  void SetRange(std::vector<Value> start, std::vector<Value> end);
  void CancelRange();
  // Goes to the first row, in index order, whose field holds value.
  bool Locate(std::string_view field, const Value& value);

  // --- Filter on the table's own fields: set and switched on apart, so that one filter may be
  // switched off and on again. Switching or changing it goes to the first row.
  void SetFilter(RowFilter filter);
  const RowFilter& Filter() const { return filter_; }
  void SetFiltered(bool on);
  bool Filtered() const { return filtered_; }

  Bookmark GetBookmark();
  // The row at position among the rows shown, without moving; invalid when there is none.
  Bookmark BookmarkAt(int position);
  // False, not moving, when the row is no longer shown.
  bool GotoBookmark(const Bookmark& bookmark);

  // --- Master-detail: only the rows whose detailField equals the master's current
  // masterField; a new row takes that value. A closed master shows the detail no row; a
  // destroyed one ends the link.
  void SetMasterLink(Table& master, std::string masterField, std::string detailField);
  void ClearMasterLink();

  // The source is searched whenever the field is read; a closed or destroyed source gives null.
  void AddLookupField(LookupFieldDef field);

  // --- Fields of the current row.
  int FieldCount() const;
  // The number of the field named name (any letter case) for FieldAt and ValueAt, or -1.
  int FieldIndex(std::string_view name) const;
  Field FieldAt(int index);
  Field FieldByName(std::string_view name);
  std::optional<Field> FindField(std::string_view name);

  // --- Editing.
  // A refusal (false) from the five below is the row hooks' answer and must stop what the row
  // was for; a caller that cannot be refused says so through RequireAccepted.
  //
  // Starts a new row at the end of the rows shown (Append) or before the current row (Insert);
  // a dBase table stores both at its end, and the index places them once posted. False when
  // the new-record event refused the row, which is then dropped; State() tells whether the
  // event left the row being inserted, posted it or moved away from it.
  [[nodiscard]] bool Append();
  [[nodiscard]] bool Insert();
  // Starts editing the current row; false when there is none.
  bool Edit();
  // Writes the row being edited or inserted; the cursor stays on it. False when BeforePost
  // refused it. Nothing to do in browse state.
  [[nodiscard]] bool Post();
  void Cancel();
  // Deletes the current row (dropping a row being inserted); the next row becomes current.
  [[nodiscard]] bool Delete();
  // Posts a modified row, drops an unmodified one: what every move does first. Both begin by
  // asking the controls for what was typed into them (UpdateRecord).
  [[nodiscard]] bool CheckBrowseMode();
  // The controls set the values typed into them and not yet set.
  void UpdateRecord();
  // Brings the rows up to date and reports a data change.
  void Refresh();

  RowEvents& Events() { return events_; }
  // Returns an id for RemoveDataChangeHandler.
  int AddDataChangeHandler(DataChangeHandler handler);
  void RemoveDataChangeHandler(int id);
  // Returns an id for RemoveControlLink.
  int AddControlLink(ControlLink link);
  void RemoveControlLink(int id);
  // Nested: data changes are held back until the last EnableControls, which reports one.
  void DisableControls() { ++disabled_; }
  void EnableControls();
  bool ControlsDisabled() const { return disabled_ > 0; }

  // --- Grid layout: the fields in display order. Until set, every field, visible, untitled.
  void SetDisplayFields(std::vector<FieldDisplay> fields);
  std::vector<FieldDisplay> DisplayFields() const;
  // The set layout's entry for a field, to change its title, visibility or mask; null if none.
  FieldDisplay* FindDisplayField(std::string_view name);

 private:
  friend class Field;
  friend void RequireAccepted(bool accepted, const Table& table);
  struct Lookup {
    LookupFieldDef Def;
    FieldDef Field;
  };

  std::string Label() const;
  // The table's file once open, else its name: what a reason names.
  std::string FileName() const;
  DbfError MissingField(std::string_view name) const;
  void CheckActive() const;
  const FieldDef& FieldDefAt(int index) const;
  int StoreFieldIndex(std::string_view name) const;
  Value FieldValue(int index);
  std::string FieldUtf8(int index);
  Value RecordFieldValue(std::string_view record, int index);
  void SetFieldValue(int index, const Value& value);
  std::string_view CurrentRecord();

  IndexKey ResolveIndex(std::string_view name) const;
  void CheckFilterFields(const RowFilter& filter) const;
  void ConfigureView();
  bool Accepts(std::uint32_t record) const;
  void Sync();
  void GoTo(int position);
  void RowsChanged();
  int FindPosition(int field, const Value& value);

  bool BeginInsert(std::size_t at);
  void DiscardEdit();

  void Notify(const FieldDef* field);
  void NotifyState();
  void CaptureMasterKey();
  void MasterChanged();
  void Unlink();

  Session& session_;
  std::string database_;
  std::string tableName_;
  std::vector<IndexDef> indexDefs_;

  std::shared_ptr<TableStore> store_;
  CursorView view_;
  std::uint64_t generation_ = 0;
  TableState state_ = TableState::Inactive;
  std::uint32_t current_ = 0;  // record number of the current row, 0 for none
  int position_ = -1;
  bool eof_ = true;
  bool bof_ = true;

  std::string buffer_;  // the row being edited or inserted
  std::uint32_t editRecord_ = 0;
  std::size_t insertPosition_ = 0;
  bool modified_ = false;
  bool inNewRecordEvent_ = false;

  std::string indexName_;
  IndexKey indexKey_;
  std::optional<std::pair<std::vector<Value>, std::vector<Value>>> range_;
  RowFilter filter_;
  bool filtered_ = false;

  Table* master_ = nullptr;
  std::string masterField_;
  std::string detailField_;
  std::optional<std::string> masterKey_;  // the detail field's bytes the rows must hold
  std::vector<Table*> details_;
  std::vector<Lookup> lookups_;
  std::vector<Table*> lookupUsers_;

  RowEvents events_;
  std::vector<std::pair<int, DataChangeHandler>> handlers_;
  int nextHandler_ = 1;
  std::vector<std::pair<int, ControlLink>> links_;
  bool updatingRecord_ = false;
  int disabled_ = 0;
  bool changeHeld_ = false;

  std::optional<std::vector<FieldDisplay>> display_;
};

// For the program's own tables, which have no row hooks: a refusal there is a fault of the
// program, thrown as DbfError rather than let go.
void RequireAccepted(bool accepted, const Table& table);

}  // namespace zuriplan::dbf
