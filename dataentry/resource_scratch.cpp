/*
 * Moves rows between a live resource table and its scratch copy for the dialogs that add teachers
 * or rooms. RefillScratchTable runs first: it empties the scratch table and copies the live rows
 * into it. AddBlock then appends numbered rows through the scratch component and its hooks.
 * MergeScratchTable writes the scratch rows back through own cursors on the ABREV index. The
 * kind's field list drives both the copy and the merge, so a field left out of it is never carried
 * over.
 */
#include "dataentry/resource_scratch.h"

#include <charconv>
#include <optional>

#include "database/model_slots.h"
#include "dataentry/block_numbering.h"
#include "dataentry/own_cursor.h"
#include "platform/text/done.h"

namespace zuriplan {

namespace {

// AddBlock fills each of CUAD1 and CUAD2 with this many '.' characters.
constexpr int kFreeGridBytes = 200;  // CUAD1 and CUAD2: every cell free

bool HasAbbrev(dbf::Table& table, const std::string& abbrev) {
  // The key is searched on the table's current index; every caller opens its tables on "ABREV".
  return table.FindKey({dbf::Value(abbrev)});
}

void CopyFields(dbf::Table& from, dbf::Table& to, const std::vector<std::string>& fields) {
  // Values move by field name, so both tables must have every listed field.
  for (const std::string& field : fields)
    to.FieldByName(field).SetValue(from.FieldByName(field).GetValue());
}

bool SameFields(dbf::Table& a, dbf::Table& b, const std::vector<std::string>& fields) {
  for (const std::string& field : fields)
    if (a.FieldByName(field).AsString() != b.FieldByName(field).AsString()) return false;
  return true;
}

// The scratch rows from the current one on that the merge would have written: new ones and
// changed ones.
int CountLeftOut(dbf::Table& scratch, dbf::Table& live, const std::vector<std::string>& fields) {
  int leftOut = 0;
  for (; !scratch.Eof(); scratch.Next())
    if (!HasAbbrev(live, scratch.FieldByName("ABREV").AsString()) ||
        !SameFields(scratch, live, fields))
      ++leftOut;
  return leftOut;
}

std::string Decimal(int number) {
  char digits[12];
  // Twelve characters hold any int with its sign, for example -2147483648 in 11.
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

}  // namespace

const ResourceDialogKind& TeacherDialogKind() {
  // The static local is built on the first call. The teacher fields add DEPART, MAXHDIA and
  // MINHDIA where the rooms have EDIFICIO and MAXALUM.
  static const ResourceDialogKind kind{
      ResourceKind::Teacher,
      "PROF.DBF",
      "PROFTEMP.DBF",
      "Pr",
      "SProfe",
      "Profesor",
      {"ABREV", "NOMBRE", "DEPART", "MAXHDIA", "MINHDIA", "PREF", "CUAD1", "CUAD2"}};
  return kind;
}

const ResourceDialogKind& RoomDialogKind() {
  static const ResourceDialogKind kind{
      ResourceKind::Room,
      "AULA.DBF",
      "AULATEMP.DBF",
      "Au",
      "SAula",
      "Aula",
      {"ABREV", "NOMBRE", "EDIFICIO", "MAXALUM", "PREF", "CUAD1", "CUAD2"}};
  return kind;
}

void RefillScratchTable(TDataMod& dataMod, const ResourceDialogKind& kind) {
  dbf::Table& live = dataMod.EntityTable(kind.Kind);
  if (!live.Active()) live.Open();
  // The delete hook asks first when subjects use the placeholder; one kept is copied as any row.
  if (live.RecordCount() == 1 && live.First() && live.FieldByName("NOMBRE").AsString().empty())
    NothingToStop(live.Delete());

  // The scratch table's hooks are set by the dialog once it is filled.
  dbf::Table& scratch = dataMod.EntityScratch(kind.Kind);
  if (!scratch.Active()) scratch.Open();
  // Any scratch row in edit is dropped before the deletions; each Delete must be accepted.
  scratch.Cancel();
  scratch.SetIndexName("ABREV");
  while (!scratch.IsEmpty()) {
    scratch.First();
    dbf::RequireAccepted(scratch.Delete(), scratch);
  }

  OwnCursor rows(dataMod, dataMod.Database, kind.LiveFile, live.IndexName().c_str());
  // Rows are read in the live component's index order and stop at kResourceCapacity, so the
  // scratch table never holds more rows than the model.
  for (rows->First(); !rows->Eof() && scratch.RecordCount() < kResourceCapacity; rows->Next()) {
    dbf::RequireAccepted(scratch.Append(), scratch);
    CopyFields(*rows, scratch, kind.Fields);
    dbf::RequireAccepted(scratch.Post(), scratch);
  }
  scratch.First();
}

BlockAdded AddBlock(TDataMod& dataMod, const ResourceDialogKind& kind, const BlockValues& values) {
  // A count below 1 adds nothing and reports All.
  if (values.Count < 1) return BlockAdded::All;
  dbf::Table& scratch = dataMod.EntityScratch(kind.Kind);
  // A scratch row still in edit is posted first; if its hook refuses, no row is added.
  if (!scratch.CheckBrowseMode()) return BlockAdded::RowRefused;
  std::optional<std::vector<BlockRow>> rows;
  {
    OwnCursor live(dataMod, dataMod.Database, kind.LiveFile, "ABREV");
    OwnCursor scratchRows(dataMod, dataMod.Database, kind.ScratchFile, "ABREV");
    // An abbreviation counts as taken when either the live or the scratch table holds it.
    rows = NumberBlock(values.AbbrevStart, values.Count, [&](const std::string& abbrev) {
      return HasAbbrev(*live, abbrev) || HasAbbrev(*scratchRows, abbrev);
    });
  }
  if (!rows) return BlockAdded::NoFreeAbbreviations;
  const std::string freeGrid(kFreeGridBytes, '.');
  for (const BlockRow& row : *rows) {
    if (!scratch.Append()) return BlockAdded::RowRefused;
    scratch.FieldByName("ABREV").SetString(row.Abbrev);
    // For example, a NameStart of "Aula" and number 3 give "Aula 3".
    scratch.FieldByName("NOMBRE").SetString(values.NameStart + " " + Decimal(row.Number));
    if (kind.Kind == ResourceKind::Teacher) {
      scratch.FieldByName("DEPART").SetString(values.Department);
      scratch.FieldByName("MAXHDIA").SetInteger(values.MaxHours);
      scratch.FieldByName("MINHDIA").SetInteger(values.MinHours);
    } else {
      scratch.FieldByName("EDIFICIO").SetString(values.Building);
      scratch.FieldByName("MAXALUM").SetInteger(values.MaxPupils);
    }
    scratch.FieldByName("CUAD1").SetString(freeGrid);
    scratch.FieldByName("CUAD2").SetString(freeGrid);
    // A refused Append or Post ends the block there, and the rows posted before it stay.
    if (!scratch.Post()) return BlockAdded::RowRefused;
  }
  return BlockAdded::All;
}

std::optional<int> MergeScratchTable(const TimetableModel& model, TDataMod& dataMod,
                                     const ResourceDialogKind& kind) {
  dbf::Table& scratchComponent = dataMod.EntityScratch(kind.Kind);
  // An inactive scratch component has no row in edit and is skipped.
  if (scratchComponent.Active() && !scratchComponent.CheckBrowseMode()) return std::nullopt;
  OwnCursor scratch(dataMod, dataMod.Database, kind.ScratchFile, "ABREV");
  OwnCursor live(dataMod, dataMod.Database, kind.LiveFile, "ABREV");
  const ResourceTable& records = model.Resources(kind.Kind);
  // One OK may append up to the capacity: every slot it hands out stays taken.
  std::vector<bool> handedOut(records.Records.size(), false);
  for (scratch->First(); !scratch->Eof(); scratch->Next()) {
    // The capacity is checked before every scratch row, even one that would only update.
    if (live->RecordCount() >= kResourceCapacity) return CountLeftOut(*scratch, *live, kind.Fields);
    if (HasAbbrev(*live, scratch->FieldByName("ABREV").AsString())) {
      live->Edit();
    } else {
      const std::optional<int> slot = FirstFreeSlot(records.Records, handedOut);
      if (!slot) return CountLeftOut(*scratch, *live, kind.Fields);
      handedOut[*slot] = true;
      const int rowsBefore = live->RecordCount();
      dbf::RequireAccepted(live->Append(), *live);
      // With 4 rows before, the new row's N is 50.
      live->FieldByName("N").SetInteger(10 * rowsBefore + 10);
      live->FieldByName("ID").SetInteger(*slot);
    }
    CopyFields(*scratch, *live, kind.Fields);
    dbf::RequireAccepted(live->Post(), *live);
  }
  // 0 means every scratch row was merged.
  return 0;
}

void AddDepartment(dbf::Table& departments, const std::string& department) {
  // An empty name, an inactive table or a department already found adds nothing.
  if (department.empty() || !departments.Active() || departments.FindKey({dbf::Value(department)}))
    return;
  dbf::RequireAccepted(departments.Append(), departments);
  departments.FieldByName("DEP").SetString(department);
  dbf::RequireAccepted(departments.Post(), departments);
}

}  // namespace zuriplan
