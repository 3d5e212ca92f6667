/*
 * A room-selection dialog built in code with named components. ShowTexts fills its labels and
 * entry, and TypedRoom reads back what was typed. RoomChoiceDialogs::ChooseRoom creates a fresh
 * dialog each call: it runs the translate hook, shows the texts, sizes and centres the dialog,
 * then runs it through the exec hook. It returns the typed text, or nothing when the dialog ends
 * with any result other than OK.
 */
#include "solution/room_choice_form.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/ui/button_row.h"
#include "platform/ui/form_buttons.h"
#include "platform/ui/named_component.h"
#include "platform/ui/text_limit.h"

namespace zuriplan {

namespace {
// Results given to the closing buttons, compared in ChooseRoom.
constexpr int kResultOk = 1;
constexpr int kResultCancel = 2;
}  // namespace

TFormSelecAula::TFormSelecAula(QWidget* parent) : QDialog(parent) {
  setObjectName("FormSelecAula");
  setWindowTitle("Seleccionar aula");
  BuildComponents();
}

void TFormSelecAula::BuildComponents() {
  labAulaActual = NamedComponent<QLabel>(this, "labAulaActual");
  labAulaActual->setStyleSheet("color: navy; font-weight: bold");
  labAulasDisp = NamedComponent<QLabel>(this, "labAulasDisp");
  labAulasDisp->setWordWrap(true);
  labAulasDisp->setMinimumWidth(320);
  LEscriba = NamedComponent<QLabel>(this, "LEscriba", "Escriba un aula de la lista anterior");
  EditAula = NamedComponent<QLineEdit>(this, "EditAula");
  // Entry limited to the room text capacity.
  DeclareTextLimit(*EditAula, {.Capacity = kRoomTextLength, .Field = "Aula"});
  LAula = NamedComponent<QLabel>(this, "LAula", "Aula:");
  LAula->setBuddy(EditAula);
  BOK = ClosingButton(this, "BOK", "OK", kResultOk);
  BOK->setDefault(true);
  BCancelar = ClosingButton(this, "BCancelar", "Cancelar", kResultCancel);

  auto* room = new QHBoxLayout;
  room->addWidget(LAula);
  room->addWidget(EditAula);
  room->addStretch(1);
  QHBoxLayout* buttons = RightAlignedButtons({BOK, BCancelar});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(labAulaActual);
  layout->addWidget(labAulasDisp);
  layout->addWidget(LEscriba);
  layout->addLayout(room);
  layout->addLayout(buttons);
}

void TFormSelecAula::ShowTexts(const RoomChoiceTexts& texts) {
  // The current-room text is trimmed; the free-rooms list is shown as given.
  labAulaActual->setText(QString::fromStdString(texts.CurrentRoom).trimmed());
  labAulasDisp->setText(QString::fromStdString(texts.FreeRooms));
  EditAula->setText(QString::fromStdString(texts.StartText));
  // With OnlyCancel, the entry, its labels and OK are hidden, and Cancel becomes the default so
  // Enter closes without a room.
  for (QWidget* widget : std::initializer_list<QWidget*>{LEscriba, LAula, EditAula, BOK})
    widget->setVisible(!texts.OnlyCancel);
  if (texts.OnlyCancel) BCancelar->setDefault(true);
}

QString TFormSelecAula::TypedRoom() const { return EditAula->text(); }

std::optional<std::string> RoomChoiceDialogs::ChooseRoom(const RoomChoiceTexts& texts) {
  TFormSelecAula form(owner_);
  translate_(form);
  form.ShowTexts(texts);
  form.adjustSize();
  // Centred on the primary screen's available area after adjustSize; with no screen the dialog
  // keeps its default position.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    form.move(screen->availableGeometry().center() - form.rect().center());
  // Cancel, or closing the window, returns nothing; the typed text is returned untrimmed.
  if (exec_(form) != kResultOk) return std::nullopt;
  return form.TypedRoom().toStdString();
}

}  // namespace zuriplan
