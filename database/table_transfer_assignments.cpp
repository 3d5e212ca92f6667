// Assignment lines: "asig.dbf" through TablaAsig and its second cursor TablaAsigEstruct.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "database/row_walk.h"
#include "database/table_rewrite.h"
#include "database/table_transfer.h"
#include "database/transfer_fields.h"
#include "model/connections.h"
#include "model/lookups.h"
#include "model/restriction_code.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

// The filter dialog hands back at most this many criteria after a reload.
constexpr std::size_t kKeptFilterCriteria = 20;

constexpr bool IsConnectionNumber(int64_t number) { return number >= 1 && number <= 999; }
constexpr bool IsConnectionLevel(int64_t level) { return level >= 1 && level <= 9; }

// The index of the resource whose abbreviation is exactly text; a pattern match is none.
int32_t ExactMatch(const ResourceTable& table, std::string_view text) {
  const int32_t found = FindResourceByAbbrev(table, text, -1);
  return found < kOpen ? found : kNone;
}

void WriteConnectionNumber(const dbf::Field& field, int number) {
  field.SetString(IsConnectionNumber(number) ? ConnectionNumberText(number) : std::string());
}

// A connection number field: 1..999 is the number, anything else none (the table keeps its text
// and the checks report it). A number typed in another form ("7", " 7") is rewritten as "007";
// the row stays in edit and the table's next move posts it.
int16_t ReadConnectionNumber(dbf::Table& table, const char* name) {
  const dbf::Field field = table.FieldByName(name);
  const int64_t number = ReadDecimal(field);
  if (!IsConnectionNumber(number)) return kNone;
  const std::string canonical = ConnectionNumberText(static_cast<int>(number));
  if (field.AsString() != canonical) {
    table.Edit();
    field.SetString(canonical);
  }
  return static_cast<int16_t>(number);
}

void WriteAssignmentRow(const TimetableModel& model, dbf::Table& table, const Assignment& line,
                        int slot, int lineNumber) {
  char preferences[kRestrictionTextSize];
  RestrictionCodeToText(model, line.Restrictions, preferences);
  WriteSmallInt(table.FieldByName("N"), lineNumber);
  WriteSmallInt(table.FieldByName("ID"), slot);
  table.FieldByName("ASIG").SetString(FieldText(line.SubjectAbbrev));
  table.FieldByName("GRUP").SetString(FieldText(line.GroupAbbrev));
  table.FieldByName("PROF").SetString(FieldText(line.TeacherAbbrev));
  table.FieldByName("AULA").SetString(FieldText(line.RoomAbbrev));
  WriteCharacter(table.FieldByName("EDIFICIO"), line.Building);
  WriteDecimalOrEmpty(table.FieldByName("NALUM"), line.Pupils);
  table.FieldByName("NHORAS").SetString(FieldText(line.Hours));
  table.FieldByName("SESI").SetString(FieldText(line.SessionPattern));
  WriteCharacter(table.FieldByName("TIPO"), line.Kind);
  WriteConnectionNumber(table.FieldByName("NCON"), line.ConnectionNumber);
  WriteConnectionNumber(table.FieldByName("NCONFLEX"), line.FlexConnectionNumber);
  table.FieldByName("NIVELCON")
      .SetString(IsConnectionLevel(line.ConnectionLevel) ? std::to_string(line.ConnectionLevel)
                                                         : std::string());
  table.FieldByName("SESICON").SetString(FieldText(line.ConnectedPattern));
  table.FieldByName("PREF").SetString(FieldText(preferences));
}

}  // namespace

void TableTransfer::StoreAssignments() {
  dbf::Table* const structureCursor[] = {&dataMod_.TablaAsigEstruct};
  RewriteTable(dataMod_, dataMod_.TablaAsig, structureCursor, {}, [&](dbf::Table& table) {
    int line = 0;
    const int used = std::clamp(model_.AssignmentCount, 0, kAssignmentCapacity);
    for (int slot = 0; slot < used; ++slot) {
      Assignment& assignment = model_.Assignments[slot];
      if (!IsReal(assignment.Id, kAssignmentCapacity)) continue;
      // A blank building or kind comes back from its row as none: so it stands in memory too,
      // and reading the lines back changes nothing the data file keeps.
      for (char* blank : {&assignment.Building, &assignment.Kind})
        if (*blank == ' ') *blank = '\0';
      ++line;
      if (AssignmentExtra* extra = model_.AssignmentExtraAt(slot)) extra->LineNumber = line;
      AppendRow(table, [&] { WriteAssignmentRow(model_, table, assignment, slot, line); });
    }
  });
  frame_.BindAssignmentLookups();
}

void TableTransfer::LoadAssignments() {
  dbf::Table& table = dataMod_.TablaAsig;
  dbf::Table& structure = dataMod_.TablaAsigEstruct;
  if (structure.Active()) structure.Refresh();
  TableRowWalk walk(table);
  if (!walk.Begun()) return;  // the row refused stays in edit; the lines stay as they are
  // Every row must be seen, whatever the filter dialog shows; its first criteria come back after.
  std::vector<dbf::FilterCriterion> criteria = frame_.AssignmentFilterCriteria();
  criteria.resize(std::min(criteria.size(), kKeptFilterCriteria));
  frame_.ApplyAssignmentFilter({});
  // With no row at all the lines in memory stay as they are.
  if (table.IsEmpty()) {
    frame_.ApplyAssignmentFilter(std::move(criteria));
    walk.Finish();
    return;
  }
  for (Assignment& line : model_.Assignments) ClearAssignment(line);
  const bool structureWasOpen = structure.Active();
  structure.Close();
  model_.AssignmentCount = 0;
  // The row loader reads the frame's current table; the tab shown gets its own back, so that
  // its commands (a colour, a line command) never act on the lines after a reload.
  dbf::Table* shown = frame_.CurrentTable();
  frame_.SetCurrentTable(&table);
  walk.VisitRows([&] {
    if (const std::optional<int> slot = RowSlot(table, kAssignmentCapacity))
      LoadAssignmentRow(*slot);
  });
  frame_.SetCurrentTable(shown);
  AssignConnections(model_, host_, messages_);
  frame_.ApplyAssignmentFilter(std::move(criteria));
  walk.Finish();
  checks_.AddMissingTeacherAssignments();
  frame_.AdjustPanels();
  if (structureWasOpen) structure.Open();
}

dbf::Table& TableTransfer::AssignmentCursor() {
  // The frame's current table is one of the two assignment cursors while an assignment row is
  // loaded; anything else falls back to the table of all lines.
  dbf::Table* current = frame_.CurrentTable();
  return current == &dataMod_.TablaAsigEstruct ? dataMod_.TablaAsigEstruct : dataMod_.TablaAsig;
}

void TableTransfer::LoadAssignmentRow(int i) { LoadAssignmentRow(AssignmentCursor(), i); }

void TableTransfer::LoadAssignmentRow(dbf::Table& table, int i) {
  if (!IsReal(i, kAssignmentCapacity)) return;
  if (AssignmentExtra* extra = model_.AssignmentExtraAt(i))
    extra->LineNumber = Saturated<int32_t>(ReadWhole(table.FieldByName("N")));
  Assignment& line = model_.Assignments[i];
  ClearAssignment(line);
  // Every row takes its slot, even without a subject: the checks report it.
  ReadText(table.FieldByName("ASIG"), line.SubjectAbbrev);
  line.Id = i;
  line.Subject = FindSubjectName(model_, FieldText(line.SubjectAbbrev), -1);
  ReadText(table.FieldByName("GRUP"), line.GroupAbbrev);
  ReadText(table.FieldByName("PROF"), line.TeacherAbbrev);
  ReadText(table.FieldByName("AULA"), line.RoomAbbrev);
  const std::string_view teacher = FieldText(line.TeacherAbbrev);
  const std::string_view room = FieldText(line.RoomAbbrev);
  line.Group = ExactMatch(model_.Groups, FieldText(line.GroupAbbrev));
  line.Teacher = teacher.starts_with('*') ? kOpen : ExactMatch(model_.Teachers, teacher);
  line.Room = room.find('*') != std::string_view::npos ? kOpen : ExactMatch(model_.Rooms, room);
  line.Building = ReadCharacter(table.FieldByName("EDIFICIO"));
  line.Pupils = Saturated<int16_t>(ReadDecimal(table.FieldByName("NALUM")));
  ReadText(table.FieldByName("NHORAS"), line.Hours);
  ReadText(table.FieldByName("SESI"), line.SessionPattern);
  line.Kind = ReadCharacter(table.FieldByName("TIPO"));
  line.ConnectionNumber = ReadConnectionNumber(table, "NCON");
  line.FlexConnectionNumber = ReadConnectionNumber(table, "NCONFLEX");
  const int64_t level = ReadDecimal(table.FieldByName("NIVELCON"));
  line.ConnectionLevel = static_cast<int16_t>(IsConnectionLevel(level) ? level : kNone);
  ReadText(table.FieldByName("SESICON"), line.ConnectedPattern);
  std::string preferences = table.FieldByName("PREF").AsString();
  TextToRestrictionCode(model_, line.Restrictions, preferences);
  model_.AssignmentCount = std::max(model_.AssignmentCount, i + 1);
}

}  // namespace zuriplan
