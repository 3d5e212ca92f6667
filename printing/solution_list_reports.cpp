/*
 * Builds two list reports on the list frame. TFormListasd looks up reportListName among the eight
 * session lists, titles the frame from that list's message, points the report at the list's table
 * in the data module and lays out fourteen fixed columns, each a title plus a data text bound to
 * one field. TFormListasE chooses the teacher availability table or the teacher report table by
 * page name and adds one column per display field, dropping availability columns that fall outside
 * the week. A name neither constructor knows sets Tag to 0 and returns before anything is laid
 * out.
 */
#include "printing/solution_list_reports.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "platform/text/ascii_case.h"

namespace zuriplan {
namespace {

// One session list: the name compared with the frame's list name, the message key with its
// built-in title, and the data module member that holds its table.
struct SessionList {
  std::string_view Name;
  std::string_view TitleKey;
  std::string_view Title;
  dbf::Table TDataMod::*Table;
};

// Searched by Name in this order and the first match is used, so names must stay distinct.
constexpr std::array<SessionList, 8> kSessionLists = {{
    {"sincolocar", "SSesSinColoc", "Sesiones sin colocar", &TDataMod::TablaSinColocar},
    {"colocadas", "SSesColocadas", "Sesiones colocadas", &TDataMod::TablaColocadas},
    {"libres", "SSesReasig", "Sesiones reasignadas", &TDataMod::TablaReasig},
    {"marcadas", "SSesMarcadas", "Sesiones marcadas", &TDataMod::TablaMarcadas},
    {"fijas", "SSesFijadas", "Sesiones fijadas", &TDataMod::TablaFijas},
    {"nopref", "SSesNoPref", "Sesiones que no cumplen preferencias", &TDataMod::TablaNoPref},
    {"noprohib", "SSesNoProhib", "Sesiones que no cumplen prohibiciones", &TDataMod::TablaNoProhib},
    {"noalter", "SSesNoAlter", "Sesiones que no cumplen alternancia", &TDataMod::TablaNoAlter},
}};

// Day letters in week order; a letter's position is its day, 0 for the first.
constexpr std::string_view kDayLetters = "LMXJVSD";

// A day-and-hour column of the availability outside the week: its hour above the hours per day,
// or its day beyond the week's days (Monday's always inside).
bool OutsideTheWeek(std::string_view name, const GeneralParameters& parameters) {
  // A name needs a day letter and at least one digit; anything shorter, empty included, counts as
  // inside and keeps its column.
  if (name.size() < 2) return false;
  const std::size_t day = kDayLetters.find(AsciiUpper(name[0]));
  int hour = 0;
  // The digits after the letter must parse whole; no digits or a trailing non-digit leaves the
  // name inside. Example: "X3" gives day 2 and hour 3, outside when DaysPerWeek is 2.
  const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), hour);
  if (day == std::string_view::npos || error != std::errc() || end != name.data() + name.size())
    return false;
  // The first day is never dropped for the day limit, whatever DaysPerWeek holds; only its hour
  // can drop it.
  return hour > parameters.HoursPerDay ||
         (day > 0 && static_cast<int>(day) >= parameters.DaysPerWeek);
}

}  // namespace

TFormListasd::TFormListasd(const ListReportContext& context, const PageSetup& page, int tag,
                           TDataMod& dataMod, const std::string& reportListName)
    : Frame(context, page, ListFrameKind::Standard), QR(Frame.QR), Tag(tag) {
  const auto list = std::find_if(kSessionLists.begin(), kSessionLists.end(),
                                 [&](const SessionList& l) { return l.Name == reportListName; });
  // An unknown list name leaves the report with no data set and no columns.
  if (list == kSessionLists.end()) {
    Tag = 0;
    return;
  }
  const Messages& texts = context.Texts;
  Frame.SetTitle(texts.LoadMessage(list->TitleKey, list->Title));
  // The member pointer selects the data module's table, and the report is pointed at that table
  // itself.
  dbf::Table& table = dataMod.*(list->Table);
  QR.DataSet = &table;
  QR.WalkQuietly = true;
  // The "~" plus the reassigned word is appended to the teacher, group and room titles to mark
  // their reassigned columns.
  const std::string reassigned = "~" + texts.LoadMessage("SReasig", "Reasig");
  const std::string prof = texts.LoadMessage("SProf", "Prof.");
  const std::string grup = texts.LoadMessage("SGrup", "Grup.");
  const std::string aula = texts.LoadMessage("SAula", "Aula");
  // Per column: where the title starts, its text, the field shown, and the data text's left and
  // width. Each title starts one point left of its data, except the last, which starts one point
  // right of it.
  const struct {
    double TitleLeft;
    std::string Title;
    const char* Field;
    double Left, Width;
  } columns[] = {
      {0, texts.LoadMessage("SNum", "Nº"), "NUM", 0, 41},
      {44, texts.LoadMessage("SAsig", "Asig."), "ASIG", 45, 41},
      {92, prof, "PROF", 93, 41},
      {140, prof + reassigned, "PROFR", 141, 41},
      {188, grup, "GRUP", 189, 41},
      {236, grup + reassigned, "GRUPR", 237, 41},
      {284, aula, "AULA", 285, 41},
      {332, aula + reassigned, "AULAR", 333, 41},
      {380, texts.LoadMessage("SSesiones", "Sesiones"), "SESION", 381, 41},
      {428, texts.LoadMessage("STipo", "Tipo"), "TIPO", 429, 41},
      {476, texts.LoadMessage("SConexion", "Conexión"), "CON", 477, 41},
      {524, texts.LoadMessage("SCon", "Con") + texts.LoadMessage("SFlex", "Flex"), "CONFLEX", 525,
       41},
      {572, texts.LoadMessage("SNivel", "Nivel"), "NIVELCON", 573, 28},
      {610, texts.LoadMessage("SDia", "Dia") + " (" + texts.LoadMessage("SHora", "Hora") + ")",
       "DIAHORA", 609, 104},
  };
  for (const auto& column : columns) {
    // Each title is six wider than the data below it.
    Frame.AddColumnTitle(column.Title, column.TitleLeft, column.Width + 6, 56);
    ReportDataText& text = Frame.BandaDetalle.AddDataText();
    text.SetField(table, column.Field);
    // Data texts sit at the band's top, one list text line high.
    text.SetBounds(column.Left, 0, column.Width, Frame.ListTextHeight);
  }
}

TFormListasE::TFormListasE(const ListReportContext& context, const PageSetup& page, int tag,
                           TDataMod& dataMod, const GeneralParameters& parameters,
                           const std::string& otherReportPage)
    : Frame(context, page, ListFrameKind::TitleAtTop), QR(Frame.QR), Tag(tag) {
  // Only these two page names are known, compared exactly and case-sensitively.
  const bool availability = otherReportPage == "TabProfDisp";
  if (!availability && otherReportPage != "TabInfHorProf") {
    Tag = 0;
    return;
  }
  const Messages& texts = context.Texts;
  Frame.SetTitle(availability
                     ? texts.LoadMessage("SProfDisp", "Disponibilidad de horas de profesores")
                     : texts.LoadMessage("SInfoProf", "Informe de horarios de profesores"));
  dbf::Table& table = availability ? dataMod.TablaProfDisp : dataMod.TablaInfoProf;
  QR.DataSet = &table;
  QR.WalkQuietly = true;
  int index = 0;
  // index counts every display field, including skipped ones, so the first three fields always
  // keep their own widths.
  for (const dbf::FieldDisplay& field : table.DisplayFields()) {
    const bool afterThird = ++index > 3;
    const std::string name = DisplayName(field);
    if (availability && afterThird && OutsideTheWeek(name, parameters)) continue;
    // Leading fields take their grid width; later ones take 2 characters for availability and 7
    // for the report; every width is capped at 20. Example: a leading width of 25 prints 20
    // characters wide.
    const int characters = afterThird ? (availability ? 2 : 7) : DisplayWidthOf(table, field);
    // NOMPROF is matched ignoring case and titled with the name message; other titles lose their
    // first "~".
    const std::string title = EqualsNoCase(field.Name, "NOMPROF")
                                  ? texts.LoadMessage("SNombre", "Nombre")
                                  : WithoutFirstTilde(name);
    Frame.AddFieldColumn(title, std::min(characters, 20) * Frame.ListCharWidth, table, field.Name);
  }
}

}  // namespace zuriplan
