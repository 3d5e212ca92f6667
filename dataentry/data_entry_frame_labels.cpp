// The frame's texts that translating its widgets does not reach: the column titles of its grids
// (the display fields of the tables behind them), the texts of the shared widgets' dialogs, and
// the tabs, list and columns that the general parameters show or hide.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <array>
#include <utility>

#include "dataentry/data_entry_frame.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/dialog_texts.h"

namespace zuriplan {

namespace {

// The field's entry of the table's grid layout; a table shown with its default layout gets it
// written out first, so that one title can change.
dbf::FieldDisplay* DisplayOf(dbf::Table& table, std::string_view field) {
  // Returns null when the table is closed or has no such field. Writing the default layout out
  // makes it the table's own layout, so the entry found can be changed in place.
  dbf::FieldDisplay* display = table.FindDisplayField(field);
  if (display == nullptr && table.Active() && table.FieldIndex(field) >= 0) {
    table.SetDisplayFields(table.DisplayFields());
    display = table.FindDisplayField(field);
  }
  return display;
}

// Tables that lack the field are skipped. Each table gets the same title.
void SetTitle(std::initializer_list<dbf::Table*> tables, std::string_view field,
              const std::string& title) {
  for (dbf::Table* table : tables)
    if (dbf::FieldDisplay* display = DisplayOf(*table, field)) display->Title = title;
}

// Sets the column's visibility in each listed table that has the field; the others are passed
// over.
void SetVisible(std::initializer_list<dbf::Table*> tables, std::string_view field, bool visible) {
  for (dbf::Table* table : tables)
    if (dbf::FieldDisplay* display = DisplayOf(*table, field)) display->Visible = visible;
}

}  // namespace

// BulkWriting keeps DataSourcesUpdateData idle while the layouts are rewritten. The earlier value
// is restored rather than cleared, so a caller that was already bulk writing stays so.
void TMarcoDatos::ApplyLanguageLabels() {
  const bool bulkWriting = dataMod_.BulkWriting;
  dataMod_.BulkWriting = true;
  ApplyColumnTitles();
  ApplyDialogTexts();
  SetNavigatorSearches();  // their search dialogs' captions
  ApplyOptionVisibility();
  // The grids read their columns again only once every title and visibility has been set.
  for (DataGrid* grid : grids_)
    if (grid != nullptr) grid->ReadColumns();
  dataMod_.BulkWriting = bulkWriting;
  // A tab the parameters now hide is left as the user leaves a tab.
  if (!PageControl->isTabVisible(static_cast<int>(page_))) ChangePage(DataEntryPage::TabNomAsg);
}

// Sets each translated title on every table that shows that field, so that a column keeps one
// title across the grid, its list and the structure views.
void TMarcoDatos::ApplyColumnTitles() {
  dbf::Table* subjects = &dataMod_.TablaNomAsg;
  const std::string number = messages_.LoadMessage("SNum", "Nº");
  // The indexes follow the order of the filter boxes: ASIG, PROF, GRUP, AULA, NCON. This is why
  // the professor title goes to index 1 and the group title to index 2.
  std::array<std::string, 5> boxTitles;  // the filter boxes say which column they filter
  SetTitle({subjects}, "N", number);
  SetTitle({subjects, &dataMod_.TablaNomAsgList, &dataMod_.TablaGrupList, &dataMod_.TablaProfList,
            &dataMod_.TablaAulaList},
           "ABREV", messages_.LoadMessage("SAbrev", "Abrev"));
  SetTitle({subjects}, "ABREV8", messages_.LoadMessage("SAbrevLarga", "Abrev.larga"));
  SetTitle({subjects, &dataMod_.TablaNomAsgList, &dataMod_.TablaProfList, &dataMod_.TablaAulaList},
           "NOMBRE", messages_.LoadMessage("SNombre", "Nombre"));
  SetTitle({subjects}, "POND", messages_.LoadMessage("SPond", "Pond."));

  dbf::Table* lines = &dataMod_.TablaAsig;
  dbf::Table* structure = &dataMod_.TablaAsigEstruct;
  dbf::Table* teacherLines = &dataMod_.TablaAsigProf;
  // The lines grid hides its ID column, while the structure grid shows its N numbering.
  SetVisible({lines}, "ID", false);
  SetVisible({structure}, "N", true);
  SetTitle({lines, structure, teacherLines}, "N", number);
  boxTitles[0] = messages_.LoadMessage("SAsig", "Asig.");
  SetTitle({lines, structure, teacherLines}, "ASIG", boxTitles[0]);
  boxTitles[2] = messages_.LoadMessage("SGrupo", "Grupo");
  SetTitle({lines, structure}, "GRUP", boxTitles[2]);
  boxTitles[1] = messages_.LoadMessage("SProf", "Prof.");
  SetTitle({lines, structure}, "PROF", boxTitles[1]);
  boxTitles[3] = messages_.LoadMessage("SAula", "Aula");
  SetTitle({lines, structure}, "AULA", boxTitles[3]);
  SetTitle({lines, structure}, "NALUM", messages_.LoadMessage("SNalum", "Nº~Alum"));
  SetTitle({lines, structure}, "NHORAS", messages_.LoadMessage("SNHor", "Nº~Hor"));
  const std::string sessions = messages_.LoadMessage("SSesiones", "Sesiones");
  SetTitle({lines, structure}, "SESI", sessions);
  SetTitle({lines, structure}, "TIPO", messages_.LoadMessage("STipo", "Tipo"));
  const std::string connection = messages_.LoadMessage("SConex", "Conex");
  boxTitles[4] = connection;
  SetTitle({lines, structure}, "NCON", connection);
  SetTitle({lines, structure}, "SESICON",
           sessions + "~" + messages_.LoadMessage("SConexion", "Conexión"));
  const std::string flexible = messages_.LoadMessage("SFlex", "Flex");
  SetTitle({lines, structure}, "NCONFLEX", connection + "~" + flexible);
  // These two columns are shown here on every call. ApplyOptionVisibility, which runs after this,
  // hides them again when flexible connections are off, so the order of the two calls matters.
  SetVisible({lines, structure}, "NCONFLEX", true);
  const std::string level = messages_.LoadMessage("SNivel", "Nivel");
  SetTitle({teacherLines}, "NIVEL", level);
  SetTitle({lines, structure}, "NIVELCON",
           level + "~" + messages_.LoadMessage("SCon", "C") + flexible);
  SetVisible({lines, structure}, "NIVELCON", true);
  SetTitle({lines, structure}, "EDIFICIO", messages_.LoadMessage("SEdif", "Edif"));
  SetTitle({teacherLines}, "CURSO", messages_.LoadMessage("SCurso", "Curso"));
  // All five boxes must already exist; each gets the title of the column it filters as its
  // placeholder.
  for (std::size_t box = 0; box < filterBoxes_.size(); ++box)
    filterBoxes_[box]->lineEdit()->setPlaceholderText(QString::fromStdString(boxTitles[box]));
}

// The one set of texts the shared widgets read as their dialogs open, each from its message.
void TMarcoDatos::ApplyDialogTexts() {
  // Pairs a DialogTexts member with its message key and with the built-in text used when the
  // message is not found.
  struct TextMessage {
    std::string DialogTexts::*Text;
    const char* Key;
    const char* Builtin;
  };
  static const TextMessage kTextMessages[] = {
      {&DialogTexts::SearchByLabel, "SwwBuscarPor", "Buscar &por"},
      {&DialogTexts::SearchCharLabel, "SwwBuscarCar", "&Buscar caracteres"},
      {&DialogTexts::AllFieldsLabel, "SwwTodos", "&Todos"},
      {&DialogTexts::SearchedFieldsLabel, "SwwBuscados", "&Buscados"},
      {&DialogTexts::FieldOrderLabel, "SwwOrdenCampos", "Orden de los campos"},
      {&DialogTexts::AlphabeticLabel, "SwwAlfebetico", "&Alfabético"},
      {&DialogTexts::LogicalLabel, "SwwLogico", "&Lógico"},
      {&DialogTexts::FieldValueLabel, "SwwValorCampo", "&Valor del campo"},
      {&DialogTexts::SummarySearchLabel, "SwwTipoBusqueda", "Tipo de Búsqueda"},
      {&DialogTexts::MatchExactLabel, "SwwCoincExacta", "coincidencia &Exacta"},
      {&DialogTexts::MatchStartLabel, "SwwParcialComienzo", "&Parcial al comienzo"},
      {&DialogTexts::MatchAnyLabel, "SwwParcial", "Parcial &cualquier lugar"},
      {&DialogTexts::CaseSensitiveLabel, "SwwSensiMayusc", "Sensible mayúsculas"},
      {&DialogTexts::ByValueLabel, "SwwPorValor", "por &Valor"},
      {&DialogTexts::ByRangeLabel, "SwwPorRango", "por &Rango"},
      {&DialogTexts::StartingRangeLabel, "SwwComienzoInterv", "&Comienzo del intervalo"},
      {&DialogTexts::EndingRangeLabel, "SwwFinalInterv", "&Final del intervalo"},
      {&DialogTexts::BtnViewSummary, "SwwVerResumen", "Ver resumen"},
      {&DialogTexts::BtnNewSearch, "SwwOtraBusqueda", "Otra búsqueda"},
      {&DialogTexts::BtnClearFilterValue, "SwwLimpiar", "Limpiar"},
      {&DialogTexts::BtnClearMax, "SwwVaciar", "Vaciar"},
      {&DialogTexts::ConfirmDeleteMessage, "SwwBorrarRegistro", "¿Borrar registro actual?"},
      {&DialogTexts::FilterDlgNoCriteria, "SwwNoCriterio",
       "No ha seleccionado ningún criterio de búsqueda"},
      {&DialogTexts::LocateNoMatches, "SwwNoCoinciden", "No se han encontrado coincidencias"},
      {&DialogTexts::LocateNoMoreMatches, "SwwNoMasCoinciden",
       "No se han encontrado más coincidencias"}};
  // The labels that show another's text.
  using Text = std::string DialogTexts::*;
  // Each pair gives a label and the label whose text it shows. The copies are made after every
  // message has loaded, so they get the translated text.
  static const std::pair<Text, Text> kSameTexts[] = {
      {&DialogTexts::FieldsLabel, &DialogTexts::SearchCharLabel},
      {&DialogTexts::SearchTypeLabel, &DialogTexts::SummarySearchLabel},
      {&DialogTexts::BtnViewSummaryHint, &DialogTexts::BtnViewSummary},
      {&DialogTexts::BtnNewSearchHint, &DialogTexts::BtnNewSearch},
      {&DialogTexts::BtnClearFilterValueHint, &DialogTexts::BtnClearFilterValue},
      {&DialogTexts::BtnClearMin, &DialogTexts::BtnClearMax}};
  DialogTexts& texts = widgetTexts_;
  for (const TextMessage& message : kTextMessages)
    texts.*message.Text = messages_.LoadMessage(message.Key, message.Builtin);
  // Example: BtnClearMin receives whatever BtnClearMax now holds, which is "Vaciar" or its
  // translation.
  for (const auto& [label, shown] : kSameTexts) texts.*label = texts.*shown;
}

// The general parameters decide whether the cross-table tab, the teacher-lines tab with its
// workload list, and the flexible-connection columns are shown.
void TMarcoDatos::ApplyOptionVisibility() {
  const GeneralParameters& parameters = model_.Parameters;
  const bool teacherAssignments = parameters.UndeterminedTeachers != 0;
  {
    // Showing or hiding a tab is no page change of the user's.
    changingPage_ = true;
    PageControl->setTabVisible(static_cast<int>(DataEntryPage::TabPGA),
                               parameters.CrossTableView != 0);
    PageControl->setTabVisible(static_cast<int>(DataEntryPage::TabAsigProf), teacherAssignments);
    // The flag is cleared once both tabs are set, so later tab changes count as the user's own
    // again.
    changingPage_ = false;
  }
  // The workload list is shown only when the teacher-lines tab is shown.
  if (LBAsigProf != nullptr) LBAsigProf->setVisible(teacherAssignments);
  // This only hides the columns. Showing them is left to ApplyColumnTitles, which runs before it.
  if (parameters.FlexibleConnections == 0)
    for (const char* field : {"NCONFLEX", "NIVELCON"})
      SetVisible({&dataMod_.TablaAsig, &dataMod_.TablaAsigEstruct}, field, false);
}

}  // namespace zuriplan
