// The template window "Configuración de plantillas": the tables of one course template (its
// subject names, its levels and courses with their subjects) edited in place, the switch to
// another template and the making of a new one from the base tables. Every post goes straight to
// the template's files.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "database/template_row_hooks.h"
#include "dataentry/colour_sample.h"
#include "model/settings.h"
#include "platform/ui/exec_dialog.h"

class QComboBox;
class QPushButton;
class QSplitter;
class QTabWidget;

namespace zuriplan {

class DataGrid;
class DataNavigator;
class FieldEdit;
class Host;
class Messages;
struct DialogTexts;

// What the window works over; every member must outlive it.
struct TemplateWindowContext {
  const TimetableModel& Model;  // the colour palette of new subject names
  TDataMod& DataMod;
  Host& UserHost;
  const Messages& Texts;
  const DialogTexts& WidgetTexts;
  ExecDialogFunction Exec;
  Settings& ProgramSettings;  // CurrentTemplate and TemplateSplitPositions
  // The name box of a new template, titled as given; nothing when cancelled. UTF-8.
  std::function<std::optional<std::string>(const std::string& title)> AskName;
  // Translates the colour dialog from the language file in use.
  std::function<void(QWidget& form)> Translate;
};

// The table the line and colour commands act on, kept between openings of the window.
enum class TemplateTable { SubjectNames, CourseSubjects };

class TMarcoPlanti : public QDialog {
  Q_OBJECT

 public:
  explicit TMarcoPlanti(const TemplateWindowContext& context, QWidget* parent = nullptr);
  // FormDestroy: the splitter positions kept, the template database closed.
  ~TMarcoPlanti() override;

  void cbPlantillasChange();
  void BCrearPlantillaClick();
  void TabNomAsgEnter();
  void TabCursosEnter();
  void DatSourceNivCurPlDataChange();
  void DataSourceNomAsgPlDataChange();
  // The colour dialog on the current subject name's colours.
  void BColorAsigClick();
  void DBGridPlTitleButtonClick(dbf::Table& table, const std::string& field);
  void DBGridPlCellChanged(dbf::Table& table);
  void DBGridAsigCurPlEnter();
  void MInsertarClick();
  void MSuprimirLineaClick();

  dbf::Table* CurrentTemplateTable();

 protected:
  // The splitters take their positions once the window has its size.
  void showEvent(QShowEvent* event) override;

 public:
  // Which tab shows; the handlers of showing and entering it run.
  void ShowTab(int tab);

 private:
  void BuildWidgets();
  QWidget* BuildSubjectNamesTab();
  QWidget* BuildCoursesTab();
  void FormCreate();
  // Opens the template of that name; false, said to the user, when its tables cannot be opened.
  [[nodiscard]] bool OpenNamedTemplate(const std::string& name);
  // Only the list (when it has one), "&Crear Plantilla" and "&Salir" stay usable.
  void EnableTemplateWork(bool enabled);
  void RestrictCourseSubjects();
  void RenumberTemplateTable();
  void TranslateColumns();
  std::optional<QColor> TitleColour(const dbf::Table& table, const std::string& field) const;

  TemplateWindowContext context_;
  TemplateRowHooks hooks_;
  std::string TemplateSortKey;
  // The table the line commands of the window act on: that of the tab last entered.
  TemplateTable tableKind_ = TemplateTable::SubjectNames;
  std::array<int32_t, 2> splits_{};  // the splitters' first panes until the window is shown
  bool shown_ = false;
  int nivCurHandler_ = 0;
  int nomAsgHandler_ = 0;

  QComboBox* cbPlantillas = nullptr;
  QPushButton* BCrearPlantilla = nullptr;
  QPushButton* BSalir = nullptr;
  QTabWidget* PageControl = nullptr;
  QSplitter* Splitter1 = nullptr;
  QSplitter* Splitter2 = nullptr;
  DataGrid* DBGridNomAsgPl = nullptr;
  QPushButton* BColorAsig = nullptr;
  ColourSample Sample;  // Shape1 in the fill style, Shape2 solid
  FieldEdit* EditNivel = nullptr;
  FieldEdit* EditCurso = nullptr;
  DataNavigator* wwDBNavigator1 = nullptr;
  DataGrid* DBGridAsigCurPl = nullptr;
  DataGrid* DBGridNivCur = nullptr;
};

}  // namespace zuriplan
