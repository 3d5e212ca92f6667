// The look-up boxes and in-grid editors of the data-entry frame: the subject, group, teacher and
// room cells of the assignment grids and the navigators' searches pick from the list copies, the
// teacher's department from Depart.dbf; kinds, connection levels and weightings from their choices.
#include <QComboBox>

#include "dataentry/data_entry_frame.h"
#include "dataentry/entity_pages.h"
#include "dataentry/grid_editors.h"
#include "model/messages.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/data_navigator.h"
#include "platform/ui/lookup_combo.h"

namespace zuriplan {
namespace {

constexpr DataEntryGrid kAssignmentGrids[] = {
    DataEntryGrid::DBGridAsig, DataEntryGrid::DBGridAsigProf, DataEntryGrid::DBGridAsigGrup,
    DataEntryGrid::DBGridAsigAula, DataEntryGrid::DBGridConex};

}  // namespace

// The grids' own editors: the assignment grids' look-ups and lists, the subject names' weighting.
void TMarcoDatos::InstallGridEditors() {
  const LookupEditorContext lookups{dataMod_, messages_, widgetTexts_, exec_};
  for (DataEntryGrid grid : kAssignmentGrids) InstallAssignmentEditors(*Grid(grid), lookups);
  Grid(DataEntryGrid::DBGridNomAsg)->SetFieldEditor("POND", WeightingEditor());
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
    LookupSettings settings =
        search.Kind == ResourceKind::Group ? GroupLookupSettings() : LookupSettings{};
    settings.Caption = messages_.LoadMessage(search.CaptionKey, search.Caption);
    settings.Name = search.Name;
    findChild<DataNavigator*>(EntityPageOf(search.Kind).Navigator)
        ->SetSearch(dataMod_.EntityList(search.Kind), std::move(settings));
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
