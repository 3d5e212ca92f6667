// The dialogs that add teachers ("Añadir profesores") and rooms ("Añadir aulas") in blocks of
// numbered rows, over a scratch copy of the live table that may also be edited row by row; OK
// merges the copy back. One implementation: the two dialogs differ only by their configuration
// (resource_scratch.h).
#pragma once

#include <QDialog>

#include "dataentry/resource_scratch.h"
#include "platform/ui/exec_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace zuriplan {

class DataGrid;
class DataNavigator;
class Host;
class LookupCombo;
class Messages;
struct DialogTexts;

// What the dialogs work over; every member must outlive the dialog.
struct AddResourcesContext {
  const TimetableModel& Model;  // the free slots and the teachers' daily limits
  TDataMod& DataMod;
  Host& UserHost;
  const Messages& Texts;
  const DialogTexts& WidgetTexts;
  ExecDialogFunction Exec;
};

class AddResourcesForm : public QDialog {
  Q_OBJECT

 public:
  ~AddResourcesForm() override;

  // "Añadir este bloque": the block's rows into the scratch table.
  void BAnadirBloqueClick();
  // OK: the merge, then the dialog closes with OK.
  void BOKClick();

 protected:
  // Refills the scratch table from the live one and builds the widgets of the kind.
  AddResourcesForm(const AddResourcesContext& context, const ResourceDialogKind& kind,
                   QWidget* parent);

  const ResourceDialogKind& kind_;
  AddResourcesContext context_;
  QSpinBox* EdNumProf = nullptr;
  QLineEdit* EdAbrevEmpieza = nullptr;
  QLineEdit* EdNombreEmpieza = nullptr;
  LookupCombo* wwDBLookupDepartProf = nullptr;  // teachers
  QLineEdit* EdEdificio = nullptr;              // rooms
  QSpinBox* EdMaxAlumAula = nullptr;
  QPushButton* BAnadirBloque = nullptr;
  DataGrid* grid_ = nullptr;
  DataNavigator* wwDBNavigator1 = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;
  QLabel* LExplica = nullptr;

 private:
  QWidget* BuildBlockPanel();
  BlockValues Block() const;
};

class TFormAnadirProfes : public AddResourcesForm {
  Q_OBJECT

 public:
  TFormAnadirProfes(const AddResourcesContext& context, QWidget* parent = nullptr);
  ~TFormAnadirProfes() override;

  // The department chosen or typed: the starts follow it.
  void wwDBLookupDepartProfChange();
  // Before a scratch row is stored: the block's department becomes a choice.
  bool DataSourceProfTempUpdateData();
};

class TFormAnadirAulas : public AddResourcesForm {
  Q_OBJECT

 public:
  TFormAnadirAulas(const AddResourcesContext& context, QWidget* parent = nullptr);

 private:
  void TranslateColumns();
};

}  // namespace zuriplan
