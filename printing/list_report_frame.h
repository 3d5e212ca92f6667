// The frame every run-time laid-out list report shares: a page header with the date and time,
// "Zuriplan 6", the report's title and the centre name, a detail band of one text line, and
// columns laid out from the left, each a title in the header over a text in the detail band.
// The report prints in the grid font and sizes everything from the text height and width of
// "O" in it.
#pragma once

#include <optional>
#include <string>

#include "model/messages.h"
#include "platform/dbf/field_display.h"
#include "platform/report/report.h"
#include "platform/report/report_elements.h"

namespace zuriplan {

namespace dbf {
class Table;
}

// What every list report reads besides its data: the message texts of its titles, the measure,
// the grid font and the centre name (UTF-8).
struct ListReportContext {
  const Messages& Texts;
  const TextMeasure& Measure;
  FontSpec GridFont;
  std::string CentreName;
};

// The header's variants: the cross table's is wider, and the table listings put the title at the
// very top.
enum class ListFrameKind { Standard, TitleAtTop, Wide };

class ListReportFrame {
 public:
  ListReportFrame(const ListReportContext& context, const PageSetup& page, ListFrameKind kind);
  ListReportFrame(const ListReportFrame&) = delete;
  ListReportFrame& operator=(const ListReportFrame&) = delete;

  void SetTitle(std::string title);
  const Messages& Texts() const { return context_.Texts; }

  // A column at the running x: its title in the header, its text in the detail band, both width
  // wide, or as wide as the title where that is wider, so that no title runs into the next; x
  // then grows by the width cut to a whole pixel.
  ReportDataText& AddFieldColumn(std::string title, double width, dbf::Table& table,
                                 std::string_view field);
  ReportLabel& AddLabelColumn(std::string title, double width);
  // A column title of two lines, the lower at top (by default the header's title row): split at
  // its first "~" as the grids show it, or the whole title on the lower line.
  ReportMemo& AddColumnTitle(const std::string& title, double left, double width,
                             std::optional<double> top = std::nullopt);
  // A column title's lines, as AddColumnTitle gives them.
  static void SetColumnTitle(ReportMemo& memo, const std::string& title);

  Report QR;
  ReportBand& BandaTitulo;
  ReportSystemData& QRSysData1;
  ReportLabel& QRLabel7;
  ReportLabel& LabelTitulo;
  ReportLabel& LabelCentro;
  ReportBand& BandaDetalle;
  double ListTextHeight = 0;
  double ListCharWidth = 0;
  double X = 5;

 private:
  void PlaceText(ReportTextElement& element, double left, double top, double width);
  double WidthFor(const std::string& title, double width) const;

  ListReportContext context_;
};

// A field's display name: its grid title, else its name.
std::string DisplayName(const dbf::FieldDisplay& field);
// A field's width in characters as its grid shows it: the display width, else the field's own.
int DisplayWidthOf(dbf::Table& table, const dbf::FieldDisplay& field);

// A title of the listings: the display name with its first "~" taken out.
std::string WithoutFirstTilde(std::string title);

}  // namespace zuriplan
