// The preference editor as the data-entry frame shows it: which tabs show it, what it loads from
// the current tab and row, and when it reloads.
#include <array>

#include "dataentry/data_entry_frame.h"
#include "dataentry/data_entry_window.h"
#include "dataentry/pref_form.h"
#include "dataentry/show_side_panel.h"
#include "frames/side_panels.h"
#include "model/restriction_code.h"
#include "platform/dbf/table.h"
#include "platform/text/fixed_field.h"
#include "platform/ui/data_grid.h"

namespace zuriplan {
namespace {

bool ShowsPrefEditor(DataEntryPage page) {
  switch (page) {
    case DataEntryPage::TabProfes:
    case DataEntryPage::TabGrupos:
    case DataEntryPage::TabAulas:
    case DataEntryPage::TabAsig:
    case DataEntryPage::TabPGA:
      return true;
    default:
      return false;
  }
}

// The kind follows the tab: activation names the teachers current before the tab's show
// handler runs.
PrefKind PrefKindOf(DataEntryPage page) {
  switch (page) {
    case DataEntryPage::TabProfes:
      return PrefKind::Teacher;
    case DataEntryPage::TabGrupos:
      return PrefKind::Group;
    default:
      return PrefKind::Room;
  }
}

}  // namespace

TFormPref* TMarcoDatos::FormPref() const {
  return qobject_cast<TFormPref*>(window_.ToolWindow("FormPref"));
}

void TMarcoDatos::ShowPrefPanel() {
  if (!ShowsPrefEditor(page_)) {
    WritePendingPrefEdits();
    HideSidePanels(window_);
    return;
  }
  QWidget& form = ShowSidePanel(window_, "FormPref", [this] {
    return new TFormPref({model_, dataMod_, host_, messages_, window_.Pending(),
                          [this](QWidget& widget) { window_.TranslateFrame(widget); }});
  });
  window_.TranslateFrame(form);
  RefreshPrefPanel();
}

void TMarcoDatos::RefreshPrefPanel() {
  if (dataMod_.BulkWriting || dataMod_.CheckRunning) return;
  TFormPref* form = FormPref();
  if (form == nullptr || form->isHidden()) return;
  // The checks of a generation run may have changed the unit since.
  form->FollowWeek();
  form->WritePendingEdits();
  LoadPrefEditor();
  form->LoadGrid();
}

void TMarcoDatos::WritePendingPrefEdits() {
  if (TFormPref* form = FormPref()) form->WritePendingEdits();
}

void TMarcoDatos::SetPGAPrefLine(int line) {
  pgaPrefLine_ = line;
  RefreshPrefPanel();
}

void TMarcoDatos::LoadPrefEditor() {
  TFormPref* form = FormPref();
  if (form == nullptr) return;
  PreferenceEditor& editor = form->Editor();
  editor.Clear();
  switch (page_) {
    case DataEntryPage::TabProfes:
    case DataEntryPage::TabGrupos:
    case DataEntryPage::TabAulas:
      if (masterTable_ != nullptr) editor.LoadEntityRow(PrefKindOf(page_), *masterTable_);
      break;
    case DataEntryPage::TabAsig:
      LoadPrefFromAssignmentRow(editor);
      break;
    case DataEntryPage::TabPGA:
      // The cross table's line has no row of its own: its text is its compiled code.
      if (const Assignment* line = model_.AssignmentAt(pgaPrefLine_);
          line != nullptr && pgaPrefLine_ >= 0 && line->Id == pgaPrefLine_) {
        std::array<char, kRestrictionTextSize> text{};
        RestrictionCodeToText(model_, line->Restrictions, text);
        editor.LoadLine(pgaPrefLine_, std::string(FieldText(text.data(), text.size())), {});
      }
      break;
    default:
      break;
  }
}

// The current column of the all-lines grid decides: the row's group, teacher or room when it
// names one, else the line itself.
void TMarcoDatos::LoadPrefFromAssignmentRow(PreferenceEditor& editor) {
  dbf::Table& lines = dataMod_.TablaAsig;
  if (currentTable_ != &lines || !lines.Active() || lines.IsEmpty()) return;
  struct EntityColumn {
    const char* Field;
    PrefKind Kind;
    dbf::Table& List;
  };
  const EntityColumn columns[] = {{"GRUP", PrefKind::Group, dataMod_.TablaGrupList},
                                  {"PROF", PrefKind::Teacher, dataMod_.TablaProfList},
                                  {"AULA", PrefKind::Room, dataMod_.TablaAulaList}};
  const DataGrid* grid = Grid(DataEntryGrid::DBGridAsig);
  const std::string field = grid != nullptr ? grid->CurrentField() : std::string();
  for (const EntityColumn& column : columns) {
    if (field != column.Field) continue;
    const std::string abbrev = lines.FieldByName(column.Field).AsString();
    const bool named =
        !abbrev.empty() &&
        (column.Kind == PrefKind::Group || (column.Kind == PrefKind::Teacher && abbrev != "*") ||
         (column.Kind == PrefKind::Room && abbrev.find('*') == std::string::npos));
    if (!named) break;
    if (!column.List.Active()) column.List.Open();
    column.List.SetIndexName("ABREV");
    if (column.List.FindKey({dbf::Value(abbrev)})) editor.LoadEntityRow(column.Kind, column.List);
    return;
  }
  // The row's ID names its model slot: two equal lines stay apart.
  const int64_t id = lines.FieldByName("ID").AsInteger();
  const Assignment* line =
      id >= 0 && id < kAssignmentCapacity ? model_.AssignmentAt(static_cast<int>(id)) : nullptr;
  if (line == nullptr || line->Id != id) return;
  editor.LoadLine(static_cast<int>(id), lines.FieldByName("PREF").AsString(), {&lines, id});
}

}  // namespace zuriplan
