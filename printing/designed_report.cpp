/*
 * Holds the shared building blocks of the designed reports. These are the 8-point Arial font, the
 * set-up of a report with its master and sub-detail tables and band heights, labels sized to their
 * text, data fields, title rows lined up with their value columns, the standard page header and
 * the opening of a work table. Fields and labels take their height from the report's measure, so
 * SetUpDesignedReport must run first.
 */
#include "printing/designed_report.h"

#include <algorithm>

#include "database/work_table_schema.h"

namespace zuriplan {

FontSpec DesignedFont(bool bold) {
  FontSpec font{"Arial", 8, {}, 0};
  font.Style.Bold = bold;
  return font;
}

void SetUpDesignedReport(Report& report, const PageSetup& page, const TextMeasure& measure,
                         dbf::Table& master, dbf::Table& lines, DesignedBandHeights heights) {
  report.Page = page;
  // A report whose data set is empty is not printed at all.
  report.PrintIfEmpty = false;
  report.SetMeasure(measure);
  report.SetFont(DesignedFont());
  report.DataSet = &master;
  report.SubDetailData = &lines;
  report.PageHeader().Height = heights.PageHeader;
  report.Detail().Height = heights.Detail;
  report.SubDetail().Height = heights.SubDetail;
}

ReportLabel& PlacedLabel(ReportBand& band, std::string caption, double left, double top,
                         bool bold) {
  ReportLabel& label = band.AddLabel();
  label.SetFont(DesignedFont(bold));
  const Report& report = band.Owner();
  // The label is 2 units wider than its text, and as tall as one line of its font.
  label.SetBounds(left, top, report.TextWidth(label.Font(), caption) + 2,
                  report.TextHeight(label.Font()));
  label.Caption = std::move(caption);
  return label;
}

ReportDataText& PlacedField(ReportBand& band, dbf::Table& table, std::string_view field,
                            double left, double top, double width) {
  ReportDataText& text = band.AddDataText();
  text.SetFont(DesignedFont());
  text.SetField(table, field);
  text.SetBounds(left, top, width, band.Owner().TextHeight(text.Font()));
  return text;
}

std::vector<ReportLabel*> PlaceTitleRow(ReportBand& band, double top,
                                        std::initializer_list<PlacedTitle> titles,
                                        const std::vector<ReportTextElement*>& values) {
  // Each title goes at its own Left, or at the end of the title before it if they would overlap,
  // and value i moves right by the same amount. For example, titles at 10 and 30, the first 25
  // wide, end at 35, so the second title goes at 35 and its value at 28 moves to 33. A first value
  // of width 30 at 8 then narrows to min(30, 33-1-8) = 24.
  std::vector<ReportLabel*> placed;
  double end = 0;
  for (const PlacedTitle& title : titles) {
    ReportLabel& label = PlacedLabel(band, title.Caption, std::max(title.Left, end), top);
    end = label.Left + label.Width;
    // Titles past the number of values are placed but move no value.
    if (placed.size() < values.size()) values[placed.size()]->Left += label.Left - title.Left;
    placed.push_back(&label);
  }
  // Only the width is cut, never below 0, and the last value keeps its width.
  for (std::size_t i = 0; i + 1 < std::min(values.size(), placed.size()); ++i)
    values[i]->Width =
        std::max(0.0, std::min(values[i]->Width, values[i + 1]->Left - 1 - values[i]->Left));
  return placed;
}

std::vector<ReportTextElement*> PlaceFields(ReportBand& band, dbf::Table& table, double top,
                                            std::initializer_list<PlacedColumn> columns) {
  std::vector<ReportTextElement*> placed;
  for (const PlacedColumn& column : columns)
    placed.push_back(&PlacedField(band, table, column.Field, column.Left, top, column.Width));
  return placed;
}

ReportLabel& PlaceDesignedHeader(ReportBand& band, std::string title, std::string program,
                                 std::string centreName) {
  // The title sits bold at the top left, the program name at the far right, the system date and
  // the time in between, and the centre's name on a second line.
  ReportLabel& label = PlacedLabel(band, std::move(title), 0, 3, true);
  PlacedLabel(band, std::move(program), 606, 4);
  const double height = band.Owner().TextHeight(DesignedFont());
  ReportSystemData& date = band.AddSystemData();
  date.SetFont(DesignedFont());
  date.SetBounds(341, 3, 75, height);
  ReportSystemData& time = band.AddSystemData();
  time.Data = SystemDataKind::Time;
  time.SetFont(DesignedFont());
  time.SetBounds(418, 3, 60, height);
  PlacedLabel(band, std::move(centreName), 1, 29);
  return label;
}

void OpenWorkTable(dbf::Table& table, const std::string& database, const char* fileName,
                   std::string_view index) {
  // The table is closed first, so that its database, file, indexes and index name can be changed.
  // Index definitions are set only when the file has a known layout.
  table.Close();
  table.SetDatabaseName(database);
  table.SetTableName(fileName);
  if (const WorkTableDef* layout = FindTableDef(fileName)) table.SetIndexDefs(layout->Indexes);
  table.SetIndexName(index);
  table.Open();
}

}  // namespace zuriplan
