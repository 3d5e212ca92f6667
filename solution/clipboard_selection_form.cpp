/*
 * Builds the selection dialog of the clipboard copy and reads its choices back. The constructor
 * creates named widgets, shows the department box only on teacher views and the marker and
 * identifier boxes only on single-entity views, and stacks them top to bottom. Selection turns the
 * widgets into a ClipboardSelection, treating hidden controls as unset.
 * ClipboardSelectionDialogs::Ask builds a fresh form, runs the injected translation, restores the
 * page suffix on the caption and runs the injected exec. Only an OK result yields a selection.
 */
#include "solution/clipboard_selection_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <charconv>

#include "platform/text/cp1252.h"
#include "platform/ui/button_row.h"
#include "platform/ui/form_buttons.h"
#include "platform/ui/named_component.h"
#include "printing/timetable_choice_limits.h"

namespace zuriplan {
namespace {

// These are the results the closing buttons end the dialog with; Ask accepts only kResultOk.
constexpr int kResultOk = 1;
constexpr int kResultCancel = 2;

// Room and AllRooms share one suffix; a value outside the switch gives an empty suffix.
const char* CaptionSuffix(SolutionView view) {
  switch (view) {
    case SolutionView::Teacher:
      return " de profesores";
    case SolutionView::Group:
      return " de grupos";
    case SolutionView::Room:
      return " de horarios de aulas";
    case SolutionView::AllTeachers:
      return " de horarios de profesores";
    case SolutionView::AllGroups:
      return " de horarios de grupos";
    case SolutionView::AllRooms:
      return " de horarios de aulas";
  }
  return "";
}

// A number typed in a box; 0 when it is none.
int TypedNumber(const QLineEdit& edit) {
  // from_chars must consume the whole trimmed text. "12a", an empty box or an out-of-range number
  // gives 0, while "-3" gives -3.
  const std::string text = edit.text().trimmed().toStdString();
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// The QString passes through UTF-8 into Windows-1252 bytes, the encoding the copy writes.
std::string Cp1252(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

}  // namespace

TFormSelecClip::TFormSelecClip(SolutionView view, const std::vector<std::string>& departments,
                               QWidget* parent)
    : QDialog(parent), view_(view) {
  setObjectName("FormSelecClip");
  // The caption is the base text plus the view's suffix; KeepPageSuffix puts the suffix back after
  // translation.
  setWindowTitle(BaseCaption() + CaptionSuffix(view));
  CBHorActual = NamedComponent<QCheckBox>(this, "CBHorActual", "Solo horario actual");
  LDesde = NamedComponent<QLabel>(this, "LDesde", "Desde horario n\u00ba");
  EdDesde = NamedComponent<QLineEdit>(this, "EdDesde");
  Lhasta = NamedComponent<QLabel>(this, "Lhasta", "hasta horario n\u00ba");
  EdHasta = NamedComponent<QLineEdit>(this, "EdHasta");
  LAbrev = NamedComponent<QLabel>(
      this, "LAbrev", "Solo los siguientes horarios (abreviaturas separadas por comas)");
  EdAbrevHorarios = NamedComponent<QLineEdit>(this, "EdAbrevHorarios");
  LDepart = NamedComponent<QLabel>(this, "LDepart", "Departamento:");
  EdDepart = NamedComponent<QComboBox>(this, "EdDepart");
  EdDepart->setEditable(true);
  DeclareTimetableChoiceLimits(*EdDesde, *EdHasta, *EdAbrevHorarios, *EdDepart);
  // The blank first choice lets the department stay empty, which the copy reads as every teacher.
  EdDepart->addItem(QString());
  for (const std::string& department : departments)
    EdDepart->addItem(QString::fromStdString(department));
  CBMarcas = NamedComponent<QCheckBox>(
      this, "CBMarcas", "A\u00f1adir marcas de principio y fin de horario (para macro Ordimac)");
  // Markers start checked, matching ClipboardSelection's default.
  CBMarcas->setChecked(true);
  CBIdent = NamedComponent<QCheckBox>(this, "CBIdent", "Incluir identificador de cada horario");
  CBDias = NamedComponent<QCheckBox>(this, "CBDias", "Poner encabezamiento de d\u00edas");
  CBHoras = NamedComponent<QCheckBox>(this, "CBHoras", "Poner encabezamiento de horas");
  LTexto = NamedComponent<QLabel>(
      this, "LTexto",
      "Se copiar\u00e1n los horarios en el portapapeles de Windows. Para convertir en tabla, "
      "pegar en un documento.        Las celdas se separan mediante tabuladores.");
  LTexto->setWordWrap(true);
  BOK = ClosingButton(this, "BOK", "OK", kResultOk);
  BOK->setDefault(true);
  BCancelar = ClosingButton(this, "BCancelar", "Cancelar", kResultCancel);
  // clicked fires on user clicks only, so a programmatic setChecked does not clear the other
  // boxes.
  connect(CBMarcas, &QCheckBox::clicked, this, [this] { CBMarcasClick(); });

  const bool teachers = view == SolutionView::Teacher || view == SolutionView::AllTeachers;
  LDepart->setVisible(teachers);
  EdDepart->setVisible(teachers);
  // The all-entity copy has neither markers nor identifiers.
  const bool single = !ShowsAll(view);
  CBMarcas->setVisible(single);
  CBIdent->setVisible(single);

  auto* range = new QHBoxLayout;
  for (QWidget* widget : std::initializer_list<QWidget*>{LDesde, EdDesde, Lhasta, EdHasta})
    range->addWidget(widget);
  range->addStretch(1);
  auto* department = new QHBoxLayout;
  department->addWidget(LDepart);
  department->addWidget(EdDepart, 1);
  QHBoxLayout* buttons = RightAlignedButtons({BOK, BCancelar});
  // The dialog owns the vertical layout; the row layouts are added to it.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(CBHorActual);
  layout->addLayout(range);
  layout->addWidget(LAbrev);
  layout->addWidget(EdAbrevHorarios);
  layout->addLayout(department);
  for (QWidget* widget :
       std::initializer_list<QWidget*>{CBMarcas, CBIdent, CBDias, CBHoras, LTexto})
    layout->addWidget(widget);
  layout->addLayout(buttons);
}

void TFormSelecClip::CBMarcasClick() {
  // Unchecking the markers changes nothing; checking them clears the identifier and both headings.
  if (!CBMarcas->isChecked()) return;
  for (QCheckBox* box : {CBIdent, CBDias, CBHoras}) box->setChecked(false);
}

ClipboardSelection TFormSelecClip::Selection() const {
  ClipboardSelection selection;
  selection.OnlyCurrent = CBHorActual->isChecked();
  selection.From = TypedNumber(*EdDesde);
  selection.To = TypedNumber(*EdHasta);
  selection.Abbrevs = Cp1252(EdAbrevHorarios->text());
  // When the box is hidden, Department stays empty, so no department filter applies.
  if (!EdDepart->isHidden()) selection.Department = Cp1252(EdDepart->currentText());
  selection.Markers = CBMarcas->isChecked() && !CBMarcas->isHidden();
  selection.Identifier = CBIdent->isChecked() && !CBIdent->isHidden();
  // The heading boxes are never hidden, so they are read as they stand.
  selection.DayHeadings = CBDias->isChecked();
  selection.HourHeadings = CBHoras->isChecked();
  return selection;
}

QString TFormSelecClip::BaseCaption() { return QString("Selecci\u00f3n"); }

void TFormSelecClip::KeepPageSuffix() {
  const QString suffix = CaptionSuffix(view_);
  // The suffix is added only when the title lacks it, so an untranslated caption or a repeated
  // call does not double it.
  if (!windowTitle().endsWith(suffix)) setWindowTitle(windowTitle() + suffix);
}

std::optional<ClipboardSelection> ClipboardSelectionDialogs::Ask(
    SolutionView view, const std::vector<std::string>& departments) {
  // The form lives on the stack and is gone once Ask returns; only the copied selection survives.
  TFormSelecClip form(view, departments, owner_);
  translate_(form);
  form.KeepPageSuffix();
  // Sizing comes after translation and the suffix, so the translated texts fit.
  form.adjustSize();
  if (exec_(form) != kResultOk) return std::nullopt;
  return form.Selection();
}

}  // namespace zuriplan
