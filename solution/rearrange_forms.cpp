/*
 * Builds and runs the permute and swap dialogs. TFormPermutar is four buttons, each created with
 * its own result code. TFormIntercambiar has two tabs. The first swaps two day-hour cells,
 * filtered by teacher, group and room patterns. The second swaps two sides, each a subject, a
 * group and a teacher. RearrangeDialogWindows creates each dialog fresh and translates it. For the
 * swap it sets the entity, activates the form, runs it, and then copies the widgets into a
 * SwapRequest.
 */
#include "solution/rearrange_forms.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "database/data_module.h"
#include "model/messages.h"
#include "model/timetable_model.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "platform/ui/button_row.h"
#include "platform/ui/form_buttons.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/named_component.h"
#include "solution/permutation.h"
#include "solution/swaps.h"

namespace zuriplan {
namespace {

// The result code that both Cancel buttons of the swap dialog are created with.
constexpr int kCancelled = 2;

// Every spin box starts at 0, the value the band tab's note says makes the change cover the whole
// band.
QSpinBox* Spin(QWidget* parent, const char* name, int maximum) {
  auto* spin = NamedComponent<QSpinBox>(parent, name);
  spin->setRange(0, maximum);
  return spin;
}

// The first 4 bytes of a box's text, trimmed, into a 5-byte field.
void Take(const LookupCombo* box, char (&field)[5]) {
  // The text is converted to Windows-1252 before cutting, so the 4 counts bytes of that encoding.
  // The cut comes before the trim, so " ABCDE" becomes " ABC" and then "ABC".
  const std::string bytes = Utf8ToCp1252(box->Text().toStdString());
  std::string_view first = std::string_view(bytes).substr(0, 4);
  while (!first.empty() && first.front() == ' ') first.remove_prefix(1);
  while (!first.empty() && first.back() == ' ') first.remove_suffix(1);
  SetFieldText(field, first);
}

}  // namespace

TFormPermutar::TFormPermutar(QWidget* parent) : QDialog(parent) {
  setObjectName("FormPermutar");
  setWindowTitle("Permutar");
  // Each button is created with its own code: kPermuteMark, kPermutePermute, kPermuteClear or
  // kPermuteClose. Marcar is made the default button.
  BMarcar = ClosingButton(this, "BMarcar", "&Marcar", kPermuteMark);
  BPermutar = ClosingButton(this, "BPermutar", "&Permutar", kPermutePermute);
  BLimpiar = ClosingButton(this, "BLimpiar", "&Limpiar", kPermuteClear);
  BCerrar = ClosingButton(this, "BCerrar", "&Cerrar", kPermuteClose);
  BMarcar->setDefault(true);
  auto* layout = new QHBoxLayout(this);
  for (QPushButton* button : {BMarcar, BPermutar, BLimpiar, BCerrar}) layout->addWidget(button);
}

TFormIntercambiar::TFormIntercambiar(TDataMod& dataMod, const TimetableModel& model,
                                     const Messages& texts, const DialogTexts& dialogTexts,
                                     ExecDialogFunction exec, QWidget* parent)
    : QDialog(parent), dataMod_(dataMod), model_(model), texts_(texts) {
  setObjectName("FormIntercambiar");
  setWindowTitle("Intercambiar");
  PageControl = NamedComponent<QTabWidget>(this, "PageControl");
  BuildBandPage(dialogTexts, exec);
  BuildTeacherPage(dialogTexts, exec);
  // Entering either tab retranslates the look-up captions; both enter handlers do only that.
  connect(PageControl, &QTabWidget::currentChanged, this, [this] {
    if (PageControl->currentWidget() == TabDiasHoras)
      TabDiasHorasEnter();
    else
      TabTextoLibreEnter();
  });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl);
}

void TFormIntercambiar::BuildBandPage(const DialogTexts& dialogTexts,
                                      const ExecDialogFunction& exec) {
  TabDiasHoras = NamedComponent<QWidget>(PageControl, "TabDiasHoras");
  PageControl->addTab(TabDiasHoras, QString::fromUtf8("Días y horas"));
  // The ranges here use the fixed maxima. FormActivate later narrows the two day boxes to the
  // week's days.
  EdDia1 = Spin(TabDiasHoras, "EdDia1", kMaxDays);
  EdHora1 = Spin(TabDiasHoras, "EdHora1", kMaxHours);
  EdDia2 = Spin(TabDiasHoras, "EdDia2", kMaxDays);
  EdHora2 = Spin(TabDiasHoras, "EdHora2", kMaxHours);
  LTexto = NamedComponent<QLabel>(
      TabDiasHoras, "LTexto",
      QString::fromUtf8("Poner 0 en días o en horas para que el cambio afecte a toda la banda"));
  LTexto->setWordWrap(true);
  wwDBLookupComboDlgProfes =
      new LookupCombo(dataMod_.TablaProfList, {}, dialogTexts, exec, TabDiasHoras);
  wwDBLookupComboDlgProfes->setObjectName("wwDBLookupComboDlgProfes");
  wwDBLookupComboDlgGrupos = new LookupCombo(dataMod_.TablaGrupList, GroupLookupSettings(),
                                             dialogTexts, exec, TabDiasHoras);
  wwDBLookupComboDlgGrupos->setObjectName("wwDBLookupComboDlgGrupos");
  wwDBLookupComboDlgAulas =
      new LookupCombo(dataMod_.TablaAulaList, {}, dialogTexts, exec, TabDiasHoras);
  wwDBLookupComboDlgAulas->setObjectName("wwDBLookupComboDlgAulas");
  // The buttons are created against the dialog, then reparented onto the tab page, whose layout
  // places them.
  BOKdh = ClosingButton(this, "BOKdh", "&OK", kSwapBands);
  BCancelardh = ClosingButton(this, "BCancelardh", "Cancelar", kCancelled);
  BOKdh->setParent(TabDiasHoras);
  BCancelardh->setParent(TabDiasHoras);

  auto* grid = new QGridLayout;
  // Each row puts a caption label in column 0, parented like the first widget, then one or two
  // widgets in columns 1 and 2.
  const auto row = [grid](int r, const char* name, const char* caption, QWidget* a, QWidget* b) {
    grid->addWidget(NamedComponent<QLabel>(a->parentWidget(), name, QString::fromUtf8(caption)), r,
                    0);
    grid->addWidget(a, r, 1);
    if (b != nullptr) grid->addWidget(b, r, 2);
  };
  row(0, "LBanda1", "Día y hora 1:", EdDia1, EdHora1);
  row(1, "LBanda2", "Día y hora 2:", EdDia2, EdHora2);
  row(2, "LProfes", "Profesores:", wwDBLookupComboDlgProfes, nullptr);
  row(3, "LGrupos", "Grupos:", wwDBLookupComboDlgGrupos, nullptr);
  row(4, "LAulas", "Aulas:", wwDBLookupComboDlgAulas, nullptr);
  QHBoxLayout* buttons = RightAlignedButtons({BOKdh, BCancelardh});
  auto* layout = new QVBoxLayout(TabDiasHoras);
  layout->addLayout(grid);
  layout->addWidget(LTexto);
  layout->addStretch(1);
  layout->addLayout(buttons);
}

void TFormIntercambiar::BuildTeacherPage(const DialogTexts& dialogTexts,
                                         const ExecDialogFunction& exec) {
  TabTextoLibre = NamedComponent<QWidget>(PageControl, "TabTextoLibre");
  PageControl->addTab(TabTextoLibre, "Profesores");
  // Builds one look-up on the teacher tab over the given list and names it.
  const auto combo = [&](dbf::Table& list, LookupSettings settings, const char* name) {
    auto* box = new LookupCombo(list, std::move(settings), dialogTexts, exec, TabTextoLibre);
    box->setObjectName(name);
    return box;
  };
  wwDBLookupComboDlgNomAsg1 = combo(dataMod_.TablaNomAsgList, {}, "wwDBLookupComboDlgNomAsg1");
  wwDBLookupComboDlgGrupos1 =
      combo(dataMod_.TablaGrupList, GroupLookupSettings(), "wwDBLookupComboDlgGrupos1");
  wwDBLookupComboDlgProfes1 = combo(dataMod_.TablaProfList, {}, "wwDBLookupComboDlgProfes1");
  wwDBLookupComboDlgNomAsg2 = combo(dataMod_.TablaNomAsgList, {}, "wwDBLookupComboDlgNomAsg2");
  wwDBLookupComboDlgGrupos2 =
      combo(dataMod_.TablaGrupList, GroupLookupSettings(), "wwDBLookupComboDlgGrupos2");
  wwDBLookupComboDlgProfes2 = combo(dataMod_.TablaProfList, {}, "wwDBLookupComboDlgProfes2");
  BOKProfes = ClosingButton(this, "BOKProfes", "&OK", kSwapTeachers);
  BCancelarProfes = ClosingButton(this, "BCancelarProfes", "Cancelar", kCancelled);
  BOKProfes->setParent(TabTextoLibre);
  BCancelarProfes->setParent(TabTextoLibre);

  auto* grid = new QGridLayout;
  // Row 0 holds the column headers. Rows 1 and 2 hold side 1 and side 2, each with a subject, a
  // group and a teacher box.
  const std::pair<const char*, const char*> headers[] = {
      {"LAsignatura", "Asignatura"}, {"LGrupo", "Grupo"}, {"LProfesor", "Profesor"}};
  for (int c = 0; c < 3; ++c)
    grid->addWidget(NamedComponent<QLabel>(TabTextoLibre, headers[c].first, headers[c].second), 0,
                    c + 1);
  grid->addWidget(NamedComponent<QLabel>(TabTextoLibre, "LLado1", "1:"), 1, 0);
  grid->addWidget(NamedComponent<QLabel>(TabTextoLibre, "LLado2", "2:"), 2, 0);
  LookupCombo* sides[2][3] = {
      {wwDBLookupComboDlgNomAsg1, wwDBLookupComboDlgGrupos1, wwDBLookupComboDlgProfes1},
      {wwDBLookupComboDlgNomAsg2, wwDBLookupComboDlgGrupos2, wwDBLookupComboDlgProfes2}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) grid->addWidget(sides[r][c], r + 1, c + 1);
  QHBoxLayout* buttons = RightAlignedButtons({BOKProfes, BCancelarProfes});
  auto* layout = new QVBoxLayout(TabTextoLibre);
  layout->addLayout(grid);
  layout->addStretch(1);
  layout->addLayout(buttons);
}

void TFormIntercambiar::SetEntity(ResourceKind table, int entity) {
  table_ = table;
  entity_ = entity;
}

void TFormIntercambiar::FormActivate() {
  // Opens each of these three lists only when it is not already active.
  for (dbf::Table* list :
       {&dataMod_.TablaNomAsgList, &dataMod_.TablaProfList, &dataMod_.TablaGrupList})
    if (!list->Active()) list->Open();
  // The day boxes are capped at the week's days; the hour boxes keep kMaxHours.
  EdDia1->setMaximum(model_.Parameters.DaysPerWeek);
  EdDia2->setMaximum(model_.Parameters.DaysPerWeek);
  // Every band filter starts as "*". The current entity's own kind then gets its abbreviation: a
  // teacher view puts the teacher's abbreviation in the teacher box and leaves "*" in the group
  // and room boxes.
  for (LookupCombo* box :
       {wwDBLookupComboDlgProfes, wwDBLookupComboDlgGrupos, wwDBLookupComboDlgAulas})
    box->SetText("*");
  const ResourceTable& table = model_.Resources(table_);
  if (IsReal(entity_, table.Count)) {
    // Any kind other than teacher or group selects the room box.
    LookupCombo* own = table_ == ResourceKind::Teacher ? wwDBLookupComboDlgProfes
                       : table_ == ResourceKind::Group ? wwDBLookupComboDlgGrupos
                                                       : wwDBLookupComboDlgAulas;
    own->SetText(QString::fromStdString(Cp1252ToUtf8(FieldText(table[entity_].Abbrev))));
  }
  TranslateLookupCaptions();
}

void TFormIntercambiar::TranslateLookupCaptions() {
  // The captions come from the message table, so they follow the current language. The band tab's
  // room box gets no caption here.
  const std::string subjects =
      texts_.LoadMessage("SListaNomAsig", "Lista de nombres de asignaturas");
  const std::string groups = texts_.LoadMessage("SListaGrup", "Lista de grupos");
  const std::string teachers = texts_.LoadMessage("SListaProf", "Lista de profesores");
  for (LookupCombo* box : {wwDBLookupComboDlgNomAsg1, wwDBLookupComboDlgNomAsg2})
    box->SetCaption(subjects);
  for (LookupCombo* box :
       {wwDBLookupComboDlgGrupos, wwDBLookupComboDlgGrupos1, wwDBLookupComboDlgGrupos2})
    box->SetCaption(groups);
  for (LookupCombo* box :
       {wwDBLookupComboDlgProfes, wwDBLookupComboDlgProfes1, wwDBLookupComboDlgProfes2})
    box->SetCaption(teachers);
}

void TFormIntercambiar::FillRequest(SwapRequest& request) const {
  // Spin values are one-based on screen and zero-based in the request. Day 3 becomes 2, and 0, the
  // note's whole-band value, reaches the request as -1.
  request.Day1 = EdDia1->value() - 1;
  request.Hour1 = EdHora1->value() - 1;
  request.Day2 = EdDia2->value() - 1;
  request.Hour2 = EdHora2->value() - 1;
  // Each box gives its first four bytes, trimmed, to its pattern or side field.
  Take(wwDBLookupComboDlgProfes, request.TeacherPattern);
  Take(wwDBLookupComboDlgGrupos, request.GroupPattern);
  Take(wwDBLookupComboDlgAulas, request.RoomPattern);
  Take(wwDBLookupComboDlgNomAsg1, request.Subject1);
  Take(wwDBLookupComboDlgGrupos1, request.Group1);
  Take(wwDBLookupComboDlgProfes1, request.Teacher1);
  Take(wwDBLookupComboDlgNomAsg2, request.Subject2);
  Take(wwDBLookupComboDlgGrupos2, request.Group2);
  Take(wwDBLookupComboDlgProfes2, request.Teacher2);
}

int RearrangeDialogWindows::AskPermutation() {
  TFormPermutar form(owner_);
  // The form is translated before it runs, so its texts show the current language.
  translate_(form);
  return exec_(form);
}

int RearrangeDialogWindows::AskSwap(ResourceKind table, int entity, SwapRequest& request) {
  TFormIntercambiar form(dataMod_, model_, texts_, dialogTexts_, exec_, owner_);
  translate_(form);
  // SetEntity must come before FormActivate, because FormActivate reads the table and the entity.
  form.SetEntity(table, entity);
  form.FormActivate();
  const int result = exec_(form);
  // The request is filled whatever the dialog returned; the returned code is left for the caller
  // to weigh.
  form.FillRequest(request);
  return result;
}

}  // namespace zuriplan
