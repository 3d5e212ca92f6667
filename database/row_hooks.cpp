// The row hooks of subject names, assignment lines and teacher assignments, and the binding of
// every data-entry hook.
#include "database/row_hooks.h"

#include <optional>
#include <string>
#include <string_view>

#include "database/connection_rows.h"
#include "database/model_slots.h"
#include "database/row_hook_support.h"
#include "database/row_ids.h"
#include "database/slot_references.h"
#include "database/transfer_fields.h"
#include "model/colours.h"
#include "model/text_helpers.h"
#include "platform/text/cp1252.h"

namespace zuriplan {
namespace {

// A filter box's text into the field, unless it is blank.
void SetFromFilterBox(dbf::Table& table, const char* field, std::string_view text) {
  // Trimming is used only for the blank test. Text with content is written as typed, with its
  // surrounding blanks, after Utf8ToCp1252 converts it for the table.
  if (WithoutLeadingBlanks(WithoutTrailingBlanks(text)).empty()) return;
  table.FieldByName(field).SetString(Utf8ToCp1252(text));
}

// The ABREV of the table's current row; nothing when it is closed or has no row.
std::optional<std::string> CurrentAbbrev(dbf::Table& table) {
  // Active is tested first, so IsEmpty and FieldByName are never asked of a closed table. An open
  // table without rows gives nothing rather than a field of no row.
  if (!table.Active() || table.IsEmpty()) return std::nullopt;
  return table.FieldByName("ABREV").AsString();
}

// What every new-row hook but the resources' does first and last: nothing while a routine
// writes in bulk; else the first free slot of records, held in NewRecordSlot while fill writes
// the row, and the structure marked changed. Without a free slot the row is dropped.
template <class Records, class Fill>
bool FillNewRow(TDataMod& dataMod, TableEventFrame& frame, dbf::Table& table,
                const Records& records, int capacity, Fill fill) {
  // While BulkWriting is set, the writing routine supplies the row's values itself. The hook then
  // accepts the row without claiming a slot or marking the structure changed.
  if (dataMod.BulkWriting) return true;
  // FirstFreeSlot gets both the model's records and the slots already named by the IDs in the
  // table's file. A row written to the file but not yet in the model therefore still holds its
  // slot.
  const std::optional<int> slot =
      FirstFreeSlot(records, SlotsNamedByRows(dataMod, table, capacity));
  if (!slot) return DropNewRow(table);
  {
    // The scope puts NewRecordSlot back to -1 at the closing brace, also when fill throws.
    // SetStructureChanged below therefore runs with no slot held.
    NewRecordSlotScope filling(dataMod, *slot);
    fill(*slot);
  }
  frame.SetStructureChanged();
  return true;
}

}  // namespace

// The three resource tables share ResourceNewRecord and ResourceBeforeDelete. Their lambdas
// capture the kind, which Bind's one-argument member pointers cannot carry.
DataEntryRowHooks::DataEntryRowHooks(TimetableModel& model, TDataMod& dataMod, Host& host,
                                     TableTransfer& transfer, TableEventFrame& frame)
    : model_(model), dataMod_(dataMod), host_(host), transfer_(transfer), frame_(frame) {
  Bind(dataMod_.TablaNomAsg, &DataEntryRowHooks::TablaNomAsgNewRecord,
       &DataEntryRowHooks::TablaNomAsgBeforeDelete);
  for (const ResourceKind kind : {ResourceKind::Teacher, ResourceKind::Group, ResourceKind::Room}) {
    dbf::RowEvents& events = dataMod_.EntityTable(kind).Events();
    events.OnNewRecord = [this, kind](dbf::Table& t) { return ResourceNewRecord(kind, t); };
    events.BeforeDelete = [this, kind](dbf::Table& t) { return ResourceBeforeDelete(kind, t); };
  }
  Bind(dataMod_.TablaAsig, &DataEntryRowHooks::TablaAsigNewRecord,
       &DataEntryRowHooks::TablaAsigBeforeDelete);
  // TablaAsigEstruct fills new lines its own way but frees a deleted line through TablaAsig's
  // hook, since both tables hold assignment slots.
  Bind(dataMod_.TablaAsigEstruct, &DataEntryRowHooks::TablaAsigEstructNewRecord,
       &DataEntryRowHooks::TablaAsigBeforeDelete);
  Bind(dataMod_.TablaAsigProf, &DataEntryRowHooks::TablaAsigProfNewRecord,
       &DataEntryRowHooks::TablaAsigProfBeforeDelete);
}

// Clears both hooks on the seven tables listed here, so no table calls back into this object once
// it is gone.
DataEntryRowHooks::~DataEntryRowHooks() {
  for (dbf::Table* table :
       {&dataMod_.TablaNomAsg, &dataMod_.TablaProf, &dataMod_.TablaGrup, &dataMod_.TablaAula,
        &dataMod_.TablaAsig, &dataMod_.TablaAsigEstruct, &dataMod_.TablaAsigProf}) {
    table->Events().OnNewRecord = nullptr;
    table->Events().BeforeDelete = nullptr;
  }
}

void DataEntryRowHooks::Bind(dbf::Table& table, bool (DataEntryRowHooks::*newRecord)(dbf::Table&),
                             bool (DataEntryRowHooks::*beforeDelete)(dbf::Table&)) {
  // The lambdas capture this, which is why copying is deleted and why the destructor must unbind
  // every table.
  table.Events().OnNewRecord = [this, newRecord](dbf::Table& t) { return (this->*newRecord)(t); };
  table.Events().BeforeDelete = [this, beforeDelete](dbf::Table& t) {
    return (this->*beforeDelete)(t);
  };
}

// Each of the two tables is written back only when DropReferences reported a row of it as changed.
void DataEntryRowHooks::StoreTouched(const TouchedTables& touched) {
  if (touched.Assignments) transfer_.StoreAssignments();
  if (touched.TeacherAssignments) transfer_.StoreTeacherAssignments();
}

// --- Subject names.

bool DataEntryRowHooks::TablaNomAsgNewRecord(dbf::Table& table) {
  return FillNewRow(
      dataMod_, frame_, table, model_.SubjectNames, kSubjectNameCapacity, [&](int slot) {
        // LastNewN places the new row after the existing ones: with 12 rows the new row gets N 13.
        // The value is kept in the data module, where TablaAsigEstruct's hook reads it.
        dataMod_.LastNewN = table.RecordCount() + 1;
        WriteSmallInt(table.FieldByName("N"), dataMod_.LastNewN);
        WriteSmallInt(table.FieldByName("ID"), slot);
        WriteSmallInt(table.FieldByName("POND"), 1);
        // The background colour is stored as the decimal text of what DefaultColour gives for this
        // line number.
        table.FieldByName("COLORFONDO")
            .SetString(std::to_string(DefaultColour(model_, dataMod_.LastNewN)));
        WriteSmallInt(table.FieldByName("ESTILOFOND"), kNewSubjectFillStyle);
        table.FieldByName("COLORFUENT").SetString(std::to_string(kNewSubjectTextColour));
      });
}

bool DataEntryRowHooks::TablaNomAsgBeforeDelete(dbf::Table& table) {
  const std::optional<int> slot = RowSlot(table, kSubjectNameCapacity);
  // A row whose ID names no subject slot is deleted without touching the model.
  if (!slot) return true;
  FreeSubjectNameSlot(model_, *slot);
  MarkChanged(model_, frame_);
  // DropReferences reports which tables had rows naming this subject, and StoreTouched rewrites
  // only those.
  const TouchedTables touched = DropReferences(model_, NamedTable::SubjectNames, *slot);
  StoreTouched(touched);
  return true;
}

// --- Assignment lines.

bool DataEntryRowHooks::TablaAsigNewRecord(dbf::Table& table) {
  return FillNewRow(
      dataMod_, frame_, table, model_.Assignments, kAssignmentCapacity, [&](int slot) {
        dataMod_.LastNewN = table.RecordCount() + 1;
        WriteSmallInt(table.FieldByName("ID"), slot);
        WriteSmallInt(table.FieldByName("N"), dataMod_.LastNewN);
        // ASIG starts as "." so the line has a subject even when the subject filter box is blank.
        // A non-blank filter overwrites it below.
        table.FieldByName("ASIG").SetString(".");
        const AssignmentFilterTexts filters = frame_.FilterTexts();
        SetFromFilterBox(table, "ASIG", filters.Subject);
        SetFromFilterBox(table, "PROF", filters.Teacher);
        SetFromFilterBox(table, "GRUP", filters.Group);
        SetFromFilterBox(table, "AULA", filters.Room);
        // Only a connection filter holding a number sets a field. That number, as text, goes into
        // the field ConnectionFieldOf picks for it.
        if (const std::optional<int> connection = ConnectionNumberIn(filters.Connection))
          table.FieldByName(ConnectionFieldOf(model_, *connection))
              .SetString(ConnectionNumberText(*connection));
        // For the first line (LastNewN 1) the table's index is left as it is. From the second line
        // on, the table is ordered by its N index.
        if (dataMod_.LastNewN > 1) table.SetIndexName("N");
      });
}

bool DataEntryRowHooks::TablaAsigEstructNewRecord(dbf::Table& table) {
  return FillNewRow(
      dataMod_, frame_, table, model_.Assignments, kAssignmentCapacity, [&](int slot) {
        WriteSmallInt(table.FieldByName("ID"), slot);
        // This hook does not compute N. The line takes whatever LastNewN the data module holds.
        WriteSmallInt(table.FieldByName("N"), dataMod_.LastNewN);
        table.FieldByName("ASIG").SetString(".");
        // The page the frame shows decides which table's current row supplies an abbreviation.
        // Other pages set none of PROF, GRUP, AULA or the connection fields.
        switch (frame_.ActivePage()) {
          case DataEntryPage::TabProfes:
            if (const auto abbrev = CurrentAbbrev(dataMod_.TablaProf))
              table.FieldByName("PROF").SetString(*abbrev);
            break;
          case DataEntryPage::TabGrupos:
            if (const auto abbrev = CurrentAbbrev(dataMod_.TablaGrup))
              table.FieldByName("GRUP").SetString(*abbrev);
            break;
          case DataEntryPage::TabAulas:
            if (const auto abbrev = CurrentAbbrev(dataMod_.TablaAula))
              table.FieldByName("AULA").SetString(*abbrev);
            break;
          case DataEntryPage::TabConex:
            if (const auto abbrev = CurrentAbbrev(dataMod_.TablaConex)) {
              // The connection's own mark says which field; the panel's label is translated.
              const std::optional<int> connection = ConnectionNumberIn(*abbrev);
              // An abbreviation without a connection number goes into NCON.
              table.FieldByName(connection ? ConnectionFieldOf(model_, *connection) : "NCON")
                  .SetString(*abbrev);
            }
            break;
          default:
            break;
        }
        // Unlike TablaAsig's hook, this one switches to the N index for every line, the first
        // included.
        table.SetIndexName("N");
      });
}

bool DataEntryRowHooks::TablaAsigBeforeDelete(dbf::Table& table) {
  const std::optional<int> slot = RowSlot(table, kAssignmentCapacity);
  if (!slot) return true;
  // Only the model slot is freed. No references are dropped and no other table is rewritten.
  FreeAssignmentSlot(model_, *slot);
  MarkChanged(model_, frame_);
  return true;
}

// --- Teacher assignments.

bool DataEntryRowHooks::TablaAsigProfNewRecord(dbf::Table& table) {
  return FillNewRow(dataMod_, frame_, table, model_.TeacherAssignments, kTeacherAssignmentCapacity,
                    [&](int slot) {
                      // Same numbering as subject names: with 7 rows already, the new row gets N
                      // 8.
                      dataMod_.LastNewN = table.RecordCount() + 1;
                      WriteSmallInt(table.FieldByName("ID"), slot);
                      WriteSmallInt(table.FieldByName("N"), dataMod_.LastNewN);
                      table.FieldByName("ASIG").SetString(".");
                    });
}

bool DataEntryRowHooks::TablaAsigProfBeforeDelete(dbf::Table& table) {
  const std::optional<int> slot = RowSlot(table, kTeacherAssignmentCapacity);
  if (!slot) return true;
  // As with assignment lines, only the slot is freed and no other table is rewritten.
  FreeTeacherAssignmentSlot(model_, *slot);
  MarkChanged(model_, frame_);
  return true;
}

}  // namespace zuriplan
