// The preference summary: the data-entry frame's summary grid printed as it stands, its first
// row as the column titles, then every row up to the last one with a first cell.
#pragma once

#include <string>
#include <vector>

#include "printing/list_report_frame.h"

namespace zuriplan {

// What the summary grid SGResPref hands over: its column widths in pixels and its cells by row,
// row 0 the titles (UTF-8). A row shorter than the widths has empty cells at its end.
struct PreferenceSummaryCells {
  std::vector<int> ColumnWidths;
  std::vector<std::vector<std::string>> Rows;
};

class TFormListasb {
 public:
  TFormListasb(const ListReportContext& context, const PageSetup& page, int tag,
               PreferenceSummaryCells cells);

  void QRBeforePrint() { counter_ = 0; }
  void QRNeedData(bool& moreData);
  void BandaDetalleBeforePrint();

  ListReportFrame Frame;
  Report& QR;
  int Tag;
  int LastDataRow = 0;  // the highest row with a first cell

 private:
  const std::string& Cell(int row, int column) const;

  PreferenceSummaryCells cells_;
  std::vector<ReportLabel*> dataLabels_;
  int counter_ = 0;
};

}  // namespace zuriplan
