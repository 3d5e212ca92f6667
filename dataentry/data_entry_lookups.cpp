// The look-up boxes of the data-entry frame: the subject, group, teacher and room cells of the
// assignment grids and the navigators' searches pick from the list copies, and the teacher's
// department from Depart.dbf.
#include <QComboBox>

#include "dataentry/data_entry_frame.h"
#include "dataentry/entity_pages.h"
#include "model/messages.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/data_navigator.h"
#include "platform/ui/lookup_combo.h"

namespace zuriplan {
namespace {

struct AssignmentLookup {
  const char* Field;  // of asig.dbf
  const char* Name;
  const char* CaptionKey;
  const char* Caption;
  dbf::Table TDataMod::* List;
};

constexpr AssignmentLookup kAssignmentLookups[] = {
    {"ASIG", "wwDBLookupComboDlgNomAsg", "SListaNomAsig", "Lista de nombres de asignaturas",
     &TDataMod::TablaNomAsgList},
    {"GRUP", "wwDBLookupComboDlgGrupos", "SListaGrup", "Lista de grupos", &TDataMod::TablaGrupList},
    {"PROF", "wwDBLookupComboDlgProfes", "SListaProf", "Lista de profesores",
     &TDataMod::TablaProfList},
    {"AULA", "wwDBLookupComboDlgAulas", "SListaAulas", "Lista de aulas", &TDataMod::TablaAulaList},
};

constexpr DataEntryGrid kAssignmentGrids[] = {DataEntryGrid::DBGridAsig, DataEntryGrid::DBGridAsigProf,
                                              DataEntryGrid::DBGridAsigGrup, DataEntryGrid::DBGridAsigAula,
                                              DataEntryGrid::DBGridConex};

}  // namespace

// A cell's box is made when its edit starts, so its search dialog's caption is the language
// file's text of that moment.
void TMarcoDatos::InstallAssignmentLookups() {
  for (const AssignmentLookup& lookup : kAssignmentLookups) {
    FieldEditor editor;
    editor.kind = FieldEditor::Kind::Custom;
    editor.Make = [this, &lookup](QWidget* parent) -> QWidget* {
      LookupSettings settings =
          std::string_view(lookup.Field) == "GRUP" ? GroupLookupSettings() : LookupSettings{};
      settings.Caption = messages_.LoadMessage(lookup.CaptionKey, lookup.Caption);
      auto* box = new LookupCombo(dataMod_.*lookup.List, std::move(settings), widgetTexts_, exec_, parent);
      box->setObjectName(lookup.Name);
      return box;
    };
    for (DataEntryGrid grid : kAssignmentGrids) Grid(grid)->SetFieldEditor(lookup.Field, editor);
  }
}

// The entity tabs' navigators search their tables' list copies by abbreviation, the connections
// tab's its list of connection numbers.
void TMarcoDatos::SetNavigatorSearches() {
  struct Search {
    ResourceKind Kind;
    const char* Name;
    const char* CaptionKey;
    const char* Caption;
  };
  const Search searches[] = {
      {ResourceKind::Teacher, "wwSearchDialogProf", "SListaProf", "Lista de profesores"},
      {ResourceKind::Group, "wwSearchDialogGrup", "SListaGrup", "Lista de grupos"},
      {ResourceKind::Room, "wwSearchDialogAula", "SListaAulas", "Lista de aulas"},
  };
  for (const Search& search : searches) {
    LookupSettings settings = search.Kind == ResourceKind::Group ? GroupLookupSettings() : LookupSettings{};
    settings.Caption = messages_.LoadMessage(search.CaptionKey, search.Caption);
    settings.Name = search.Name;
    findChild<DataNavigator*>(EntityPageOf(search.Kind).Navigator)->SetSearch(dataMod_.EntityList(search.Kind), std::move(settings));
  }
  constexpr int kConnectionDigits = 3;
  const LookupSettings connections{.KeyField = "ABREV",
                                   .KeyLength = kConnectionDigits,
                                   .Columns = {{"ABREV", kConnectionDigits}},
                                   .Caption = messages_.LoadMessage("SConexiones", "Conexiones"),
                                   .Name = "wwSearchDialogConex"};
  findChild<DataNavigator*>(kConnectionNavigator)->SetSearch(**connectionList_, connections);
}

// Every department typed for a teacher becomes a choice (DataSourcesUpdateData appends it).
QWidget* TMarcoDatos::MakeDepartmentLookup(QWidget* page) {
  LookupSettings settings;
  settings.KeyField = "DEP";
  settings.KeyLength = dataMod_.TablaProf.FieldByName("DEPART").Def().Width;
  settings.Columns = {{"DEP", 0}};
  auto* box = new LookupCombo(dataMod_.TablaDepart, std::move(settings), widgetTexts_, exec_, page);
  box->setObjectName("wwDBLookupDepartProf");
  box->Box()->setMinimumContentsLength(20);  // a department's name reads whole
  box->Bind(dataMod_.TablaProf, "DEPART");
  return box;
}

}  // namespace zuriplan
