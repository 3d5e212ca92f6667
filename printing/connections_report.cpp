/*
 * Builds the connections report. The constructor lays out a page header, a detail band for each
 * record of Table1 ("conex.dbf") and a sub-detail band for each line of Table2 ("asig.dbf").
 * OpenTables must run before printing. Before each detail band, QRBand1BeforePrint points Table2's
 * index and master link at the field this connection is named in, so the sub-detail lists only
 * that connection's lines.
 */
#include "printing/connections_report.h"

#include "database/connection_rows.h"
#include "printing/designed_report.h"

namespace zuriplan {

TFormConexPrint::TFormConexPrint(const TimetableModel& model, const Messages& texts,
                                 const TextMeasure& measure, std::string centreName,
                                 const PageSetup& page, int tag, TDataMod& dataMod)
    : Tag(tag),
      TitleBand1(QR.PageHeader()),
      QRBand1(QR.Detail()),
      SubDetail(QR.SubDetail()),
      Table1(dataMod.Session()),
      Table2(dataMod.Session()),
      model_(model),
      texts_(texts),
      database_(dataMod.Database.DatabaseName()) {
  // The band heights 76, 55 and 25 are for the page header, the detail band and the sub-detail
  // band, in that order.
  SetUpDesignedReport(QR, page, measure, Table1, Table2, {76, 55, 25});

  PlaceDesignedHeader(TitleBand1, texts.LoadMessage("SConexiones", "Conexiónes"), "Zuriplan 4",
                      std::move(centreName));
  // The caption starts empty; QRBand1BeforePrint sets both its text and its width for each
  // connection.
  QRLabel2 = &PlacedLabel(QRBand1, "", 6, 11, true);
  QRBand1.BeforePrint = [this](ReportBand&, bool& print) { QRBand1BeforePrint(print); };
  PlacedField(QRBand1, Table1, "ABREV", 148, 11, 40).SetFont(DesignedFont(true));
  // The line number comes first in values, so PlaceTitleRow pairs it with the "Nº" title and moves
  // it along with that title.
  ReportDataText& line = PlacedField(SubDetail, Table2, "N", 1, 4, 48);
  line.Alignment = TextAlignment::Right;
  std::vector<ReportTextElement*> values = {&line};
  for (ReportTextElement* value : PlaceFields(SubDetail, Table2, 4,
                                              {{"ASIG", 52, 38},
                                               {"GRUP", 91, 38},
                                               {"PROF", 130, 38},
                                               {"AULA", 169, 38},
                                               {"NALUM", 208, 38},
                                               {"NHORAS", 247, 31},
                                               {"SESI", 279, 99},
                                               {"TIPO", 388, 20},
                                               {"NCON", 409, 39},
                                               {"NCONFLEX", 449, 47},
                                               {"NIVELCON", 497, 57},
                                               {"SESICON", 555, 99}}))
    values.push_back(value);
  // The thirteen titles pair in order with the thirteen values (the number plus twelve fields). A
  // title pushed right by the one before it shifts its value by the same amount, and each value is
  // narrowed so that it stops before the next one. The first title is right-aligned to match the
  // right-aligned number column.
  PlaceTitleRow(QRBand1, 36,
                {{texts.LoadMessage("SNum", "Nº"), 3},
                 {texts.LoadMessage("SAsig", "Asig"), 54},
                 {texts.LoadMessage("SGrup", "Grup"), 93},
                 {texts.LoadMessage("SProf", "Prof"), 132},
                 {texts.LoadMessage("SAula", "Aula"), 171},
                 {"NALUM", 210},
                 {"NºH", 249},
                 {texts.LoadMessage("SSesiones", "Sesiones"), 281},
                 {"TIPO", 390},
                 {texts.LoadMessage("SCon", "Con"), 408},
                 {texts.LoadMessage("SCon", "Con") + texts.LoadMessage("SFlex", "Flex"), 448},
                 {texts.LoadMessage("SNiv", "Niv") + texts.LoadMessage("SCon", "Con"), 496},
                 {texts.LoadMessage("SSesiones", "Sesiones"), 556}},
                values)
      .front()
      ->Alignment = TextAlignment::Right;
}

void TFormConexPrint::OpenTables() {
  OpenWorkTable(Table1, database_, "conex.dbf", "");
  OpenWorkTable(Table2, database_, "asig.dbf", "NCON");
  // This first link is on "NCON"; every detail record replaces it before its lines print.
  Table2.SetMasterLink(Table1, "ABREV", "NCON");
}

void TFormConexPrint::CloseTables() {
  // The link is removed before either table closes.
  Table2.ClearMasterLink();
  Table2.Close();
  Table1.Close();
}

// The lines of a flexible connection name it in "NCONFLEX", those of any other in "NCON".
void TFormConexPrint::QRBand1BeforePrint(bool& print) {
  print = true;
  // When no connection number is found in the abbreviation, the lines are looked up by "NCON".
  const std::optional<int> number = ConnectionNumberIn(Table1.FieldByName("ABREV").AsString());
  const char* field = number ? ConnectionFieldOf(model_, *number) : "NCON";
  const bool flexible = std::string_view(field) == "NCONFLEX";
  QRLabel2->Caption = (flexible ? texts_.LoadMessage("SConexionFlex", "Conexión flexible")
                                : texts_.LoadMessage("SConexion", "Conexión")) +
                      " nº:";
  // The extra 2 matches the margin PlacedLabel adds, so the longer flexible caption is not cut.
  QRLabel2->Width = QR.TextWidth(QRLabel2->Font(), QRLabel2->Caption) + 2;
  // The index is switched before the master link is set, so the link runs on the same field that
  // the index orders by.
  Table2.SetIndexName(field);
  Table2.SetMasterLink(Table1, "ABREV", field);
}

}  // namespace zuriplan
