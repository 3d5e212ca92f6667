/*
 * Shows a placement report in a dialog and returns the user's choice as its result. FormActivate
 * fills the list with the report's lines and turns off placing, viewing changes and placing
 * displaced sessions when the report is blocked. It also builds the displaced list from the
 * scratch move log, so the report must be built first; with nothing displaced, placing displaced
 * sessions stays off. Placing, refusing and placing displaced close with their own results.
 */
#include "solution/placement_report_form.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "generation/combination_moves_form.h"
#include "platform/ui/form_buttons.h"
#include "platform/ui/named_component.h"

namespace zuriplan {

TFormInforme::TFormInforme(const CombinationReview& review, const PlacementReport& report,
                           QWidget* parent)
    : QDialog(parent), review_(review), report_(report) {
  setObjectName("FormInforme");
  setWindowTitle("Informe");
  BuildComponents();
}

void TFormInforme::BuildComponents() {
  setStyleSheet(
      "#FormInforme { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
      "stop:0 #dfe9f5, stop:1 #8fb1d9); }");
  ListBox = NamedComponent<QListWidget>(this, "ListBox");
  ListBox->setMinimumSize(520, 260);
  const auto closing = [this](const char* name, const char* caption, int result) {
    return ClosingButton(this, name, caption, result);
  };
  BPoner = closing("BPoner", "&Poner", kReportPlace);
  BNoPoner = closing("BNoPoner", "&No poner", kReportRefuse);
  // No action of its own: the button's result closes the form.
  BPonerDesplazadas =
      closing("BPonerDesplazadas", "Poner desplazadas (&Generar)", kReportPlaceDisplaced);
  BVerCambios = NamedComponent<QPushButton>(this, "BVerCambios", "&Ver cambios");
  connect(BVerCambios, &QPushButton::clicked, this, [this] { BVerCambiosClick(); });
  BSalvarEstado = NamedComponent<QPushButton>(this, "BSalvarEstado", "Salvar &estado actual");
  connect(BSalvarEstado, &QPushButton::clicked, this, [this] { BSalvarEstadoClick(); });

  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {BPoner, BNoPoner, BVerCambios, BPonerDesplazadas, BSalvarEstado})
    buttons->addWidget(button);
  buttons->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(ListBox, 1);
  layout->addLayout(buttons);
}

void TFormInforme::FormActivate() {
  ListBox->clear();
  for (const std::string& line : report_.Lines) ListBox->addItem(QString::fromStdString(line));
  if (report_.Blocked) {
    for (QPushButton* button : {BPoner, BVerCambios, BPonerDesplazadas}) button->setEnabled(false);
  }
  BuildDisplacedList(review_.Model, currentCombination_);
  if (review_.Model.Displaced.Lines[0] == -1) BPonerDesplazadas->setEnabled(false);
}

void TFormInforme::BVerCambiosClick() {
  const int result =
      ShowCombinationChanges(review_, currentCombination_, kViewTagPlacementReport, this);
  // Any answer from the changes view other than placing or placing displaced closes the report as
  // a refusal.
  done(result == kReportPlace || result == kReportPlaceDisplaced ? result : kReportRefuse);
}

void TFormInforme::BSalvarEstadoClick() { review_.SaveCurrentState(); }

// Escape or closing the window counts as refusing.
void TFormInforme::reject() { done(kReportRefuse); }

int PlacementReportDialogs::ShowReport(const PlacementReport& report) {
  // The form is translated before FormActivate fills it and sets its buttons, and the result
  // returned is the one the closing button gave.
  TFormInforme form(review_, report, review_.Owner);
  review_.Translate(form);
  form.FormActivate();
  return review_.Exec(form);
}

}  // namespace zuriplan
