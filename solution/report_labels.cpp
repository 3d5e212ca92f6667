/*
 * Builds each column title once from the language file and writes it into every report table that
 * has that display field. It also hides the columns that the week's parameters rule out. Titles
 * are loaded into a vector in kTitles order, and LabelTable reads them back by that same position.
 * The display updates of all ten tables run between one pass of DisableControls and one pass of
 * EnableControls, so no table redraws in the middle. SearchDialogCaption separately picks a
 * navigator caption for a resource kind.
 */
#include "solution/report_labels.h"

#include <array>
#include <vector>

#include "solution/report_tables.h"

namespace zuriplan {
namespace {

// A title: one or two words, a literal between them ("~" breaks the title into two lines).
struct Title {
  // Display field name looked up in every table; a table without this field is skipped.
  const char* Field;
  MessageKey First;
  // When Joint is null only First is used, but Tail is still appended.
  const char* Joint = nullptr;
  MessageKey Second{};
  const char* Tail = "";
};

constexpr MessageKey kReasig{"SReasig", "Reasig"};

// Order matters: LabelTable gives the field of entry i the title at titles[i].
const std::array<Title, 21> kTitles = {{
    {"NUM", {"SNum", "Nº"}},
    {"ASIG", {"SAsig", "Asig."}},
    {"PROF", {"SProf", "Prof."}},
    {"NOMPROF", {"SNombre", "Nombre"}},
    {"PROFR", {"SProf", "Prof."}, "~", kReasig},
    {"GRUP", {"SGrup", "Grup."}},
    {"GRUPR", {"SGrup", "Grup."}, "~", kReasig},
    {"AULA", {"SAula", "Aula"}},
    {"AULAR", {"SAula", "Aula"}, "~", kReasig},
    {"SESION", {"SSesiones", "Sesiones"}},
    {"TIPO", {"STipo", "Tipo"}},
    {"CON", {"SConexion", "Conexión"}},
    {"CONFLEX", {"SConex", "Conex"}, "~", {"SFlexible", "Flexible"}},
    {"NIVELCON", {"SNivel", "Nivel"}, "~", {"SConexion", "Conexion"}},
    {"DIAHORA", {"SDia", "Dia"}, " (", {"SHora", "Hora"}, ")"},
    {"PUESTAS", {"SPuestas", "Puestas"}},
    {"SINPONER", {"SSinPoner", "Sin poner"}},
    {"HUECOS", {"SHuecos", "Huecos"}},
    {"PERMANEN", {"SPermanencia", "Permanencia"}},
    {"HDISPEXT", {"SHDispExt", "H.Disp.Exteriores"}},
    {"MAXMIN", {"SMinSesProf", "Cumple Max/Min.Ses.Prof"}},
}};

// All ten lists, each labelled with the same titles.
constexpr ReportList kLists[] = {
    ReportList::SinColocar, ReportList::Colocadas, ReportList::Fijas,  ReportList::Marcadas,
    ReportList::Libres,     ReportList::NoProhib,  ReportList::NoPref, ReportList::NoAlter,
    ReportList::InfoProf,   ReportList::ProfDisp};

// First letter of a free-hours column name; day 2, hour 3 is column "X3".
constexpr const char* kDayLetters[kMaxDays] = {"L", "M", "X", "J", "V", "S", "D"};

// Concatenates First, then Joint plus Second when Joint is set, then Tail. For DIAHORA that gives
// the day word, " (", the hour word and ")".
std::string TitleText(const Messages& texts, const Title& title) {
  std::string text = texts.LoadMessage(title.First);
  if (title.Joint != nullptr) text += title.Joint + texts.LoadMessage(title.Second);
  return text + title.Tail;
}

// The teacher-figures and free-hours lists are the only lists that hold no sessions.
bool IsSessionList(ReportList list) {
  return list != ReportList::InfoProf && list != ReportList::ProfDisp;
}

void SetVisible(dbf::Table& table, const std::string& field, bool visible) {
  if (dbf::FieldDisplay* display = table.FindDisplayField(field)) display->Visible = visible;
}

void LabelTable(dbf::Table& table, ReportList list, const std::vector<std::string>& titles,
                const GeneralParameters& week) {
  for (std::size_t i = 0; i < kTitles.size(); ++i)
    if (dbf::FieldDisplay* display = table.FindDisplayField(kTitles[i].Field))
      display->Title = titles[i];
  if (IsSessionList(list)) {
    // Zero hides both flexible-connection columns, and any other value shows them, so turning the
    // option off and on again restores them.
    const bool flexible = week.FlexibleConnections != 0;
    SetVisible(table, "CONFLEX", flexible);
    SetVisible(table, "NIVELCON", flexible);
  } else if (list == ReportList::ProfDisp) {
    // Visits every possible day/hour column, L1 through D with the highest hour, and shows only
    // those inside the week. With 5 days and 6 hours, "V6" is shown, while "V7" and "S1" are
    // hidden.
    for (int day = 0; day < kMaxDays; ++day)
      for (int hour = 1; hour <= kMaxHours; ++hour)
        SetVisible(table, kDayLetters[day] + std::to_string(hour),
                   day < week.DaysPerWeek && hour <= week.HoursPerDay);
  }
}

}  // namespace

void ApplyReportLabels(TDataMod& dataMod, const Messages& texts, const GeneralParameters& week) {
  std::vector<std::string> titles;
  for (const Title& title : kTitles) titles.push_back(TitleText(texts, title));
  // Controls of every table go off before any is touched and back on only after all are labelled.
  for (ReportList list : kLists) ReportTable(dataMod, list).DisableControls();
  for (ReportList list : kLists) LabelTable(ReportTable(dataMod, list), list, titles, week);
  for (ReportList list : kLists) ReportTable(dataMod, list).EnableControls();
}

std::string SearchDialogCaption(const Messages& texts, ResourceKind kind) {
  static constexpr MessageKey kCaptions[] = {{"SListaGrup", "Lista de grupos"},
                                             {"SListaProf", "Lista de profesores"},
                                             {"SListaAulas", "Lista de aulas"}};
  switch (kind) {
    case ResourceKind::Group:
      return texts.LoadMessage(kCaptions[0]);
    case ResourceKind::Teacher:
      return texts.LoadMessage(kCaptions[1]);
    // Any kind other than Group or Teacher gets the room-list caption.
    default:
      return texts.LoadMessage(kCaptions[2]);
  }
}

}  // namespace zuriplan
