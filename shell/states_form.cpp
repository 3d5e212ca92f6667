/*
 * Shows the saved states of the current data file in a list, lets the user recover one of them or
 * delete one or all, and closes accordingly. The constructor builds the widgets and then fills the
 * list through FormCreate. Every action reads the chosen state back from the text of the selected
 * line. A line without a number, or no selection at all, gives 0, which every button treats as
 * nothing to do.
 */
#include "shell/states_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <utility>

#include "platform/ui/named_component.h"

namespace zuriplan {

TFormEstados::TFormEstados(const SavedStateContext& context, RecoveryFrames frames, QWidget* parent)
    : QDialog(parent), context_(context), frames_(std::move(frames)) {
  setObjectName("FormEstados");
  setWindowTitle("Estados anteriores");
  BuildComponents();
  FormCreate();
}

void TFormEstados::BuildComponents() {
  LFechayhora =
      NamedComponent<QLabel>(this, "LFechayhora", "Fecha y hora de los archivos conservados");
  ListBoxEstados = NamedComponent<QListWidget>(this, "ListBoxEstados");
  BRecuperar = NamedComponent<QPushButton>(this, "BRecuperar", "Recuperar");
  // Enter recovers the selected state.
  BRecuperar->setDefault(true);
  BCancelar = NamedComponent<QPushButton>(this, "BCancelar", "Cancelar");
  BBorrar = NamedComponent<QPushButton>(this, "BBorrar", "Borrar");
  BBorrartodos = NamedComponent<QPushButton>(this, "BBorrartodos", "Borrar todos");
  connect(BRecuperar, &QPushButton::clicked, this, [this] { BRecuperarClick(); });
  // Cancel closes without touching any state.
  connect(BCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(BBorrar, &QPushButton::clicked, this, [this] { BBorrarClick(); });
  connect(BBorrartodos, &QPushButton::clicked, this, [this] { BBorrartodosClick(); });

  auto* layout = new QGridLayout(this);
  layout->addWidget(LFechayhora, 0, 0, 1, 2);
  layout->addWidget(ListBoxEstados, 1, 0, 4, 1);
  layout->addWidget(BRecuperar, 1, 1);
  layout->addWidget(BCancelar, 2, 1);
  layout->addWidget(BBorrar, 3, 1);
  layout->addWidget(BBorrartodos, 4, 1, Qt::AlignTop);
}

void TFormEstados::FormCreate() {
  ListBoxEstados->clear();
  const auto states = ListSavedStates(context_.CurrentDataPath);
  // When the states cannot be listed, the list stays empty because it was cleared above.
  if (!states) return;
  for (const SavedState& state : *states)
    ListBoxEstados->addItem(QString::fromStdString(SavedStateLine(state)));
}

int TFormEstados::SelectedState() const {
  const QListWidgetItem* line = ListBoxEstados->currentItem();
  return line != nullptr ? SavedStateNumberOfLine(line->text().toStdString()) : 0;
}

void TFormEstados::BRecuperarClick() {
  const int number = SelectedState();
  if (number == 0) return;
  // A recovered state closes the dialog with OK. A failed read closes it as cancelled. Stopped
  // keeps the dialog open so that another state can be chosen.
  switch (RecoverSavedState(context_, number, frames_)) {
    case StateRecovery::Recovered:
      accept();
      break;
    case StateRecovery::ReadFailed:  // the data set open before is back in its frames
      reject();
      break;
    case StateRecovery::Stopped:
      break;
  }
}

void TFormEstados::BBorrarClick() {
  const int number = SelectedState();
  if (number == 0) return;
  DeleteSavedStates(context_.CurrentDataPath, number);
  // The files go first, then the list line; takeItem hands over the item, so it is deleted here.
  delete ListBoxEstados->takeItem(ListBoxEstados->currentRow());
}

void TFormEstados::BBorrartodosClick() {
  // The number -1 deletes every state of the data file, and the list is emptied without being read
  // again.
  DeleteSavedStates(context_.CurrentDataPath, -1);
  ListBoxEstados->clear();
}

}  // namespace zuriplan
