/*
 * Builds the header band of a teacher, group or room page from a per-kind table of component-name
 * suffixes, shown fields, search columns, button hints and search caption. AddEntityHeader creates
 * the band with a navigator and a row of bold blue field labels, then inserts it above everything
 * else in the page's layout. The navigator steps through the cursor table and searches through the
 * list table. Each label reads its field from the cursor, so the labels show whichever row the
 * navigator moves to.
 */
#include "solution/solution_frame_header.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <vector>

#include "platform/ui/data_navigator.h"
#include "platform/ui/field_widgets.h"

namespace zuriplan {
namespace {

// What a kind's header shows and says.
struct HeaderOf {
  // The band is named "PanelCabecera" plus this suffix, the navigator "wwDBNavigator" plus it, and
  // each label "DBText" plus it and its field.
  const char* Suffix;  // of the component names: "Prof", "Grup", "Aula"
  // The cursor fields shown as labels, left to right, after the navigator.
  std::vector<const char*> Fields;
  // The columns of the search dialog over the list table, each with its width.
  std::vector<LookupColumn> Columns;
  // The navigator's hints, in the order of the buttons it shows.
  std::vector<std::string> Hints;
  // The caption of the search dialog; ApplyLanguageLabels later replaces it with the caption
  // SearchDialogCaption gives for the kind.
  const char* SearchCaption;
};

// Room and any other kind not named fall to the default branch.
HeaderOf Header(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Teacher:
      return {"Prof",
              {"ABREV", "NOMBRE"},
              {{"ABREV", 4}, {"NOMBRE", 40}},
              {"Primer profesor", "Retroceder 10 profesores", "Profesor anterior",
               "Profesor siguiente", "Avanzar 10 profesores", "Último profesor", "Marcar profesor",
               "Ir a profesor marcado", "Buscar profesor"},
              "Buscar profesor"};
    case ResourceKind::Group:
      return {"Grup",
              {"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO"},
              {{"ABREV", 4}, {"TURNO", 1}, {"NIVEL", 5}, {"CURSO", 3}, {"GRUPO", 1}},
              {"Primer grupo", "Retroceder 10 grupos", "Grupo anterior", "Grupo siguiente",
               "Avanzar 10 grupos", "Último grupo", "Marcar grupo", "Ir a grupo marcado",
               "Buscar grupo"},
              "Buscar grupo"};
    default:
      return {
          "Aula",
          {"ABREV", "NOMBRE"},
          {{"ABREV", 4}, {"NOMBRE", 40}},
          {"Primera aula", "Retroceder 10 aulas", "Aula anterior", "Aula siguiente",
           "Avanzar 10 aulas", "Última aula", "Marcar aula", "Ir a aula marcada", "Buscar aula"},
          "Buscar aula"};
  }
}

// The navigator's buttons, in the order the Hints lists follow. The hint loop indexes this array
// by hint position, so a kind must never have more hints than there are buttons here (nine each).
constexpr NavigatorButton kButtons[] = {
    NavigatorButton::First,       NavigatorButton::PriorPage,    NavigatorButton::Prior,
    NavigatorButton::Next,        NavigatorButton::NextPage,     NavigatorButton::Last,
    NavigatorButton::SetBookmark, NavigatorButton::GotoBookmark, NavigatorButton::Search};

}  // namespace

DataNavigator* AddEntityHeader(QWidget& page, ResourceKind kind, dbf::Table& cursor,
                               dbf::Table& list, const EntityHeaderContext& context) {
  const HeaderOf header = Header(kind);
  auto* band = new QWidget(&page);
  band->setObjectName(QString("PanelCabecera") + header.Suffix);
  auto* row = new QHBoxLayout(band);
  row->setContentsMargins(2, 2, 2, 2);

  auto* navigator = new DataNavigator(context.UserHost, context.Texts, context.Exec, band);
  navigator->setObjectName(QString("wwDBNavigator") + header.Suffix);
  // The buttons are copied into a list in kButtons order, which fixes their order on the band.
  navigator->SetButtons({std::begin(kButtons), std::end(kButtons)});
  // Hint i belongs to kButtons[i]; for example, the teacher's fourth hint, "Profesor siguiente",
  // goes to NavigatorButton::Next.
  for (std::size_t i = 0; i < header.Hints.size(); ++i)
    navigator->SetHint(kButtons[i], header.Hints[i]);
  LookupSettings search;
  search.Columns = header.Columns;
  search.Caption = header.SearchCaption;
  navigator->SetSearch(list, search);
  navigator->SetTable(&cursor);
  row->addWidget(navigator);

  for (const char* field : header.Fields) {
    auto* label = new FieldLabel(cursor, field, band);
    // For example, the teacher's abbreviation label is named "DBTextProfABREV".
    label->setObjectName(QString("DBText") + header.Suffix + field);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setStyleSheet("color: blue");
    row->addWidget(label);
  }
  // The stretch keeps the navigator and the labels packed to the left when the page is wider than
  // they are.
  row->addStretch(1);
  // The page must already have a box layout; the cast is unchecked. Inserting at index 0 puts the
  // band above whatever the page already holds.
  static_cast<QBoxLayout*>(page.layout())->insertWidget(0, band);
  return navigator;
}

}  // namespace zuriplan
