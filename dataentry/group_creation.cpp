/*
 * Writes the add-group wizard's group into the work tables. CreateGroup first counts free model
 * slots for three things: the group row, one line per row of asigtemp.dbf, and each subject that
 * Nomasg.dbf lacks but the template has. It returns TooFewSlots before any write when a kind falls
 * short. Then, under BulkWriting and with the group table held, it clears an existing group's
 * lines or appends a new group row, appends the lines and the missing names, and renumbers the
 * names by ABREV. Each slot taken is marked in HandedOutSlots, so later calls in the same wizard
 * skip it while the model still shows it free; DeleteGroupLines gives a group's slot back.
 */
#include "dataentry/group_creation.h"

#include <optional>
#include <set>

#include "database/check_context.h"
#include "database/flag_scope.h"
#include "database/model_slots.h"
#include "database/row_walk.h"
#include "dataentry/own_cursor.h"
#include "model/colours.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {

namespace {

// Length of the text written into each of CUAD1 and CUAD2 of a new group row, all of it '.'
// characters.
constexpr int kFreeGridBytes = 200;

// The fields a line takes from its row of the group's list.
const std::vector<std::string>& CopiedLineFields() {
  // Copied by name from the list row after ASIG and GRUP, which CreateGroup sets itself; N and ID
  // are not here because each line gets its own number and slot.
  static const std::vector<std::string> fields{"PROF",     "AULA",     "NALUM",    "NHORAS",
                                               "SESI",     "TIPO",     "NCON",     "SESICON",
                                               "NCONFLEX", "NIVELCON", "EDIFICIO", "PREF"};
  return fields;
}

// Counts slots whose record has Id kNone and that this wizard has not handed out yet. E.g. Ids
// {kNone, 4, kNone} with taken {true, false, false} give 1.
template <class Record>
int FreeSlots(const std::vector<Record>& records, const std::vector<bool>& taken) {
  int free = 0;
  for (std::size_t slot = 0; slot < records.size(); ++slot)
    free += records[slot].Id == kNone && !taken[slot] ? 1 : 0;
  return free;
}

// Relies on CreateGroup's FreeSlots check having found enough slots for every take, so
// FirstFreeSlot returns a slot here; marking it taken keeps the next take from returning the same
// one.
template <class Record>
int TakeSlot(const std::vector<Record>& records, std::vector<bool>& taken) {
  const std::optional<int> slot = FirstFreeSlot(records, taken);
  taken[*slot] = true;  // counted before anything was written
  return *slot;
}

// The subjects of the group's list that the data set lacks and the template names.
std::set<std::string> MissingSubjectNames(TDataMod& dataMod) {
  // Separate cursors on the files, so this walk does not move the wizard's table components. A
  // subject counts only if the template has it, since AppendSubjectName copies its fields from
  // there. The set drops duplicates, so a subject on two rows adds one name.
  OwnCursor list(dataMod, dataMod.Database, "asigtemp.dbf", "N");
  OwnCursor names(dataMod, dataMod.Database, "Nomasg.dbf", "ABREV");
  OwnCursor templateNames(dataMod, dataMod.DatabasePlanti, "NomAsgpl.dbf", "ABREV");
  std::set<std::string> missing;
  for (list->First(); !list->Eof(); list->Next()) {
    const dbf::Value subject(list->FieldByName("ASIG").AsString());
    if (!names->FindKey({subject}) && templateNames->FindKey({subject}))
      missing.insert(std::get<std::string>(subject));
  }
  return missing;
}

void OpenIfClosed(dbf::Table& table) {
  if (!table.Active()) table.Open();
}

// False when a line's delete hook refused it: that line and those after it stay.
bool DeleteLinesOf(TDataMod& dataMod, const std::string& abbrev) {
  dbf::Table& lines = dataMod.TablaAsig;
  OpenIfClosed(lines);
  // The GRUP index with a range of just abbrev limits the loop to this group's lines.
  lines.SetIndexName("GRUP");
  lines.SetRange({dbf::Value(abbrev)}, {dbf::Value(abbrev)});
  bool deleted = true;
  // Deletes from the front of the range until it is empty or a Delete returns false. Each Delete
  // runs the line's hook, which can refuse; lines deleted before a refusal stay deleted.
  while (deleted && !lines.IsEmpty()) {
    lines.First();
    deleted = lines.Delete();
  }
  // Cancelled on both outcomes, so TablaAsig is left without a range for the caller's appends.
  lines.CancelRange();
  return deleted;
}

void AppendGroupRow(TimetableModel& model, TDataMod& dataMod, HandedOutSlots& slots,
                    const WizardGroup& group) {
  dbf::Table& groups = dataMod.TablaGrup;
  // The group's ID slot; CreateGroup made sure one was free before anything was written.
  const int slot = TakeSlot(model.Groups.Records, slots.Groups);
  const int rows = groups.RecordCount();
  const std::string freeGrid(kFreeGridBytes, '.');
  dbf::RequireAccepted(groups.Append(), groups);
  // Ten times one more than the row count before the append: with 3 rows, the new row gets N 40.
  groups.FieldByName("N").SetInteger((rows + 1) * 10);
  groups.FieldByName("ID").SetInteger(slot);
  groups.FieldByName("ABREV").SetString(group.Abbrev);
  groups.FieldByName("TURNO").SetString(group.Shift);
  groups.FieldByName("NIVEL").SetString(group.Level);
  groups.FieldByName("CURSO").SetString(group.Course);
  groups.FieldByName("GRUPO").SetString(group.Letter);
  groups.FieldByName("CUAD1").SetString(freeGrid);
  groups.FieldByName("CUAD2").SetString(freeGrid);
  dbf::RequireAccepted(groups.Post(), groups);
}

void AppendSubjectName(TimetableModel& model, TDataMod& dataMod, HandedOutSlots& slots,
                       const std::string& subject) {
  dbf::Table& names = dataMod.TablaNomAsg;
  OwnCursor templateNames(dataMod, dataMod.DatabasePlanti, "NomAsgpl.dbf", "ABREV");
  templateNames->FindKey({dbf::Value(subject)});
  // LastNewN is left at the new row's N, one more than the row count before the append.
  dataMod.LastNewN = names.RecordCount() + 1;
  // Taken before Append, like the other slots, so the count made in CreateGroup still covers it.
  const int slot = TakeSlot(model.SubjectNames, slots.SubjectNames);
  dbf::RequireAccepted(names.Append(), names);
  names.FieldByName("N").SetInteger(dataMod.LastNewN);
  names.FieldByName("ID").SetInteger(slot);
  names.FieldByName("ABREV").SetString(subject);
  for (const char* field : {"ABREV8", "NOMBRE", "POND"})
    names.FieldByName(field).SetValue(templateNames->FieldByName(field).GetValue());
  // The background colour comes from DefaultColour for the slot; style and font colour are fixed
  // values.
  names.FieldByName("COLORFONDO").SetInteger(DefaultColour(model, slot));
  names.FieldByName("ESTILOFOND").SetInteger(4);
  names.FieldByName("COLORFUENT").SetInteger(0);
  dbf::RequireAccepted(names.Post(), names);
}

// Sets N to 1, 2, 3 ... in ABREV order, so names appended at the end take their alphabetical
// place. E.g. names B, A, C appended in that order end up with N 2, 1, 3.
void RenumberByAbbrev(dbf::Table& names) {
  names.SetIndexName("ABREV");
  TableRowWalk walk(names);
  int n = 0;
  walk.VisitRows([&names, &n] {
    names.Edit();
    names.FieldByName("N").SetInteger(++n);
    dbf::RequireAccepted(names.Post(), names);
  });
  walk.Finish();
}

}  // namespace

// Empty parts are skipped: shift "M", an empty level, course "1" and letter "A" give "M1A", and
// four empty parts give an empty string.
std::string GroupAbbrevFromInitials(std::string_view shift, std::string_view level,
                                    std::string_view course, std::string_view letter) {
  std::string abbrev;
  for (std::string_view source : {shift, level, course, letter})
    if (!source.empty()) abbrev += source.front();
  return abbrev;
}

GroupWritten CreateGroup(TimetableModel& model, TDataMod& dataMod, HandedOutSlots& slots,
                         const WizardGroup& group) {
  dbf::Table& list = dataMod.TablaAsigTemp;
  dbf::RequireAccepted(list.CheckBrowseMode(), list);  // the group's list has no row hooks
  // Opened here because the SetIndexName and FindKey calls that follow need the tables active.
  for (dbf::Table* table : {&dataMod.TablaGrup, &dataMod.TablaAsig, &dataMod.TablaNomAsg})
    OpenIfClosed(*table);
  dataMod.TablaGrup.SetIndexName("ABREV");
  dataMod.TablaNomAsg.SetIndexName("ABREV");
  // An existing group keeps its row, and the same flag later picks deleting its lines instead of
  // appending a row.
  const bool exists = dataMod.TablaGrup.FindKey({dbf::Value(group.Abbrev)});
  const std::set<std::string> missing = MissingSubjectNames(dataMod);
  // A new group needs one group slot and an existing one none; lines need one slot per row of the
  // group's list, and names one per missing subject. Nothing is written before this check, so
  // TooFewSlots leaves the tables as they were.
  if (FreeSlots(model.Groups.Records, slots.Groups) < (exists ? 0 : 1) ||
      FreeSlots(model.Assignments, slots.Lines) < list.RecordCount() ||
      FreeSlots(model.SubjectNames, slots.SubjectNames) < static_cast<int>(missing.size()))
    return GroupWritten::TooFewSlots;

  // The new-row and post hooks stand aside while the rows are put in with their own slots: a
  // refusal of those is a fault of the program. The lines' delete hook still runs.
  const FlagScope bulk(dataMod.BulkWriting);
  const ControlsHold hold(dataMod.TablaGrup);
  if (exists) {
    // A refused delete returns before any line is appended.
    if (!DeleteLinesOf(dataMod, group.Abbrev)) return GroupWritten::LineKept;
  } else {
    AppendGroupRow(model, dataMod, slots, group);
  }
  dbf::Table& lines = dataMod.TablaAsig;
  // A separate cursor on asigtemp.dbf in the list's current index order, so lines are written in
  // the order the list shows.
  OwnCursor rows(dataMod, dataMod.Database, "asigtemp.dbf", list.IndexName().c_str());
  for (rows->First(); !rows->Eof(); rows->Next()) {
    const int slot = TakeSlot(model.Assignments, slots.Lines);
    // Each new line's N is the row count before its append plus one, so lines go to the end of the
    // numbering.
    const int count = lines.RecordCount();
    dbf::RequireAccepted(lines.Append(), lines);
    lines.FieldByName("N").SetInteger(count + 1);
    lines.FieldByName("ID").SetInteger(slot);
    lines.FieldByName("ASIG").SetString(rows->FieldByName("ASIG").AsString());
    lines.FieldByName("GRUP").SetString(group.Abbrev);
    for (const std::string& field : CopiedLineFields())
      lines.FieldByName(field).SetValue(rows->FieldByName(field).GetValue());
    dbf::RequireAccepted(lines.Post(), lines);
  }
  // Appended after all lines, in the set's sorted order; RenumberByAbbrev then numbers the whole
  // names table again.
  for (const std::string& subject : missing) AppendSubjectName(model, dataMod, slots, subject);
  RenumberByAbbrev(dataMod.TablaNomAsg);
  return GroupWritten::Written;
}

bool DeleteGroupLines(TimetableModel& model, TDataMod& dataMod, HandedOutSlots& slots,
                      dbf::Table& groupRow) {
  const std::string abbrev = groupRow.FieldByName("ABREV").AsString();
  const dbf::Field id = groupRow.FieldByName("ID");
  // A null ID becomes -1 before the IsReal tests.
  const std::int64_t slot = id.IsNull() ? -1 : id.AsInteger();
  // An empty abbreviation skips deleting lines and clearing the handed-out mark.
  if (!abbrev.empty()) {
    const FlagScope bulk(dataMod.BulkWriting);
    const ControlsHold hold(dataMod.TablaGrup);
    if (!DeleteLinesOf(dataMod, abbrev)) return false;
    // The slot leaves the handed-out list only after every line went; a refusal returns false with
    // the slot still marked.
    if (IsReal(slot, kResourceCapacity)) slots.Groups[slot] = false;
  }
  if (!IsReal(slot, kResourceCapacity)) return true;
  const Resource& record = model.Groups[static_cast<int>(slot)];
  // Freed only while the model's record still holds this ID and abbreviation, so a slot whose
  // record now differs is left alone.
  if (record.Id == slot && FieldText(record.Abbrev) == abbrev)
    FreeResourceSlot(model, ResourceKind::Group, static_cast<int>(slot));
  return true;
}

}  // namespace zuriplan
