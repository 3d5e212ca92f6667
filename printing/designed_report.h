// Helpers of the list reports laid out at fixed positions (the connections and structure lists):
// labels and field texts placed where the form puts them, one text line high.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/table.h"
#include "platform/report/report.h"

namespace zuriplan {

struct DesignedBandHeights {
  double PageHeader, Detail, SubDetail;
};
// The report of these forms: the page, the measure, the font, the master table's rows in the
// detail band and the lines of each in the sub-detail; nothing printed without rows.
void SetUpDesignedReport(Report& report, const PageSetup& page, const TextMeasure& measure,
                         dbf::Table& master, dbf::Table& lines, DesignedBandHeights heights);

// The font these forms print in, bold or not.
FontSpec DesignedFont(bool bold = false);

ReportLabel& PlacedLabel(ReportBand& band, std::string caption, double left, double top,
                         bool bold = false);
ReportDataText& PlacedField(ReportBand& band, dbf::Table& table, std::string_view field,
                            double left, double top, double width);

struct PlacedTitle {
  std::string Caption;
  double Left;
};
// A row of column titles at a top, left to right. Where the form's positions would make a title
// run into the one before, it moves right of it, so that every title reads whole; the values of
// its column (values[i] under titles[i]) move with it, so that they stay under their title, and
// are cut short of the next column's values.
std::vector<ReportLabel*> PlaceTitleRow(ReportBand& band, double top,
                                        std::initializer_list<PlacedTitle> titles,
                                        const std::vector<ReportTextElement*>& values);

struct PlacedColumn {
  const char* Field;
  double Left, Width;
};
// Field texts of one table side by side at a top, left to right.
std::vector<ReportTextElement*> PlaceFields(ReportBand& band, dbf::Table& table, double top,
                                            std::initializer_list<PlacedColumn> columns);

// The page header of these forms: the title in bold at the top left, the program's name and
// version at the right, the date and time between, the centre name below the title.
ReportLabel& PlaceDesignedHeader(ReportBand& band, std::string title, std::string program,
                                 std::string centreName);

// Opens a report's own cursor on a work table of the database "Vemora" (named in database) with
// the table's index definitions. Throws dbf::DbfError when it cannot be read.
void OpenWorkTable(dbf::Table& table, const std::string& database, const char* fileName,
                   std::string_view index);

}  // namespace zuriplan
