// The in-grid editors the work tables name for their fields, shared by every grid that edits
// those fields: the line's kind and connection level as fixed lists, the subject's weighting as
// a spin box, and the subject, group, teacher and room of a line as look-ups of the list copies.
#pragma once

#include <QStringList>

#include "database/data_module.h"
#include "model/messages.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/dialog_texts.h"
#include "platform/ui/exec_dialog.h"

namespace zuriplan {

// The choices of a line's kind (TIPO) and of its connection level (NIVELCON); the blank item
// is no value.
QStringList KindChoices();
QStringList ConnectionLevelChoices();

FieldEditor KindEditor();             // wwDBComboTipoHora
FieldEditor ConnectionLevelEditor();  // wwDBComboBoxNivelCon
FieldEditor WeightingEditor();        // wwDBSpinEditPond, 1 .. 5

// What the look-ups of a line's cells read; every member must outlive the grid.
struct LookupEditorContext {
  TDataMod& DataMod;
  const Messages& Texts;
  const DialogTexts& WidgetTexts;
  ExecDialogFunction Exec;
};

// The editors of a grid over assignment lines: ASIG, GRUP, PROF and AULA pick from the list
// copies, TIPO and NIVELCON from their lists.
void InstallAssignmentEditors(DataGrid& grid, const LookupEditorContext& context);

}  // namespace zuriplan
