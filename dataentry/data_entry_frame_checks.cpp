// The whole checks of the data-entry frame, its error list and the jump to a finding, the sort
// buttons and the teacher workload list.
#include <QListWidget>
#include <string>

#include "database/check_assignments.h"
#include "database/check_data.h"
#include "database/error_table.h"
#include "dataentry/data_entry_frame.h"
#include "dataentry/data_entry_window.h"
#include "dataentry/entity_pages.h"
#include "dataentry/pref_form.h"
#include "model/connections.h"
#include "model/level_course_hours.h"
#include "model/stored_data_watch.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "platform/ui/data_grid.h"

namespace zuriplan {
namespace {

// Links the TABLA value stored on an error row to the tab that shows that table; MovesColumn says
// whether the row's ITEM also picks a column on that tab.
struct ErrorTarget {
  std::string_view Tabla;
  DataEntryPage Page;
  bool MovesColumn;
};

// The jump takes the first entry whose Tabla equals the error row's TABLA. A TABLA that matches
// none moves nothing, and only the preference panel is shown.
constexpr ErrorTarget kErrorTargets[] = {
    {kSubjectNamesTabla, DataEntryPage::TabNomAsg, true},
    {kAssignmentsTabla, DataEntryPage::TabAsig, true},
    {kTeacherAssignmentsTabla, DataEntryPage::TabAsigProf, true},
    {kGroupsTabla, DataEntryPage::TabGrupos, false},
    {kTeachersTabla, DataEntryPage::TabProfes, false},
    {kRoomsTabla, DataEntryPage::TabAulas, false},
};

}  // namespace

int TMarcoDatos::CheckAllData() {
  HourglassScope hourglass(host_);
  ResetErrorTable(dataMod_, model_);
  // Holds the model's stored data as it was before the checks, so that the data is marked modified
  // only if the checks themselves changed it.
  const StoredDataWatch stored(model_);
  int found = 0;
  checks_.CheckSubjectNames();
  found += model_.Flags.ErrorsFound;
  for (ResourceKind kind : {ResourceKind::Teacher, ResourceKind::Group, ResourceKind::Room}) {
    checks_.CheckResources(kind);
    found += model_.Flags.ErrorsFound;
  }
  CheckLines();
  found += model_.Flags.ErrorsFound;
  // Connections are assigned before the teacher lines are completed and checked. The result is
  // dropped: any finding shows in the teacher-line check that follows.
  static_cast<void>(AssignConnections(model_, host_, messages_));
  checks_.AddMissingTeacherAssignments();
  checks_.CheckTeacherAssignments();
  found += model_.Flags.ErrorsFound;
  if (found != 0) {
    model_.Flags.ErrorsFound = 1;
    window_.AdjustPanels();
  }
  // Data changed by the checks counts as a modification only when no finding was made.
  if (model_.Flags.ErrorsFound == 0 && stored.Changed()) model_.Flags.DataModified = 1;
  RefreshErrorList();
  return model_.Flags.ErrorsFound;
}

// After the assignment lines are checked, an open preference form follows the week, so it shows
// what the checks left.
void TMarcoDatos::CheckLines() {
  CheckAssignments(checkContext_);
  if (TFormPref* form = FormPref()) form->FollowWeek();
}

void TMarcoDatos::LoadAllTables() { transfer_.LoadAllTables(); }

void TMarcoDatos::RefreshErrorList() {
  if (!gridErrores) return;
  dbf::Table& errors = dataMod_.TablaErrores;
  if (errors.Active()) dbf::RequireAccepted(errors.CheckBrowseMode(), errors);  // no row hooks
  EnableErrorList();
}

void TMarcoDatos::EnableErrorList() {
  if (!gridErrores) return;
  dbf::Table& errors = dataMod_.TablaErrores;
  // The list is usable whenever it holds findings, however they came and from whichever tab.
  gridErrores->setEnabled(errors.Active() && errors.RecordCount() >= 2 &&
                          (model_.Flags.ErrorsFound != 0 || HoldsFinding(errors)));
}

void TMarcoDatos::gridErroresEnter() { RefreshErrorList(); }

// LINEA counts rows from the first row of the table in its current order and filter, starting at
// 0. Example: 0 stays on the first row, 3 lands on the fourth.
void TMarcoDatos::Position(dbf::Table& table, int linea) {
  table.First();
  table.MoveBy(linea);
}

// Reads the TABLA, LINEA and ITEM of the error row under the cursor and opens the matching tab on
// that row.
void TMarcoDatos::gridErroresDblClick() {
  dbf::Table& errors = dataMod_.TablaErrores;
  if (!errors.Active() || errors.IsEmpty()) return;
  const std::string tabla = errors.FieldByName("TABLA").AsString();
  const int linea = static_cast<int>(errors.FieldByName("LINEA").AsInteger());
  const int item = static_cast<int>(errors.FieldByName("ITEM").AsInteger());
  for (const ErrorTarget& target : kErrorTargets) {
    if (target.Tabla != tabla) continue;
    // Edits on the tab left must not be lost to the jump; its checks replace the findings they
    // listed before, the other tables' findings stay. A row its hook refused keeps the tab.
    if (!PostTabRows()) return;
    LeaveCurrentTab();
    ShowPage(target.Page);
    dbf::Table* table = nullptr;
    // The entity tabs place the finding on their master table; the line tabs place it on the table
    // their grid shows.
    switch (target.Page) {
      case DataEntryPage::TabGrupos:
      case DataEntryPage::TabProfes:
      case DataEntryPage::TabAulas:
        table = masterTable_;
        break;
      default:
        table = currentTable_;
        break;
    }
    // A negative LINEA leaves the table on the row that opening the tab gave it.
    if (table == nullptr || linea < 0) break;
    Position(*table, linea);
    // ITEM counts display fields from the second one. Example: ITEM 0 selects fields[1]. An ITEM
    // that points past the last field keeps the column.
    if (target.MovesColumn && item >= 0) {
      const std::vector<dbf::FieldDisplay> fields = table->DisplayFields();
      if (item + 1 < static_cast<int>(fields.size()))
        Grid(currentGrid_)->SetCurrentField(fields[item + 1].Name);
    }
    break;
  }
  ShowPrefPanel();
}

// A tag runs from 1 to the number of the kind's sort indexes; any other tag does nothing. The same
// index goes on the entity table, its list, its scratch table and the solution frame's cursor, so
// that all of them show one order.
void TMarcoDatos::SortEntities(ResourceKind kind, int tag) {
  const EntityPageLayout& layout = EntityPageOf(kind);
  if (tag < 1 || tag > static_cast<int>(layout.SortIndexes.size())) return;
  const std::string& index = layout.SortIndexes[tag - 1];
  dbf::Table& entities = dataMod_.EntityTable(kind);
  entities.SetIndexName(index);
  dbf::Table& list = dataMod_.EntityList(kind);
  if (list.Active()) list.SetIndexName(index);
  dbf::Table& scratch = dataMod_.EntityScratch(kind);
  if (scratch.Active()) scratch.SetIndexName(index);
  if (SolutionFrameTables* frame = window_.MarcoSoluc())
    if (dbf::Table* cursor = frame->EntityCursor(kind)) cursor->SetIndexName(index);
  // The findings are cleared because their LINEA values are row offsets in the old order and would
  // point at other rows after the sort.
  ResetErrorTable(dataMod_, model_);
  switch (kind) {
    case ResourceKind::Teacher:
      transfer_.LoadTeachers();
      break;
    case ResourceKind::Group:
      transfer_.LoadGroups();
      break;
    case ResourceKind::Room:
      transfer_.LoadRooms();
      break;
  }
  window_.AdjustPanels();
  ShowPrefPanel();
}

// Lists every teacher slot of every teacher assignment that holds the current teacher's ABREV,
// with its group count and hours.
void TMarcoDatos::FillTeacherWorkload() {
  if (LBAsigProf == nullptr) return;
  LBAsigProf->clear();
  dbf::Table& teachers = dataMod_.TablaProf;
  if (!teachers.Active() || teachers.IsEmpty()) return;
  const std::string teacher = teachers.FieldByName("ABREV").AsString();
  for (int r = 0; r < model_.TeacherAssignmentCount; ++r) {
    const TeacherAssignment& record = model_.TeacherAssignments[r];
    for (int k = 0; k < kTeachersPerAssignment; ++k) {
      // An empty abbreviation matches nothing, even slots that are also empty.
      if (FieldText(record.TeacherAbbrevs[k]) != teacher || teacher.empty()) continue;
      const std::string_view subject = FieldText(record.SubjectAbbrev);
      const std::string_view level = FieldText(record.Level);
      const std::string_view course = FieldText(record.Course);
      // Hours with one decimal, in whole numbers so that no locale changes the point.
      const int tenths =
          LevelCourseHours(model_, subject, level, course) * 5 * record.GroupCounts[k];
      const std::string line = std::to_string(record.GroupCounts[k]) + " grups de " +
                               std::string(subject) + " niv " + std::string(level) + " cur " +
                               std::string(course) + " (" + std::to_string(tenths / 10) + "." +
                               std::to_string(tenths % 10) + " h)";
      // The line is built in CP1252, as the record fields are, and converted to UTF-8 for the
      // list.
      LBAsigProf->addItem(QString::fromStdString(Cp1252ToUtf8(line)));
    }
  }
}

}  // namespace zuriplan
