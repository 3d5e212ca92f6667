/*
 * Builds the print selection dialog's widgets and layouts once, in the constructor. FormCreate
 * then adapts the title and the visible controls to the page being printed, and fills the
 * department box. OK first writes the option boxes into the shared CellLayout through BOKClick and
 * then accepts; Cancel only rejects. Entries reads the controls' current values into a
 * SelectionEntries, so callers read it after the dialog closes and while it still exists.
 */
#include "printing/selec_imprimir_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/button_row.h"
#include "printing/paper_choice.h"
#include "printing/timetable_choice_limits.h"

namespace zuriplan {
namespace {

// Each pair is a page name and the suffix FormCreate appends to the title when the page matches
// it; a page not listed keeps the bare "Selección".
constexpr const char* kPageSuffixes[][2] = {
    {"TabProfe", " de profesores"},          {"TabGrupo", " de grupos"},
    {"TabAula", " de horarios de aulas"},    {"TabProfes", " de horarios de profesores"},
    {"TabGrupos", " de horarios de grupos"}, {"TabAulas", " de horarios de aulas"},
};

// The pages that print every entity of a kind; FormCreate hides the per-timetable options for
// them.
bool IsAllEntityPage(const QString& page) {
  return page == "TabProfes" || page == "TabGrupos" || page == "TabAulas";
}

}  // namespace

// Holds layout by reference, so BOKClick writes into the caller's CellLayout rather than into a
// copy.
TFormSelecImprimir::TFormSelecImprimir(CellLayout& layout, QWidget* parent)
    : QDialog(parent), layout_(layout) {
  setObjectName("FormSelecImprimir");
  setWindowTitle("Selección");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                 Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint);
  BuildComponents();
}

void TFormSelecImprimir::BuildComponents() {
  // Deduces the widget class from the pointer's type and passes the dialog as the last constructor
  // argument, so Qt's parent ownership frees every widget with the dialog; make(EdDesde,
  // "EdDesde") amounts to new QLineEdit(this).
  auto make = [this](auto*& widget, const char* name, auto... args) {
    widget = new std::remove_reference_t<decltype(*widget)>(args..., this);
    widget->setObjectName(name);
  };
  make(CBHorActual, "CBHorActual", QString("Imprimir solo horario actual"));
  make(LDesde, "LDesde", QString("Desde horario nº"));
  make(EdDesde, "EdDesde");
  make(Lhasta, "Lhasta", QString("hasta horario nº"));
  make(EdHasta, "EdHasta");
  make(LabAbrev, "LabAbrev",
       QString("Solo los siguientes horarios (abreviaturas separadas por comas)"));
  make(EdAbrevHorarios, "EdAbrevHorarios");
  make(LDepart, "LDepart", QString("Departamento:"));
  make(EdDepart, "EdDepart");
  EdDepart->setEditable(true);
  // Runs only after all four boxes exist, because it takes them by reference, and after EdDepart
  // has been made editable.
  DeclareTimetableChoiceLimits(*EdDesde, *EdHasta, *EdAbrevHorarios, *EdDepart);
  make(CBBorrador, "CBBorrador", QString("Borrador"));
  make(CBColor, "CBColor", QString("Imprimir en color"));
  make(CBLineas, "CBLineas", QString("Dibujar líneas"));
  make(CBComentarios, "CBComentarios", QString("Añadir comentarios"));
  make(CBListaProf, "CBListaProf", QString("Añadir lista de asignaturas"));
  make(CBUnoSolo, "CBUnoSolo", QString("Un solo horario en cada hoja"));
  RGPapel = CreatePaperGroup("Tamaño de papel", this);
  RGOrienta = CreateOrientationGroup(this);
  make(BOK, "BOK", QString("OK"));
  make(BCancelar, "BCancelar", QString("Cancelar"));
  // Enter in any field triggers OK.
  BOK->setDefault(true);
  EdDesde->setMaximumWidth(60);
  EdHasta->setMaximumWidth(60);

  auto* range = new QHBoxLayout;
  range->addWidget(LDesde);
  range->addWidget(EdDesde);
  range->addSpacing(12);
  range->addWidget(Lhasta);
  range->addWidget(EdHasta);
  range->addStretch();
  auto* department = new QHBoxLayout;
  department->addWidget(LDepart);
  department->addWidget(EdDepart, 1);
  auto* options = new QGridLayout;
  options->addWidget(CBBorrador, 0, 0);
  options->addWidget(CBColor, 0, 1);
  options->addWidget(CBLineas, 1, 0);
  options->addWidget(CBComentarios, 1, 1);
  options->addWidget(CBListaProf, 2, 0);
  options->addWidget(CBUnoSolo, 2, 1);
  auto* page = new QHBoxLayout;
  page->addWidget(RGPapel);
  page->addWidget(RGOrienta);
  QHBoxLayout* buttons = RightAlignedButtons({BOK, BCancelar});
  auto* all = new QVBoxLayout(this);
  all->addWidget(CBHorActual);
  all->addLayout(range);
  all->addWidget(LabAbrev);
  all->addWidget(EdAbrevHorarios);
  all->addLayout(department);
  all->addLayout(options);
  all->addLayout(page);
  all->addLayout(buttons);
  // The options are stored before accept(), so they are already in the layout when exec() returns
  // Accepted; a cancelled dialog leaves the layout as it was.
  connect(BOK, &QPushButton::clicked, this, [this] {
    BOKClick();
    accept();
  });
  connect(BCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormSelecImprimir::FormCreate(const QString& page,
                                    const std::vector<std::string>& departments) {
  for (const auto& [name, suffix] : kPageSuffixes)
    if (page == name) setWindowTitle(windowTitle() + suffix);
  LabAbrev->setVisible(true);
  EdAbrevHorarios->setVisible(true);
  const bool allEntities = IsAllEntityPage(page);
  // On pages for every entity these four boxes are hidden; on the single-entity pages they are
  // shown.
  for (QWidget* box : {static_cast<QWidget*>(CBComentarios), static_cast<QWidget*>(CBListaProf),
                       static_cast<QWidget*>(CBHorActual), static_cast<QWidget*>(CBUnoSolo)})
    box->setVisible(!allEntities);
  // Only teacher pages offer a department. The box is emptied on every call and, when shown,
  // starts with an empty text rather than the first department.
  const bool teachers = page == "TabProfe" || page == "TabProfes";
  LDepart->setVisible(teachers);
  EdDepart->setVisible(teachers);
  EdDepart->clear();
  if (teachers) {
    for (const std::string& name : departments) EdDepart->addItem(QString::fromStdString(name));
    EdDepart->setEditText(QString());
  }
  // Passes the layout's current options to the inherited option boxes once visibility has been
  // settled.
  ShowPrintOptions(layout_);
}

void TFormSelecImprimir::BOKClick() {
  TakePrintOptions(layout_);
  // Draft overrides colour, so the stored layout never asks for both.
  if (layout_.Draft != 0) layout_.InColour = 0;
}

SelectionEntries TFormSelecImprimir::Entries() const {
  SelectionEntries entries;
  // A group with no choice reports a negative index; clamping turns -1 into 0, the first item.
  entries.OrientationItem = std::max(0, RGOrienta->ItemIndex());
  entries.PaperItem = std::max(0, RGPapel->ItemIndex());
  entries.CurrentOnly = CBHorActual->isChecked();
  entries.From = EdDesde->text().toStdString();
  entries.To = EdHasta->text().toStdString();
  entries.Abbreviations = EdAbrevHorarios->text().toStdString();
  // Because the box is editable, this returns the typed text even when it matches no listed
  // department.
  entries.Department = EdDepart->currentText().toStdString();
  return entries;
}

}  // namespace zuriplan
