/*
 * Builds the session search dialog. It has four lookup combos over the data module's subject-name,
 * teacher, group and room lists, a session edit box and a type combo, laid out as a label/box grid
 * above right-aligned OK and Cancel buttons. The lists are opened first, before the combos are
 * built on them. Criteria converts each box's text from UTF-8 to Windows-1252 and passes it
 * through CriterionText. FindSessionDialogs::Ask builds the form, applies Translate when set, runs
 * it through ExecDialog, and returns the criteria only when the dialog is accepted.
 */
#include "solution/find_session_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/data_module.h"
#include "model/messages.h"
#include "platform/text/cp1252.h"
#include "platform/ui/button_row.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/named_component.h"
#include "platform/ui/text_limit.h"
#include "solution/session_text_widgets.h"

namespace zuriplan {
namespace {

// Converts the box's UTF-8 text to Windows-1252 before CriterionText sees it.
std::string Taken(const QString& text) { return CriterionText(Utf8ToCp1252(text.toStdString())); }

LookupCombo* Lookup(QWidget* parent, const char* name, dbf::Table& list, LookupSettings settings,
                    const std::string& caption, const DialogTexts& texts,
                    const ExecDialogFunction& exec) {
  // The settings are taken by value, so each combo gets its own caption while callers pass {} or
  // the group settings.
  settings.Caption = caption;
  auto* box = new LookupCombo(list, std::move(settings), texts, exec, parent);
  box->setObjectName(name);
  return box;
}

}  // namespace

TFormBuscarSesion::TFormBuscarSesion(TDataMod& dataMod, const Messages& texts,
                                     const DialogTexts& dialogTexts, ExecDialogFunction exec,
                                     QWidget* parent)
    : QDialog(parent) {
  setObjectName("FormBuscarSesion");
  setWindowTitle("Buscar sesion");
  OpenSessionLists(dataMod);
  LookupSettings groups;
  // Only the group combo gets column settings; the other three lookups use default LookupSettings.
  groups.Columns = {{"ABREV", 4}, {"NIVEL", 0}, {"CURSO", 0}, {"GRUPO", 0}};
  wwDBLookupComboDlgNomAsg = Lookup(
      this, "wwDBLookupComboDlgNomAsg", dataMod.TablaNomAsgList, {},
      texts.LoadMessage("SListaNomAsig", "Lista de nombres de asignaturas"), dialogTexts, exec);
  wwDBLookupComboDlgProfes =
      Lookup(this, "wwDBLookupComboDlgProfes", dataMod.TablaProfList, {},
             texts.LoadMessage("SListaProf", "Lista de profesores"), dialogTexts, exec);
  wwDBLookupComboDlgGrupos =
      Lookup(this, "wwDBLookupComboDlgGrupos", dataMod.TablaGrupList, groups,
             texts.LoadMessage("SListaGrup", "Lista de grupos"), dialogTexts, exec);
  wwDBLookupComboDlgAulas =
      Lookup(this, "wwDBLookupComboDlgAulas", dataMod.TablaAulaList, {},
             texts.LoadMessage("SListaAulas", "Lista de aulas"), dialogTexts, exec);
  EdSesion = NamedComponent<QLineEdit>(this, "EdSesion");
  // Compared with the session field of the assignment lines.
  DeclareTextLimit(*EdSesion, {.Capacity = 28, .Field = "SESI"});
  wwDBComboBoxTipo = NamedComponent<QComboBox>(this, "wwDBComboBoxTipo");
  // The empty first item is selected initially, so Criteria reads an empty type unless the user
  // picks one.
  wwDBComboBoxTipo->addItems({"", "G", "B"});
  BOK = NamedComponent<QPushButton>(this, "BOK", "OK");
  BCancelar = NamedComponent<QPushButton>(this, "BCancelar", "Cancelar");
  // As the default button, OK also accepts on Enter.
  BOK->setDefault(true);
  connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BCancelar, &QPushButton::clicked, this, &QDialog::reject);

  auto* grid = new QGridLayout;
  // Labels and boxes are paired by index; both arrays and the loop bound of 6 must stay in step.
  const std::pair<const char*, const char*> labels[] = {{"Label2", "Asig:"},   {"Label3", "Prof:"},
                                                        {"Label4", "Grupo:"},  {"Label5", "Aula:"},
                                                        {"Label6", "Sesión:"}, {"Label7", "Tipo:"}};
  QWidget* boxes[] = {wwDBLookupComboDlgNomAsg,
                      wwDBLookupComboDlgProfes,
                      wwDBLookupComboDlgGrupos,
                      wwDBLookupComboDlgAulas,
                      EdSesion,
                      wwDBComboBoxTipo};
  for (int r = 0; r < 6; ++r) {
    grid->addWidget(
        NamedComponent<QLabel>(this, labels[r].first, QString::fromUtf8(labels[r].second)), r, 0);
    grid->addWidget(boxes[r], r, 1);
  }
  QHBoxLayout* buttons = RightAlignedButtons({BOK, BCancelar});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(NamedComponent<QLabel>(
      this, "Label1", QString::fromUtf8("Buscar una sesión con las siguientes características:")));
  layout->addLayout(grid);
  layout->addLayout(buttons);
}

SearchCriteria TFormBuscarSesion::Criteria() const {
  // Fields follow SearchCriteria's member order: subject, teacher, group, room, session, type.
  return {Taken(wwDBLookupComboDlgNomAsg->Text()),
          Taken(wwDBLookupComboDlgProfes->Text()),
          Taken(wwDBLookupComboDlgGrupos->Text()),
          Taken(wwDBLookupComboDlgAulas->Text()),
          Taken(EdSesion->text()),
          Taken(wwDBComboBoxTipo->currentText())};
}

std::optional<SearchCriteria> FindSessionDialogs::Ask(QWidget* owner) const {
  // The form lives on the stack, so its criteria are read before Ask returns.
  TFormBuscarSesion form(DataMod, Texts, WidgetTexts, ExecDialog, owner);
  if (Translate) Translate(form);
  // Any result other than Accepted, closing included, yields no criteria.
  if (ExecDialog(form) != QDialog::Accepted) return std::nullopt;
  return form.Criteria();
}

}  // namespace zuriplan
