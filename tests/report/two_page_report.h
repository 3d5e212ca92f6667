// The report every export is checked with: two pages of two rows under a header, with texts
// that need care in every format ("½", "ñ", "Nº", a comma, quotes, markup characters).
#pragma once

#include <string>

#include "platform/report/report.h"

namespace zuriplan::testing {

inline const std::string kQuotedText = "a, \"b\" <c> & d";

inline std::string RowName(int row) { return "Niño ½ " + std::to_string(row); }

// Rows from OnNeedData; the counter restarts with every run.
inline void BuildTwoPageReport(Report& report, int& row) {
  ReportBand& header = report.PageHeader();
  header.Height = 40;
  ReportLabel& title = header.AddLabel();
  title.Caption = "Lista ½ ñ";
  title.SetBounds(0, 0, 300, 20);
  ReportSystemData& page = header.AddSystemData();
  page.Data = SystemDataKind::PageNumber;
  page.Caption = "P.: ";
  page.SetBounds(600, 0, 100, 20);

  ReportBand& detail = report.Detail();
  detail.Height = 400;
  ReportSystemData& number = detail.AddSystemData();
  number.Data = SystemDataKind::DetailNumber;
  number.Caption = "Nº ";
  number.SetBounds(0, 0, 50, 20);
  ReportLabel& name = detail.AddLabel();
  name.SetBounds(60, 0, 150, 20);
  ReportLabel& quoted = detail.AddLabel();
  quoted.SetBounds(220, 0, 200, 20);
  quoted.Caption = kQuotedText;
  detail.BeforePrint = [&name, &row](ReportBand&, bool&) { name.Caption = RowName(row); };

  report.BeforePrint = [&row](Report&, bool&) { row = 0; };
  report.OnNeedData = [&row](bool& more) { more = ++row <= 4; };
}

}  // namespace zuriplan::testing
