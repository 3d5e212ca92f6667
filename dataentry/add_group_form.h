// The add-group wizard "Añadir grupo": a course template and one of its levels and courses, the
// shift, group letter and abbreviation, the group's subjects beside the optional ones, and
// "3 - Crear grupo", which writes the group, its lines and the missing subject names into the
// work tables. The dialog stays open for more groups and lists the groups, where one can be
// reopened or deleted. The model is read back by the data-entry frame once the wizard closes.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "dataentry/group_creation.h"
#include "dataentry/group_subjects.h"
#include "model/settings.h"
#include "platform/dbf/table.h"
#include "platform/ui/exec_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zuriplan {

class DataGrid;
class DataNavigator;
class Host;
class LookupCombo;
class Messages;
struct DialogTexts;

// What the wizard works over; every member must outlive it.
struct AddGroupContext {
  TimetableModel& Model;  // the free slots; a deleted group's slot is freed in it
  TDataMod& DataMod;
  Host& UserHost;
  const Messages& Texts;
  const DialogTexts& WidgetTexts;
  ExecDialogFunction Exec;
  const Settings& ProgramSettings;  // the current template
};

class TFormAnadirGrupo : public QDialog {
  Q_OBJECT

 public:
  explicit TFormAnadirGrupo(const AddGroupContext& context, QWidget* parent = nullptr);
  ~TFormAnadirGrupo() override;

  // Without a template to open the wizard has said so and ends at once.
  int exec() override;

  void cbPlantillasChange();
  void wwDBLookupComboNivCurChange();
  void EdGrupoChange();
  void EdAbrevChange();
  void SBDerClick();
  void SBDerTodoClick();
  void SBIzqClick();
  void SIzqTodoClick();
  void BCrearGrupoClick();
  void wwDBGridGruposRowChanged();
  bool TablaGrup2BeforeDelete();

  const std::vector<OptionalSubject>& OptionalSubjects() const { return optional_; }
  dbf::Table& CreatedGroups() { return TablaGrup2; }

 private:
  void BuildWidgets();
  void FormCreate();
  void TranslateColumns();
  // Shows the first level and course of the template.
  void ShowFirstLevelCourse();
  void ShowOptionalSubjects();
  void LoadGroupSubjects();
  // Only the template list and "&Salir" stay usable.
  void EnableWork(bool enabled);

  AddGroupContext context_;
  HandedOutSlots slots_;
  std::vector<OptionalSubject> optional_;
  std::string AddGroupAbbrev;       // Windows-1252
  std::string AddGroupLevelCourse;  // NIVEL followed by CURSO
  std::string level_;               // of the chosen level and course
  std::string course_;
  bool hasTemplates_ = false;
  bool reopening_ = false;
  dbf::Table TablaGrup2;

  QComboBox* cbPlantillas = nullptr;
  LookupCombo* wwDBLookupComboNivCur = nullptr;
  QLabel* lnivelcur = nullptr;
  QLineEdit* EdTurno = nullptr;
  QLineEdit* EdGrupo = nullptr;
  QLineEdit* EdAbrev = nullptr;
  QTableWidget* SGOptativas = nullptr;
  DataGrid* DBGridAsigGrup = nullptr;
  DataNavigator* wwDBNavigator1 = nullptr;
  QPushButton* SBDer = nullptr;
  QPushButton* SBDerTodo = nullptr;
  QPushButton* SBIzq = nullptr;
  QPushButton* SIzqTodo = nullptr;
  QPushButton* BCrearGrupo = nullptr;
  DataGrid* wwDBGridGrupos = nullptr;
  DataNavigator* wwDBNavigator2 = nullptr;
  QPushButton* BSalir = nullptr;
  QLabel* LExplica = nullptr;
};

}  // namespace zuriplan
