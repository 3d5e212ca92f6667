// The dialog "Parámetros generales": the shape of the week, the teachers' daily limits and the
// option flags. Its OK applies them only after every check passed; a refused check leaves the
// dialog open with the user's entries, and a cancelled one changes nothing.
#pragma once

#include <QDialog>
#include <array>

#include "model/settings.h"
#include "model/timetable_model.h"
#include "model/week_reshape.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace zuriplan {

class Host;
class Messages;

class TFormParaGen : public QDialog {
  Q_OBJECT

 public:
  // The model and settings are changed by OK; the arguments must outlive the dialog.
  TFormParaGen(TimetableModel& model, Settings& settings, Host& host, const Messages& messages,
               QWidget* parent = nullptr);

  // Fills every control from the general parameters.
  void FormCreate();
  // Closes with OK (1) once the entries are applied, with 2 when a check cancels them; stays
  // open when a check asks for other entries.
  void BOKClick();

  // What the controls hold now.
  GeneralParameterEntries Entries() const;

 private:
  void BuildComponents();

  TimetableModel& model_;
  Settings& settings_;
  Host& host_;
  const Messages& messages_;

  // Components.
  QLabel* LabelDias = nullptr;
  QSpinBox* EdDias = nullptr;
  QLabel* LabelHoras = nullptr;
  QSpinBox* EdHoras = nullptr;
  QLabel* LabelCortes = nullptr;
  std::array<QSpinBox*, 6> EdCortes{};  // EdCorte1..EdCorte6
  QLabel* LabelMaxHoras = nullptr;
  QSpinBox* EdMaxHoras = nullptr;
  QLabel* LabelMinHoras = nullptr;
  QSpinBox* EdMinHoras = nullptr;
  QCheckBox* CBMediasHoras = nullptr;
  QCheckBox* CBPrGrAs = nullptr;
  QCheckBox* CBProfIndet = nullptr;
  QCheckBox* CBAulaIndet = nullptr;
  QCheckBox* CBConexFlex = nullptr;
  QCheckBox* CBMacrosPref = nullptr;
  QLabel* LVemoraFacil = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;
};

}  // namespace zuriplan
