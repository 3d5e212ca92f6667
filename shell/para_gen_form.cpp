/*
 * Builds the general parameters dialog from spin boxes and check boxes, laid out in a fixed-size
 * grid. The constructor fills the controls from the model's general parameters through FormCreate.
 * OK gathers the controls into a GeneralParameterEntries and hands it to AcceptGeneralParameters,
 * whose result decides whether the dialog closes and with which code. The spin ranges bound each
 * value before any check runs.
 */
#include "shell/para_gen_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <string>
#include <utility>

#include "platform/ui/button_row.h"
#include "platform/ui/named_component.h"

namespace zuriplan {
namespace {

// A named spin box limited to [minimum, maximum].
QSpinBox* SpinEdit(QWidget* parent, const char* name, int minimum, int maximum) {
  auto* edit = NamedComponent<QSpinBox>(parent, name);
  edit->setRange(minimum, maximum);
  return edit;
}

// The buddy lets the label's & mnemonic move focus to its control.
QLabel* LabelFor(QWidget* parent, const char* name, const char* caption, QWidget* buddy) {
  auto* label = NamedComponent<QLabel>(parent, name, QString::fromUtf8(caption));
  label->setBuddy(buddy);
  return label;
}

}  // namespace

TFormParaGen::TFormParaGen(TimetableModel& model, Settings& settings, Host& host,
                           const Messages& messages, QWidget* parent)
    : QDialog(parent), model_(model), settings_(settings), host_(host), messages_(messages) {
  setObjectName("FormParaGen");
  setWindowTitle(QString::fromUtf8("Parámetros generales"));
  BuildComponents();
  FormCreate();
}

void TFormParaGen::BuildComponents() {
  EdDias = SpinEdit(this, "EdDias", 1, 7);
  LabelDias = LabelFor(this, "LabelDias", "Número de &dias (1..7):", EdDias);
  EdHoras = SpinEdit(this, "EdHoras", 1, 20);
  LabelHoras = LabelFor(this, "LabelHoras", "Número de &horas (1..20):", EdHoras);
  auto* cuts = new QHBoxLayout;
  // The names count from 1, so EdCortes[0] is "EdCorte1".
  for (std::size_t i = 0; i < EdCortes.size(); ++i) {
    const std::string name = "EdCorte" + std::to_string(i + 1);
    EdCortes[i] = SpinEdit(this, name.c_str(), 0, 20);
    cuts->addWidget(EdCortes[i]);
  }
  // The label's mnemonic leads to the first cut.
  LabelCortes = LabelFor(this, "LabelCortes", "Co&rtes (0..20):", EdCortes[0]);
  EdMaxHoras = SpinEdit(this, "EdMaxHoras", 0, 20);
  LabelMaxHoras = LabelFor(this, "LabelMaxHoras",
                           "Número &máximo de horas por profesor y día (0..20):", EdMaxHoras);
  EdMinHoras = SpinEdit(this, "EdMinHoras", 0, 20);
  LabelMinHoras = LabelFor(this, "LabelMinHoras",
                           "Número mí&nimo de horas por profesor y día (0..20):", EdMinHoras);
  CBMediasHoras = NamedComponent<QCheckBox>(this, "CBMediasHoras", "Usar medias horas");
  CBPrGrAs = NamedComponent<QCheckBox>(this, "CBPrGrAs", "Usar Vista Pr/Gr/As");
  CBProfIndet = NamedComponent<QCheckBox>(this, "CBProfIndet", "Usar profesor indeterminado");
  CBAulaIndet = NamedComponent<QCheckBox>(this, "CBAulaIndet", "Usar aula indeterminada");
  CBConexFlex = NamedComponent<QCheckBox>(this, "CBConexFlex", "Usar Conexiones flexibles");
  CBMacrosPref =
      NamedComponent<QCheckBox>(this, "CBMacrosPref", "Usar macros para definir preferencias");
  // A caption only, with no buddy and no value.
  LVemoraFacil = NamedComponent<QLabel>(this, "LVemoraFacil", "VEMORA facil");
  BOK = NamedComponent<QPushButton>(this, "BOK", "&OK");
  BOK->setDefault(true);
  BCancelar = NamedComponent<QPushButton>(this, "BCancelar", "&Cancelar");
  // OK runs the checks instead of accepting directly; Cancel rejects and leaves the model
  // untouched.
  connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
  connect(BCancelar, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QGridLayout(this);
  int row = 0;
  // Each pair fills one row, with the label in column 0 and the edit left-aligned in column 1.
  for (auto [label, edit] : {std::pair<QLabel*, QWidget*>{LabelDias, EdDias},
                             {LabelHoras, EdHoras},
                             {LabelMaxHoras, EdMaxHoras},
                             {LabelMinHoras, EdMinHoras}}) {
    layout->addWidget(label, row, 0);
    layout->addWidget(edit, row++, 1, Qt::AlignLeft);
  }
  layout->addWidget(LabelCortes, row, 0);
  layout->addLayout(cuts, row++, 1);
  for (QCheckBox* option :
       {CBMediasHoras, CBPrGrAs, CBProfIndet, CBAulaIndet, CBConexFlex, CBMacrosPref})
    layout->addWidget(option, row++, 0, 1, 2);
  layout->addWidget(LVemoraFacil, row++, 0, 1, 2);
  QHBoxLayout* buttons = RightAlignedButtons({BOK, BCancelar});
  layout->addLayout(buttons, row, 0, 1, 2);
  // The dialog takes its layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// QSpinBox::setValue clamps to the range set at creation, so a stored value outside it shows as
// the nearest bound.
void TFormParaGen::FormCreate() {
  const GeneralParameterEntries entries = ReadGeneralParameters(model_.Parameters);
  EdDias->setValue(entries.DaysPerWeek);
  EdHoras->setValue(entries.HoursPerDay);
  // Cuts is indexed like EdCortes, so it must hold at least as many values.
  for (std::size_t i = 0; i < EdCortes.size(); ++i) EdCortes[i]->setValue(entries.Cuts[i]);
  EdMaxHoras->setValue(entries.TeacherMaxHours);
  EdMinHoras->setValue(entries.TeacherMinHours);
  CBMediasHoras->setChecked(entries.HalfHourMode);
  CBPrGrAs->setChecked(entries.CrossTableView);
  CBProfIndet->setChecked(entries.UndeterminedTeachers);
  CBAulaIndet->setChecked(entries.UndeterminedRooms);
  CBConexFlex->setChecked(entries.FlexibleConnections);
  CBMacrosPref->setChecked(entries.PreferenceMacros);
}

// Reads the controls back in the same shape FormCreate filled them, for AcceptGeneralParameters.
GeneralParameterEntries TFormParaGen::Entries() const {
  GeneralParameterEntries entries;
  entries.DaysPerWeek = EdDias->value();
  entries.HoursPerDay = EdHoras->value();
  for (std::size_t i = 0; i < EdCortes.size(); ++i) entries.Cuts[i] = EdCortes[i]->value();
  entries.TeacherMaxHours = EdMaxHoras->value();
  entries.TeacherMinHours = EdMinHoras->value();
  entries.HalfHourMode = CBMediasHoras->isChecked();
  entries.CrossTableView = CBPrGrAs->isChecked();
  entries.UndeterminedTeachers = CBProfIndet->isChecked();
  entries.UndeterminedRooms = CBAulaIndet->isChecked();
  entries.FlexibleConnections = CBConexFlex->isChecked();
  entries.PreferenceMacros = CBMacrosPref->isChecked();
  return entries;
}

void TFormParaGen::BOKClick() {
  const GeneralParametersResult result =
      AcceptGeneralParameters(Entries(), model_, settings_, host_, messages_);
  // ShowAgain keeps the dialog open with the user's entries; any other result becomes the code
  // that exec returns.
  if (result != GeneralParametersResult::ShowAgain) done(static_cast<int>(result));
}

}  // namespace zuriplan
