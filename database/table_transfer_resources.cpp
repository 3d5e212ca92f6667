// Teachers, groups and rooms: "prof.dbf", "grup.DBF" and "aula.DBF" through TablaProf, TablaGrup
// and TablaAula. One implementation for the three kinds; only a few fields differ.
#include <algorithm>
#include <span>
#include <vector>

#include "database/availability_split.h"
#include "database/row_walk.h"
#include "database/table_rewrite.h"
#include "database/table_transfer.h"
#include "database/transfer_fields.h"
#include "model/availability_grid.h"
#include "model/restriction_code.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

// Writes the columns that differ by kind. MaxHours goes to MAXHDIA for teachers and to MAXALUM for
// groups and rooms. Department goes to DEPART for teachers and to EDIFICIO for rooms. A group
// writes no NOMBRE; it writes its four parts instead, each cut to its fixed size.
void WriteKindFields(dbf::Table& table, ResourceKind kind, const Resource& r) {
  switch (kind) {
    case ResourceKind::Teacher:
      table.FieldByName("NOMBRE").SetString(FieldText(r.Name));
      WriteSmallInt(table.FieldByName("MAXHDIA"), r.MaxHours);
      WriteSmallInt(table.FieldByName("MINHDIA"), r.MinHours);
      table.FieldByName("DEPART").SetString(FieldText(r.Department));
      break;
    case ResourceKind::Group:
      table.FieldByName("TURNO").SetString(FieldText(r.Shift(), Resource::kShiftSize));
      table.FieldByName("NIVEL").SetString(FieldText(r.Level(), Resource::kLevelSize));
      table.FieldByName("CURSO").SetString(FieldText(r.Course(), Resource::kCourseSize));
      table.FieldByName("GRUPO").SetString(FieldText(r.GroupLetter(), Resource::kGroupLetterSize));
      WriteSmallInt(table.FieldByName("MAXALUM"), r.MaxHours);
      break;
    case ResourceKind::Room:
      table.FieldByName("NOMBRE").SetString(FieldText(r.Name));
      WriteSmallInt(table.FieldByName("MAXALUM"), r.MaxHours);
      table.FieldByName("EDIFICIO").SetString(FieldText(r.Department));
      break;
  }
}

// Reads the columns that WriteKindFields writes. Numbers pass through Saturated, so a value
// outside the int32 range is held to its limit. For a group, Name is zero-filled before its four
// parts are read, because a group row carries no NOMBRE column.
void ReadKindFields(dbf::Table& table, ResourceKind kind, Resource& r) {
  switch (kind) {
    case ResourceKind::Teacher:
      ReadText(table.FieldByName("NOMBRE"), r.Name);
      r.MaxHours = Saturated<int32_t>(ReadWhole(table.FieldByName("MAXHDIA")));
      r.MinHours = Saturated<int32_t>(ReadWhole(table.FieldByName("MINHDIA")));
      ReadText(table.FieldByName("DEPART"), r.Department);
      break;
    case ResourceKind::Group:
      std::fill(std::begin(r.Name), std::end(r.Name), '\0');
      ReadText(table.FieldByName("TURNO"), r.Shift(), Resource::kShiftSize);
      ReadText(table.FieldByName("NIVEL"), r.Level(), Resource::kLevelSize);
      ReadText(table.FieldByName("CURSO"), r.Course(), Resource::kCourseSize);
      ReadText(table.FieldByName("GRUPO"), r.GroupLetter(), Resource::kGroupLetterSize);
      r.MaxHours = Saturated<int32_t>(ReadWhole(table.FieldByName("MAXALUM")));
      break;
    case ResourceKind::Room:
      ReadText(table.FieldByName("NOMBRE"), r.Name);
      r.MaxHours = Saturated<int32_t>(ReadWhole(table.FieldByName("MAXALUM")));
      ReadText(table.FieldByName("EDIFICIO"), r.Department);
      break;
  }
}

}  // namespace

// These six entry points only choose the kind. StoreResources and LoadResources do all the work.
void TableTransfer::StoreTeachers() { StoreResources(ResourceKind::Teacher); }
void TableTransfer::StoreGroups() { StoreResources(ResourceKind::Group); }
void TableTransfer::StoreRooms() { StoreResources(ResourceKind::Room); }
void TableTransfer::LoadTeachers() { LoadResources(ResourceKind::Teacher); }
void TableTransfer::LoadGroups() { LoadResources(ResourceKind::Group); }
void TableTransfer::LoadRooms() { LoadResources(ResourceKind::Room); }

// Rewrites the kind's table from its used slots. The kind's list cursor and the open solution
// frames are passed to RewriteTable along with it. The running line (1, 2, 3, …) goes into
// TableLineNumbers for each slot written. The row's "N" takes the record's own LineNumber and "ID"
// takes the slot.
void TableTransfer::StoreResources(ResourceKind kind) {
  ResourceTable& resources = model_.Resources(kind);
  auto& lineNumbers = model_.TableLineNumbers.Of(kind);
  const int cellsInUse = ShapeOf(model_).CellsInUse();
  dbf::Table* const listCursor[] = {&dataMod_.EntityList(kind)};
  const std::vector<SolutionFrameTables*> frames = frame_.OpenSolutionFrames();
  RewriteTable(dataMod_, dataMod_.EntityTable(kind), listCursor, frames, [&](dbf::Table& table) {
    int line = 0;
    // The count is held to 0..Capacity so that a damaged count cannot index past the table. For
    // example, a Count of 300 with a capacity of 250 visits 250 slots.
    const int used = std::clamp(resources.Count, 0, resources.Capacity());
    for (int slot = 0; slot < used; ++slot) {
      const Resource& r = resources[slot];
      // Slots that IsReal rejects are skipped; they get no row and no line number.
      if (!IsReal(r.Id, resources.Capacity())) continue;
      lineNumbers[slot] = ++line;
      char preferences[kRestrictionTextSize];
      RestrictionCodeToText(model_, r.Restrictions, preferences);
      // The availability grid is split into the two texts that fill CUAD1 and CUAD2, using the
      // number of cells the model's shape has in use.
      const AvailabilityTexts grid = SplitAvailability(r, cellsInUse);
      AppendRow(table, [&] {
        WriteSmallInt(table.FieldByName("N"), r.LineNumber);
        WriteSmallInt(table.FieldByName("ID"), slot);
        table.FieldByName("ABREV").SetString(FieldText(r.Abbrev));
        WriteKindFields(table, kind, r);
        table.FieldByName("PREF").SetString(FieldText(preferences));
        table.FieldByName("CUAD1").SetString(grid.First);
        table.FieldByName("CUAD2").SetString(grid.Second);
      });
    }
  });
}

// Reads each row into the slot its ID names, then runs the kind's checks and adjusts the panels.
// The list cursor is refreshed first when it is active.
void TableTransfer::LoadResources(ResourceKind kind) {
  dbf::Table& table = dataMod_.EntityTable(kind);
  dbf::Table& list = dataMod_.EntityList(kind);
  if (list.Active()) list.Refresh();
  TableRowWalk walk(table);
  if (!walk.Begun()) return;  // the row refused stays in edit; the records stay as they are
  // An empty group table leaves the groups in memory as they are, unchecked.
  if (kind == ResourceKind::Group && table.IsEmpty()) {
    walk.Finish();
    return;
  }
  ResourceTable& resources = model_.Resources(kind);
  auto& lineNumbers = model_.TableLineNumbers.Of(kind);
  // Slots that no row names keep their records; only the count starts again.
  resources.Count = 0;
  int line = 0;
  walk.VisitRows([&] {
    const std::optional<int> slot = RowSlot(table, resources.Capacity());
    if (!slot) return;
    LoadResourceRow(kind, *slot);
    // The line is recorded even when LoadResourceRow returned early because the slot was not real
    // or the abbreviation was empty.
    lineNumbers[*slot] = ++line;
  });
  walk.Finish();
  checks_.CheckResources(kind);
  frame_.AdjustPanels();
}

// Reads the current row into slot i. The slot is not cleared first: the abbreviation is always
// read, and the remaining fields are overwritten only when that abbreviation is non-empty.
void TableTransfer::LoadResourceRow(ResourceKind kind, int i) {
  ResourceTable& resources = model_.Resources(kind);
  if (!IsReal(i, resources.Capacity())) return;
  dbf::Table& table = dataMod_.EntityTable(kind);
  Resource& r = resources[i];
  ReadText(table.FieldByName("ABREV"), r.Abbrev);
  // Without an abbreviation the slot keeps its id and other fields; the check reports it.
  if (FieldText(r.Abbrev).empty()) return;
  r.Id = i;
  // LineNumber takes the file's "N", which can differ from the running line that LoadResources
  // records for the slot.
  r.LineNumber = Saturated<int32_t>(ReadWhole(table.FieldByName("N")));
  ReadKindFields(table, kind, r);
  std::string preferences = table.FieldByName("PREF").AsString();
  TextToRestrictionCode(model_, r.Restrictions, preferences);
  JoinAvailability(r, ShapeOf(model_).CellsInUse(), table.FieldByName("CUAD1").AsString(),
                   table.FieldByName("CUAD2").AsString());
  // Count only grows, so rows arriving in any order leave it at the highest loaded slot plus one.
  // For example, slots 4 then 2 give a Count of 5.
  resources.Count = std::max(resources.Count, i + 1);
}

}  // namespace zuriplan
