// The dialog "Selección" of the timetable prints: which timetables print (only the current one,
// a range of running numbers, a list of abbreviations or one department's teachers), the print
// options of the view's cell layout, and the page's orientation and paper. It keeps nothing: the
// command takes what it needs before freeing it.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "model/settings.h"
#include "printing/print_option_boxes.h"
#include "printing/print_selection.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zuriplan {

class RadioGroup;

class TFormSelecImprimir : public QDialog, public PrintOptionBoxes {
  Q_OBJECT

 public:
  // OK writes the print options into layout, which must outlive the dialog.
  TFormSelecImprimir(CellLayout& layout, QWidget* parent = nullptr);

  // Prepares the dialog for the frame's page ("TabProfe" ... "TabAulas"); departments are the
  // "DEP" texts (UTF-8) the department box offers.
  void FormCreate(const QString& page, const std::vector<std::string>& departments);
  void BOKClick();
  // What the dialog holds now.
  SelectionEntries Entries() const;

  // Components.
  QCheckBox* CBHorActual = nullptr;
  QLabel* LDesde = nullptr;
  QLineEdit* EdDesde = nullptr;
  QLabel* Lhasta = nullptr;
  QLineEdit* EdHasta = nullptr;
  QLabel* LabAbrev = nullptr;
  QLineEdit* EdAbrevHorarios = nullptr;
  QLabel* LDepart = nullptr;
  QComboBox* EdDepart = nullptr;
  RadioGroup* RGPapel = nullptr;
  RadioGroup* RGOrienta = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;

 private:
  void BuildComponents();

  CellLayout& layout_;
};

}  // namespace zuriplan
