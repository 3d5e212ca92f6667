// The dialog "Estados anteriores": the saved states of the current data file, one line each with
// its number and the time it was written; a state is recovered as the data file, or deleted.
#pragma once

#include <QDialog>

#include "model/saved_states.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace zuriplan {

class TFormEstados : public QDialog {
  Q_OBJECT

 public:
  // What the context names must outlive the dialog.
  TFormEstados(const SavedStateContext& context, RecoveryFrames frames, QWidget* parent = nullptr);

  // Lists the states of the current data file.
  void FormCreate();
  // Recovers the selected state and closes with OK.
  void BRecuperarClick();
  void BBorrarClick();
  void BBorrartodosClick();

 private:
  void BuildComponents();
  // The state number of the selected line; 0 without one.
  int SelectedState() const;

  SavedStateContext context_;
  RecoveryFrames frames_;

  // Components.
  QLabel* LFechayhora = nullptr;
  QListWidget* ListBoxEstados = nullptr;
  QPushButton* BRecuperar = nullptr;
  QPushButton* BCancelar = nullptr;
  QPushButton* BBorrar = nullptr;
  QPushButton* BBorrartodos = nullptr;
};

}  // namespace zuriplan
