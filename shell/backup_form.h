// The dialog "Copia de seguridad": the name of the backup data file and the autosave interval.
// Its OK takes them into the settings only when both are valid; otherwise it stays open.
#pragma once

#include <QDialog>

#include "model/settings.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace zuriplan {

class Host;
class Messages;

class TFormRespaldo : public QDialog {
  Q_OBJECT

 public:
  // OK changes the settings; the arguments must outlive the dialog.
  TFormRespaldo(Settings& settings, Host& host, const Messages& messages,
                QWidget* parent = nullptr);

  // Shows the backup name and interval of the settings.
  void FormCreate();
  void BOKClick();

 private:
  void BuildComponents();

  Settings& settings_;
  Host& host_;
  const Messages& messages_;

  // Components.
  QLabel* LabelArchivo = nullptr;
  QLineEdit* EdArchivo = nullptr;
  QLabel* LabelIntervalo = nullptr;
  QSpinBox* SpinIntervalo = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;
};

}  // namespace zuriplan
