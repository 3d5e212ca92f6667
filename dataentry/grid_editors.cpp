/*
 * Defines the fixed-list and spin editors of the work tables' fields and installs them, together
 * with one look-up per line field, on an assignment grid. Each look-up is made only when its
 * cell's edit starts, and it reads the list copy of the data module named in kAssignmentLookups.
 */
#include "dataentry/grid_editors.h"

#include <string_view>

#include "platform/ui/lookup_combo.h"

namespace zuriplan {
namespace {

// List is a pointer to a member of TDataMod, so one constant row can name the list copy that is
// read from whichever data module the context holds.
struct AssignmentLookup {
  const char* Field;  // of asig.dbf
  const char* Name;
  const char* CaptionKey;
  const char* Caption;
  dbf::Table TDataMod::*List;
};

constexpr AssignmentLookup kAssignmentLookups[] = {
    {"ASIG", "wwDBLookupComboDlgNomAsg", "SListaNomAsig", "Lista de nombres de asignaturas",
     &TDataMod::TablaNomAsgList},
    {"GRUP", "wwDBLookupComboDlgGrupos", "SListaGrup", "Lista de grupos", &TDataMod::TablaGrupList},
    {"PROF", "wwDBLookupComboDlgProfes", "SListaProf", "Lista de profesores",
     &TDataMod::TablaProfList},
    {"AULA", "wwDBLookupComboDlgAulas", "SListaAulas", "Lista de aulas", &TDataMod::TablaAulaList},
};

// WeightingEditor's spin range, both ends included.
constexpr int kLowestWeighting = 1;
constexpr int kHighestWeighting = 5;

}  // namespace

QStringList KindChoices() { return {" ", "G", "B"}; }

QStringList ConnectionLevelChoices() { return {" ", "1", "2", "3", "4", "5"}; }

FieldEditor KindEditor() {
  return {.kind = FieldEditor::Kind::List, .Items = KindChoices(), .Name = "wwDBComboTipoHora"};
}

FieldEditor ConnectionLevelEditor() {
  return {.kind = FieldEditor::Kind::List,
          .Items = ConnectionLevelChoices(),
          .Name = "wwDBComboBoxNivelCon"};
}

FieldEditor WeightingEditor() {
  return {.kind = FieldEditor::Kind::Spin,
          .Minimum = kLowestWeighting,
          .Maximum = kHighestWeighting,
          .Name = "wwDBSpinEditPond"};
}

// A cell's box is made when its edit starts, so its search dialog's caption is the language
// file's text of that moment.
void InstallAssignmentEditors(DataGrid& grid, const LookupEditorContext& context) {
  for (const AssignmentLookup& lookup : kAssignmentLookups) {
    FieldEditor editor;
    editor.kind = FieldEditor::Kind::Custom;
    // context is copied into the lambda, but lookup is captured by reference; this holds because
    // it refers to a row of kAssignmentLookups, which lives for the whole program.
    editor.Make = [context, &lookup](QWidget* parent) -> QWidget* {
      // Only the group look-up starts from GroupLookupSettings; the subject, teacher and room
      // look-ups start from default settings and differ only in caption and list.
      LookupSettings settings =
          std::string_view(lookup.Field) == "GRUP" ? GroupLookupSettings() : LookupSettings{};
      settings.Caption = context.Texts.LoadMessage(lookup.CaptionKey, lookup.Caption);
      auto* box = new LookupCombo(context.DataMod.*lookup.List, std::move(settings),
                                  context.WidgetTexts, context.Exec, parent);
      box->setObjectName(lookup.Name);
      return box;
    };
    grid.SetFieldEditor(lookup.Field, std::move(editor));
  }
  // TIPO and NIVELCON get the same fixed lists on every assignment grid, after the four look-ups
  // have been set.
  grid.SetFieldEditor("TIPO", KindEditor());
  grid.SetFieldEditor("NIVELCON", ConnectionLevelEditor());
}

}  // namespace zuriplan
