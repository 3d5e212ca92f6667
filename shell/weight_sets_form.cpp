/*
 * Edits the rows of a weight-set table: a description and five weights per row, with a navigator
 * that moves the table's cursor. ShowCurrentRow copies the current row into the controls and
 * enables them only while the table is on a row. The showing_ flag keeps that copy from being
 * taken as a user edit. Any user change puts the table into edit and writes the whole shown set to
 * the row's fields. Every move, insert and OK posts that pending edit first. Deleting goes through
 * DeleteWeightSet, which can refuse the last set.
 */
#include "shell/weight_sets_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "generation/weight_sets.h"
#include "model/messages.h"
#include "platform/dbf/table.h"
#include "platform/ui/host.h"
#include "platform/ui/named_component.h"

namespace zuriplan {

namespace {

// The object names of one weight's label and spin box, and the label's built-in caption.
struct WeightControl {
  const char* Label;
  const char* Caption;
  const char* Spin;
};

// In the order of kWeightColumns.
constexpr std::array<WeightControl, 5> kWeightControls{{
    {"LabelHuecos", "Huecos:", "SpinHuecos"},
    {"LabelProhib", "Prohibiciones:", "SpinProhib"},
    {"LabelPrefer", "Preferencias:", "SpinPrefer"},
    {"LabelAlter", "Alternancia", "SpinAlter"},
    {"LabelPonder", "Ponderación", "SpinPonder"},
}};

}  // namespace

TFormConfGenAv2::TFormConfGenAv2(dbf::Table& table, Host& host, const Messages& messages,
                                 QWidget* parent)
    : QDialog(parent), table_(table), host_(host), messages_(messages) {
  setObjectName("FormConfGenAv2");
  setWindowTitle("Configurar generación avanzada");
  BuildComponents();
  ShowCurrentRow();
}

void TFormConfGenAv2::BuildComponents() {
  auto* navigator = new QHBoxLayout;
  // Each navigator button is a named tool button whose click calls the given member function.
  const auto navigatorButton = [&](const char* name, const char* text,
                                   void (TFormConfGenAv2::*click)()) {
    auto* button = NamedComponent<QToolButton>(this, name);
    button->setText(text);
    connect(button, &QToolButton::clicked, this, [this, click] { (this->*click)(); });
    navigator->addWidget(button);
    return button;
  };
  BPrimero = navigatorButton("BPrimero", "|<", &TFormConfGenAv2::NavigateFirst);
  BAnterior = navigatorButton("BAnterior", "<", &TFormConfGenAv2::NavigatePrior);
  BSiguiente = navigatorButton("BSiguiente", ">", &TFormConfGenAv2::NavigateNext);
  BUltimo = navigatorButton("BUltimo", ">|", &TFormConfGenAv2::NavigateLast);
  BInsertar = navigatorButton("BInsertar", "+", &TFormConfGenAv2::NavigateInsert);
  BBorrar = navigatorButton("BBorrar", "-", &TFormConfGenAv2::NavigateDelete);
  navigator->addStretch(1);

  EdDescrip = NamedComponent<QLineEdit>(this, "EdDescrip");
  // The description cannot be typed longer than the table field.
  EdDescrip->setMaxLength(kWeightSetDescriptionWidth);
  LabelDescrip = NamedComponent<QLabel>(this, "LabelDescrip", "Descripción:");
  LabelDescrip->setBuddy(EdDescrip);
  connect(EdDescrip, &QLineEdit::textEdited, this, [this] { ControlsEdited(); });

  auto* layout = new QGridLayout(this);
  layout->addLayout(navigator, 0, 0, 1, 2);
  layout->addWidget(LabelDescrip, 1, 0);
  layout->addWidget(EdDescrip, 1, 1);
  for (std::size_t i = 0; i < kWeightControls.size(); ++i) {
    SpinPesos[i] = NamedComponent<QSpinBox>(this, kWeightControls[i].Spin);
    // Each weight is limited to 0 through kMaxWeight.
    SpinPesos[i]->setRange(0, kMaxWeight);
    SpinPesos[i]->setSingleStep(1);
    LabelPesos[i] =
        NamedComponent<QLabel>(this, kWeightControls[i].Label, kWeightControls[i].Caption);
    LabelPesos[i]->setBuddy(SpinPesos[i]);
    connect(SpinPesos[i], &QSpinBox::valueChanged, this, [this] { ControlsEdited(); });
    // The weights take grid rows 2 to 6, below the navigator in row 0 and the description in row
    // 1. The note goes in row 7 and OK in row 8.
    const int row = 2 + static_cast<int>(i);
    layout->addWidget(LabelPesos[i], row, 0);
    layout->addWidget(SpinPesos[i], row, 1, Qt::AlignLeft);
  }
  LabelNota = NamedComponent<QLabel>(
      this, "LabelNota",
      "Peso específico de las horas que incumplen las condiciones Se usa para elegir la mejor "
      "de las combinaciones encontradas");
  LabelNota->setWordWrap(true);
  layout->addWidget(LabelNota, 7, 0, 1, 2);
  BOK = NamedComponent<QPushButton>(this, "BOK", "&OK");
  BOK->setDefault(true);
  connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
  layout->addWidget(BOK, 8, 1, Qt::AlignRight);
  // The dialog is fixed at the size its layout asks for.
  setFixedSize(sizeHint());
}

void TFormConfGenAv2::ShowCurrentRow() {
  ScoreWeights none;
  // TakeWeightsInUse, given a throwaway ScoreWeights, tells whether the table is on a row. When it
  // is not, an empty set is shown and the controls are disabled.
  const bool onRow = TakeWeightsInUse(table_, none);
  const WeightSet set = onRow ? CurrentWeightSet(table_) : WeightSet{};
  // setValue emits valueChanged, so without this flag every row shown would be written back as an
  // edit.
  showing_ = true;
  EdDescrip->setText(QString::fromStdString(set.Description));
  for (std::size_t i = 0; i < kWeightColumns.size(); ++i)
    SpinPesos[i]->setValue(set.Weights.*kWeightColumns[i].Weight);
  showing_ = false;
  EdDescrip->setEnabled(onRow);
  for (QSpinBox* spin : SpinPesos) spin->setEnabled(onRow);
  // The navigator follows whether the table is open, not whether it is on a row, so a row can
  // still be inserted into an empty table.
  for (QToolButton* button : {BPrimero, BAnterior, BSiguiente, BUltimo, BInsertar, BBorrar})
    button->setEnabled(table_.Active());
}

WeightSet TFormConfGenAv2::ShownSet() const {
  WeightSet set;
  set.Description = EdDescrip->text().toStdString();
  for (std::size_t i = 0; i < kWeightColumns.size(); ++i)
    set.Weights.*kWeightColumns[i].Weight = SpinPesos[i]->value();
  return set;
}

void TFormConfGenAv2::ControlsEdited() {
  if (showing_ || !table_.Active()) return;
  // A table in browse state is put into edit first, and if that fails nothing is written. A table
  // already editing or inserting is written directly.
  if (table_.State() == dbf::TableState::Browse && !table_.Edit()) return;
  SetWeightSetFields(table_, ShownSet());
}

void TFormConfGenAv2::BOKClick() {
  // A closed table simply closes the dialog with OK.
  if (table_.Active()) PostWeightSet(table_);
  accept();
}

// A move posts a pending edit first; its weights are clamped before that.
void TFormConfGenAv2::NavigateFirst() {
  PostWeightSet(table_);
  table_.First();
  ShowCurrentRow();
}

void TFormConfGenAv2::NavigatePrior() {
  PostWeightSet(table_);
  table_.Prior();
  ShowCurrentRow();
}

void TFormConfGenAv2::NavigateNext() {
  PostWeightSet(table_);
  table_.Next();
  ShowCurrentRow();
}

void TFormConfGenAv2::NavigateLast() {
  PostWeightSet(table_);
  table_.Last();
  ShowCurrentRow();
}

void TFormConfGenAv2::NavigateInsert() {
  PostWeightSet(table_);
  // The new row is shown with whatever CurrentWeightSet reads for it.
  table_.Insert();
  ShowCurrentRow();
}

void TFormConfGenAv2::NavigateDelete() {
  // The warning appears only when the delete failed with one row or none left. A failure with more
  // rows shows nothing.
  if (!DeleteWeightSet(table_) && table_.RecordCount() <= 1) {
    host_.ShowMessage(
        MessageCaption::Warning,
        messages_.LoadMessage("SNoBorrarUltConfGen", "No se puede borrar la última configuración."),
        MessageIcon::Exclamation, MessageButtons::Ok);
  }
  // The controls are refreshed whether or not the delete happened.
  ShowCurrentRow();
}

}  // namespace zuriplan
