// The report every export is checked with: two pages of two rows under a header, with texts
// that need care in every format ("½", "ñ", "Nº", a comma, quotes, markup characters).
#pragma once

#include <string>

#include "platform/report/report.h"
#include "tests/report/report_builders.h"

namespace zuriplan::testing {

inline const std::string kQuotedText = "a, \"b\" <c> & d";

inline std::string RowName(int row) { return "Niño ½ " + std::to_string(row); }

// Rows from OnNeedData; the counter restarts with every run.
inline void BuildTwoPageReport(Report& report, int& row) {
  ReportBand& header = report.PageHeader();
  header.Height = 40;
  AddLabel(header, "Lista ½ ñ", {0, 0, 300, 20});
  AddSystemData(header, SystemDataKind::PageNumber, "P.: ", {600, 0, 100, 20});

  ReportBand& detail = report.Detail();
  detail.Height = 400;
  AddSystemData(detail, SystemDataKind::DetailNumber, "Nº ", {0, 0, 50, 20});
  ReportLabel& name = AddLabel(detail, "", {60, 0, 150, 20});
  AddLabel(detail, kQuotedText, {220, 0, 200, 20});
  detail.BeforePrint = [&name, &row](ReportBand&, bool&) { name.Caption = RowName(row); };

  report.BeforePrint = [&row](Report&, bool&) { row = 0; };
  report.OnNeedData = [&row](bool& more) { more = ++row <= 4; };
}

}  // namespace zuriplan::testing
