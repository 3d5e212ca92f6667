// The row hooks of teachers, groups and rooms.
#include <optional>
#include <string>

#include "database/model_slots.h"
#include "database/row_hook_support.h"
#include "database/row_hooks.h"
#include "database/row_ids.h"
#include "database/slot_references.h"
#include "database/transfer_fields.h"
#include "platform/host/host.h"

namespace zuriplan {
namespace {

// Each half of the availability grid, all free.
constexpr int kGridHalfSize = 200;

// The largest line number among the used slots, 0 when none is used.
int32_t HighestLineNumber(const ResourceTable& table) {
  // Starting from no value instead of 0 lets negative numbers count: used slots with N -5 and -2
  // give -2. On the first used record, value_or compares the record's number with itself.
  std::optional<int32_t> highest;
  for (const Resource& record : table.Records)
    if (record.Id != kNone)
      highest = std::max(highest.value_or(record.LineNumber), record.LineNumber);
  return highest.value_or(0);
}

// Asked as it stands, not looked up.
const char* InUseQuestion(ResourceKind kind) {
  // The room question uses the feminine wording, the teacher and group question the masculine.
  return kind == ResourceKind::Room
             ? "Hay asignaturas que usan este nombre.Si la borra, será eliminada de ellas. Puede "
               "cambiar la abreviatura. ¿Borrar?"
             : "Hay asignaturas que usan este nombre.Si lo borra, será eliminado de ellas. Puede "
               "cambiar la abreviatura. ¿Borrar?";
}

}  // namespace

bool DataEntryRowHooks::ResourceNewRecord(ResourceKind kind, dbf::Table& table) {
  if (dataMod_.BulkWriting) return true;
  const ResourceTable& resources = model_.Resources(kind);
  const std::optional<int> slot =
      FirstFreeSlot(resources.Records, SlotsNamedByRows(dataMod_, table, resources.Capacity()));
  // Besides a free model slot, the table may hold at most kResourceCapacity rows, counted before
  // the new one. A table already at that count drops the new row.
  if (!slot || table.RecordCount() >= kResourceCapacity) return DropNewRow(table);
  {
    NewRecordSlotScope filling(dataMod_, *slot);
    // A new row gets N ten above the highest in use: with highest 30 it gets N 40 and ABREV "40".
    // The sum is taken in 64 bits before Saturated narrows it to int16_t.
    const int16_t n = Saturated<int16_t>(int64_t{HighestLineNumber(resources)} + 10);
    WriteSmallInt(table.FieldByName("N"), n);
    WriteSmallInt(table.FieldByName("ID"), *slot);
    table.FieldByName("ABREV").SetString(std::to_string(n));
    if (kind == ResourceKind::Teacher) {
      WriteSmallInt(table.FieldByName("MAXHDIA"), model_.Parameters.TeacherMaxHours);
      WriteSmallInt(table.FieldByName("MINHDIA"), model_.Parameters.TeacherMinHours);
    } else {
      WriteSmallInt(table.FieldByName("MAXALUM"), 0);
    }
    // Both halves of the availability grid start as 200 dots.
    table.FieldByName("CUAD1").SetString(std::string(kGridHalfSize, '.'));
    table.FieldByName("CUAD2").SetString(std::string(kGridHalfSize, '.'));
    frame_.RefreshPrefPanel();
    // When Post fails the hook refuses the row. The scope still resets NewRecordSlot, but the
    // structure is not marked changed and the slot is not loaded.
    if (!table.Post()) return false;
  }
  frame_.SetStructureChanged();
  transfer_.LoadResourceRow(kind, *slot);
  model_.Flags.DataModified = 1;
  // The change handlers stood aside while the row was filled; now they follow the new row.
  table.Refresh();
  return true;
}

bool DataEntryRowHooks::ResourceBeforeDelete(ResourceKind kind, dbf::Table& table) {
  const std::optional<int> slot = RowSlot(table, kResourceCapacity);
  if (!slot) return true;
  const NamedTable named = NamedTableOf(kind);
  // A resource in use needs the user's Yes, and any other answer refuses before the model changes.
  // A resource not in use is freed without asking.
  if (IsReferenced(model_, named, *slot) &&
      host_.ShowMessage(MessageCaption::Attention, InUseQuestion(kind), MessageIcon::Question,
                        MessageButtons::YesNo) != MessageResult::Yes)
    return false;
  FreeResourceSlot(model_, kind, *slot);
  MarkChanged(model_, frame_);
  const TouchedTables touched = DropReferences(model_, named, *slot);
  StoreTouched(touched);
  return true;
}

}  // namespace zuriplan
