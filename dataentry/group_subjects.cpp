/*
 * Fills and edits the wizard's scratch table TablaAsigTemp and an in-memory list of optional
 * subjects. LoadGroupSubjects empties both. It then copies an existing group's lines from
 * asig.dbf, or for a new group the template's BLOQUE "C" subjects of the level and course. Every
 * other template subject of that level and course goes to the optional list. MoveToGroup and
 * MoveBack shift one subject across, and the All variants loop over them. Lookups in other files
 * and in asigtemp.dbf by key go through OwnCursor, so the TablaAsigTemp component keeps its
 * position.
 */
#include "dataentry/group_subjects.h"

#include "dataentry/own_cursor.h"

namespace zuriplan {

// The group's list (asigtemp.dbf) has no row hooks: a refused row there is a fault of the program.

namespace {

// The fields of a line that the group's list keeps, besides its subject and group.
const std::vector<std::string>& LineFields() {
  // N is copied too, so copied lines keep their numbering; ASIG and GRUP are set by the caller.
  static const std::vector<std::string> fields{
      "N",    "PROF",    "AULA",     "NALUM",    "NHORAS",   "SESI", "TIPO",
      "NCON", "SESICON", "NCONFLEX", "NIVELCON", "EDIFICIO", "PREF"};
  return fields;
}

std::string Text(dbf::Table& table, const char* field) {
  return table.FieldByName(field).AsString();
}

// The name of the subject in the table's file (index ABREV), or "" when it has none.
std::string NameIn(TDataMod& dataMod, const DatabaseAlias& database, const char* file,
                   const std::string& abbrev) {
  OwnCursor names(dataMod, database, file, "ABREV");
  return names->FindKey({dbf::Value(abbrev)}) ? Text(*names, "NOMBRE") : std::string();
}

std::string TemplateName(TDataMod& dataMod, const std::string& abbrev) {
  return NameIn(dataMod, dataMod.DatabasePlanti, "NomAsgpl.dbf", abbrev);
}

// The template's subjects, to be restricted to a level and course.
class TemplateSubjects : public OwnCursor {
 public:
  // The range on NIVCUR equal to levelCourse limits every walk over this cursor to that level and
  // course's subjects.
  TemplateSubjects(TDataMod& dataMod, const std::string& levelCourse)
      : OwnCursor(dataMod, dataMod.DatabasePlanti, "AsigCurPl.DBF", "NIVCUR") {
    (*this)->SetRange({dbf::Value(levelCourse)}, {dbf::Value(levelCourse)});
  }
};

// ASIG comes from the template's ABREV; NHORAS and SESI come from its NHORAS and SESIONES, read
// and written as strings.
void AppendSubject(dbf::Table& group, dbf::Table& subject, const std::string& abbrev) {
  dbf::RequireAccepted(group.Append(), group);
  group.FieldByName("ASIG").SetString(Text(subject, "ABREV"));
  group.FieldByName("GRUP").SetString(abbrev);
  group.FieldByName("NHORAS").SetString(Text(subject, "NHORAS"));
  group.FieldByName("SESI").SetString(Text(subject, "SESIONES"));
  dbf::RequireAccepted(group.Post(), group);
}

// Looks the subject up by its ASIG key across the whole list, on a cursor of its own.
bool GroupHas(TDataMod& dataMod, const std::string& subject) {
  OwnCursor lines(dataMod, dataMod.Database, "asigtemp.dbf", "ASIG");
  return lines->FindKey({dbf::Value(subject)});
}

}  // namespace

void ClearSubjects(TDataMod& dataMod, std::vector<OptionalSubject>& optional) {
  dbf::Table& group = dataMod.TablaAsigTemp;
  if (!group.Active()) group.Open();
  // Cancel drops an unposted edit or insert first, so the loop deletes only posted rows.
  group.Cancel();
  group.DisableControls();
  // Deletes from the front until empty, with controls disabled for the loop and enabled again
  // after it.
  while (!group.IsEmpty()) {
    group.First();
    dbf::RequireAccepted(group.Delete(), group);
  }
  group.EnableControls();
  optional.clear();
}

void LoadGroupSubjects(TDataMod& dataMod, const std::string& abbrev, const std::string& levelCourse,
                       std::vector<OptionalSubject>& optional) {
  ClearSubjects(dataMod, optional);
  // An empty abbreviation leaves both lists empty.
  if (abbrev.empty()) return;
  dbf::Table& group = dataMod.TablaAsigTemp;
  OwnCursor groups(dataMod, dataMod.Database, "grup.DBF", "ABREV");
  const bool exists = groups->FindKey({dbf::Value(abbrev)});
  if (exists) {
    OwnCursor lines(dataMod, dataMod.Database, "asig.dbf", "GRUP");
    lines->SetRange({dbf::Value(abbrev)}, {dbf::Value(abbrev)});
    for (; !lines->Eof(); lines->Next()) {
      dbf::RequireAccepted(group.Append(), group);
      group.FieldByName("ASIG").SetString(Text(*lines, "ASIG"));
      group.FieldByName("GRUP").SetString(abbrev);
      for (const std::string& field : LineFields())
        group.FieldByName(field).SetValue(lines->FieldByName(field).GetValue());
      dbf::RequireAccepted(group.Post(), group);
    }
  }
  TemplateSubjects subjects(dataMod, levelCourse);
  for (; !subjects->Eof(); subjects->Next()) {
    const std::string subject = Text(*subjects, "ABREV");
    // For an existing group, subjects it already has are skipped and the rest become optional. For
    // a new group, BLOQUE "C" subjects go into the list and the rest become optional. E.g. a new
    // group with template subjects X (C) and Y (other) gets X in the list and Y as optional.
    if (exists ? GroupHas(dataMod, subject) : Text(*subjects, "BLOQUE") == "C") {
      if (!exists) AppendSubject(group, *subjects, abbrev);
      continue;
    }
    optional.push_back({subject, TemplateName(dataMod, subject)});
  }
  // An existing group's list is shown by subject, a new one's by N.
  group.SetIndexName(exists ? "ASIG" : "N");
  group.First();
}

bool MoveToGroup(TDataMod& dataMod, const std::string& levelCourse,
                 std::vector<OptionalSubject>& optional, std::size_t index) {
  // An index out of range or an empty abbreviation returns false before any cursor opens.
  if (index >= optional.size() || optional[index].Abbrev.empty()) return false;
  TemplateSubjects subjects(dataMod, levelCourse);
  for (; !subjects->Eof(); subjects->Next()) {
    if (Text(*subjects, "ABREV") != optional[index].Abbrev) continue;
    dbf::Table& group = dataMod.TablaAsigTemp;
    // Posts any pending edit before appending.
    dbf::RequireAccepted(group.CheckBrowseMode(), group);
    // GRUP is written empty here.
    AppendSubject(group, *subjects, std::string());
    // Erased only after the append, so on success index then names the next subject.
    optional.erase(optional.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
  }
  return false;
}

void MoveAllToGroup(TDataMod& dataMod, const std::string& levelCourse,
                    std::vector<OptionalSubject>& optional) {
  // The index advances only when a move fails, because a success erases the entry at index and
  // shifts the next one into its place. E.g. with three entries all movable, index stays 0 for
  // three calls.
  for (std::size_t index = 0; index < optional.size();)
    if (!MoveToGroup(dataMod, levelCourse, optional, index)) ++index;
}

bool MoveBack(TDataMod& dataMod, std::vector<OptionalSubject>& optional) {
  dbf::Table& group = dataMod.TablaAsigTemp;
  dbf::RequireAccepted(group.CheckBrowseMode(), group);
  // An empty list or a cursor past the last row has nothing to move.
  if (group.IsEmpty() || group.Eof()) return false;
  const std::string subject = Text(group, "ASIG");
  if (subject.empty()) return false;
  std::string name = TemplateName(dataMod, subject);
  // The data set's Nomasg.dbf is tried only when the template has no name.
  if (name.empty()) name = NameIn(dataMod, dataMod.Database, "Nomasg.dbf", subject);
  optional.push_back({subject, name});
  // Deleted after the optional entry is added.
  dbf::RequireAccepted(group.Delete(), group);
  return true;
}

void MoveAllBack(TDataMod& dataMod, std::vector<OptionalSubject>& optional) {
  dbf::Table& group = dataMod.TablaAsigTemp;
  group.DisableControls();
  group.First();
  while (!group.Eof())
    if (!MoveBack(dataMod, optional)) group.Next();
  group.EnableControls();
}

}  // namespace zuriplan
