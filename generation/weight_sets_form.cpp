/*
 * A dialog whose controls mirror the current row of the weight-set table and write user edits back
 * into it. ShowCurrentRow fills the controls after construction and after each navigator click.
 * While it runs, showing_ is set, so the change signals it fires are not taken as user edits.
 * ControlsEdited puts the table into edit state and copies every control into the row. The
 * navigator's BeforeAction posts a pending edit before a move or insert and blocks deleting the
 * last set. OK posts the row and accepts the dialog.
 */
#include "generation/weight_sets_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "generation/weight_sets.h"
#include "model/messages.h"
#include "platform/dbf/table.h"
#include "platform/host/host.h"
#include "platform/ui/data_navigator.h"
#include "platform/ui/named_component.h"
#include "platform/ui/text_limit.h"

namespace zuriplan {

namespace {

// Object names and caption for one weight's label and spin box. Index i must match
// kWeightColumns[i], because ShowCurrentRow and ShownSet pair SpinPesos[i] with that column.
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
                                 const DialogTexts& widgetTexts, QWidget* parent)
    : QDialog(parent), table_(table), host_(host), messages_(messages) {
  setObjectName("FormConfGenAv2");
  setWindowTitle("Configurar generación avanzada");
  BuildComponents(widgetTexts);
  // This must come after BuildComponents, because it writes into the controls.
  ShowCurrentRow();
}

void TFormConfGenAv2::BuildComponents(const DialogTexts& widgetTexts) {
  // The navigator opens no dialog: it has no search button.
  wwDBNavigator1 = new DataNavigator(host_, widgetTexts, {}, this);
  wwDBNavigator1->setObjectName("wwDBNavigator1");
  wwDBNavigator1->SetButtons({NavigatorButton::First, NavigatorButton::Prior, NavigatorButton::Next,
                              NavigatorButton::Last, NavigatorButton::Insert,
                              NavigatorButton::Delete});
  wwDBNavigator1->SetTable(&table_);
  // When this returns false, the navigator leaves the button's action undone.
  wwDBNavigator1->BeforeAction = [this](NavigatorButton button) {
    return wwDBNavigator1BeforeAction(button);
  };
  // Clicked comes after the action, so the controls show the row the navigator moved to.
  connect(wwDBNavigator1, &DataNavigator::Clicked, this, [this] { ShowCurrentRow(); });
  auto* navigator = new QHBoxLayout;
  navigator->addWidget(wwDBNavigator1);
  navigator->addStretch(1);

  EdDescrip = NamedComponent<QLineEdit>(this, "EdDescrip");
  // The limit equals the field width, so the description cannot grow past 40 characters.
  DeclareTextLimit(*EdDescrip, {.Capacity = kWeightSetDescriptionWidth, .Field = "Descripción"});
  LabelDescrip = NamedComponent<QLabel>(this, "LabelDescrip", "Descripción:");
  LabelDescrip->setBuddy(EdDescrip);
  connect(EdDescrip, &QLineEdit::textEdited, this, [this] { ControlsEdited(); });

  auto* layout = new QGridLayout(this);
  layout->addLayout(navigator, 0, 0, 1, 2);
  layout->addWidget(LabelDescrip, 1, 0);
  layout->addWidget(EdDescrip, 1, 1);
  for (std::size_t i = 0; i < kWeightControls.size(); ++i) {
    SpinPesos[i] = NamedComponent<QSpinBox>(this, kWeightControls[i].Spin);
    // The spin range matches ClampWeight, so ShownSet always yields weights already in range.
    SpinPesos[i]->setRange(0, kMaxWeight);
    SpinPesos[i]->setSingleStep(1);
    LabelPesos[i] =
        NamedComponent<QLabel>(this, kWeightControls[i].Label, kWeightControls[i].Caption);
    LabelPesos[i]->setBuddy(SpinPesos[i]);
    // valueChanged also fires on setValue calls from ShowCurrentRow; showing_ filters those out.
    connect(SpinPesos[i], &QSpinBox::valueChanged, this, [this] { ControlsEdited(); });
    // The weights take rows 2 to 6, the note row 7 and OK row 8.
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
  setFixedSize(sizeHint());
}

void TFormConfGenAv2::ShowCurrentRow() {
  ScoreWeights none;
  // TakeWeightsInUse serves only as a test for a current row; none is thrown away.
  const bool onRow = TakeWeightsInUse(table_, none);
  // With no row, the controls show an empty description and default ScoreWeights.
  const WeightSet set = onRow ? CurrentWeightSet(table_) : WeightSet{};
  showing_ = true;
  EdDescrip->setText(QString::fromStdString(set.Description));
  for (std::size_t i = 0; i < kWeightColumns.size(); ++i)
    SpinPesos[i]->setValue(set.Weights.*kWeightColumns[i].Weight);
  showing_ = false;
  // Controls are disabled without a row, so no edit can start with no row to write into.
  EdDescrip->setEnabled(onRow);
  for (QSpinBox* spin : SpinPesos) spin->setEnabled(onRow);
}

WeightSet TFormConfGenAv2::ShownSet() const {
  WeightSet set;
  set.Description = EdDescrip->text().toStdString();
  for (std::size_t i = 0; i < kWeightColumns.size(); ++i)
    set.Weights.*kWeightColumns[i].Weight = SpinPesos[i]->value();
  return set;
}

void TFormConfGenAv2::ControlsEdited() {
  // Fills from the row and a closed table are ignored.
  if (showing_ || !table_.Active()) return;
  // If the table refuses to enter edit state, the fields stay untouched.
  if (table_.State() == dbf::TableState::Browse && !table_.Edit()) return;
  // Every field is rewritten, not only the one the user changed.
  SetWeightSetFields(table_, ShownSet());
}

void TFormConfGenAv2::BOKClick() {
  // A row the table refused keeps the dialog open on it.
  if (table_.Active() && !PostWeightSet(table_)) return;
  accept();
}

bool TFormConfGenAv2::wwDBNavigator1BeforeAction(NavigatorButton button) {
  // Every button other than Delete posts first. A refused post returns false, so the navigator
  // stays on that row. In browse state the post succeeds without doing anything.
  if (button != NavigatorButton::Delete) return PostWeightSet(table_);
  if (!CanDeleteWeightSet(table_)) {
    host_.ShowMessage(
        MessageCaption::Attention,
        messages_.LoadMessage("SNoBorrarUltConfGen", "No se puede borrar la última configuración."),
        MessageIcon::Exclamation, MessageButtons::Ok);
    return false;
  }
  return true;
}

}  // namespace zuriplan
