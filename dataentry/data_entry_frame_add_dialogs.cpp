// The entity tabs' buttons that add teachers, rooms and groups through their dialogs.
#include <QPushButton>
#include <QVBoxLayout>

#include "dataentry/add_group_form.h"
#include "dataentry/add_resources_form.h"
#include "dataentry/data_entry_frame.h"
#include "dataentry/data_entry_window.h"
#include "dataentry/entity_pages.h"

namespace zuriplan {

void TMarcoDatos::BuildAddButtons() {
  const struct {
    DataEntryPage Page;
    const char* Name;
    const char* Caption;
    void (TMarcoDatos::*Click)();
  } buttons[] = {
      {DataEntryPage::TabProfes, "BAnadirProfes", "Añadir profesores (desde plantilla)",
       &TMarcoDatos::BAnadirProfesClick},
      {DataEntryPage::TabAulas, "BAnadirAulas", "Añadir aulas (desde plantilla)",
       &TMarcoDatos::BAnadirAulasClick},
      {DataEntryPage::TabGrupos, "BAnadirGrupo", "Añadir Grupo (desde plantilla)",
       &TMarcoDatos::BAnadirGrupoClick},
  };
  for (const auto& entry : buttons) {
    QWidget* page = pages_[static_cast<int>(entry.Page)];
    auto* button = new QPushButton(QString::fromUtf8(entry.Caption), page);
    button->setObjectName(entry.Name);
    connect(button, &QPushButton::clicked, this, [this, click = entry.Click] { (this->*click)(); });
    // Between the entity's fields and its lines.
    static_cast<QVBoxLayout*>(page->layout())->insertWidget(1, button, 0, Qt::AlignLeft);
  }
}

// The row the user was typing in is posted first: the dialog works on the posted rows, and a
// row its hook refused stops the command. The entity table's controls rest while the dialog is
// made and run (its creation may drop a placeholder row); the data counts as changed whichever
// way the dialog ends.
bool TMarcoDatos::RunAddDialog(dbf::Table& entities,
                               const std::function<std::unique_ptr<QDialog>()>& make) {
  if (entities.Active() && !entities.CheckBrowseMode()) return false;
  entities.DisableControls();
  {
    const std::unique_ptr<QDialog> dialog = make();
    window_.TranslateFrame(*dialog);
    exec_(*dialog);
  }
  entities.EnableControls();
  model_.Flags.DataModified = 1;
  structureChanged_ = true;
  return true;
}

AddResourcesContext TMarcoDatos::AddDialogContext() {
  return {model_, dataMod_, host_, messages_, widgetTexts_, exec_};
}

void TMarcoDatos::BAnadirProfesClick() {
  if (!RunAddDialog(dataMod_.TablaProf, [this] {
        transfer_.LoadTeachers();  // the slots the dialog hands out are those the rows leave free
        return std::make_unique<TFormAnadirProfes>(AddDialogContext(), this);
      }))
    return;
  transfer_.LoadTeachers();
}

void TMarcoDatos::BAnadirAulasClick() {
  if (!RunAddDialog(dataMod_.TablaAula, [this] {
        return std::make_unique<TFormAnadirAulas>(AddDialogContext(), this);
      }))
    return;
  transfer_.LoadRooms();
}

// The wizard wrote groups, lines and subject names: all three are read back, the lines in their
// N order (which also ends the wizard's range on them).
void TMarcoDatos::BAnadirGrupoClick() {
  if (!RunAddDialog(dataMod_.TablaGrup, [this] {
        return std::make_unique<TFormAnadirGrupo>(
            AddGroupContext{model_, dataMod_, host_, messages_, widgetTexts_, exec_, settings_},
            this);
      }))
    return;
  transfer_.LoadSubjectNames();
  dataMod_.TablaAsig.SetIndexName("N");
  transfer_.LoadAssignments();
  transfer_.LoadGroups();
  // Loading the lines made their whole table current: the tab shows its own row's lines again,
  // and the panels that row.
  if (page_ == DataEntryPage::TabGrupos) {
    currentGrid_ = DataEntryGrid::None;
    RunShowHandler(page_);
    RefreshPrefPanel();
  }
}

}  // namespace zuriplan
