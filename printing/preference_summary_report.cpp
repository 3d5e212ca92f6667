/*
 * Prints the summary grid's rows through the shared list frame, one detail band per row. The
 * constructor finds the last row with a first cell and adds one label column per grid column,
 * titled by row 0. Each print resets the counter. Each data request moves it on until LastDataRow,
 * and before each band the labels take that row's cells.
 */
#include "printing/preference_summary_report.h"

#include <algorithm>

namespace zuriplan {

TFormListasb::TFormListasb(const ListReportContext& context, const PageSetup& page, int tag,
                           PreferenceSummaryCells cells)
    : Frame(context, page, ListFrameKind::Standard),
      QR(Frame.QR),
      Tag(tag),
      cells_(std::move(cells)) {
  for (int row = 0; row < static_cast<int>(cells_.Rows.size()); ++row)
    if (!Cell(row, 0).empty()) LastDataRow = row;
  Frame.SetTitle(context.Texts.LoadMessage("SRecPref", "Recuento de preferencias"));
  for (int column = 0; column < static_cast<int>(cells_.ColumnWidths.size()); ++column) {
    // A grid width below 3 is raised to 3; a wider title widens it further.
    const double width = std::max(cells_.ColumnWidths[column], 3);
    dataLabels_.push_back(&Frame.AddLabelColumn(Cell(0, column), width));
  }
  QR.BeforePrint = [this](Report&, bool&) { QRBeforePrint(); };
  QR.OnNeedData = [this](bool& more) { QRNeedData(more); };
  Frame.BandaDetalle.BeforePrint = [this](ReportBand&, bool&) { BandaDetalleBeforePrint(); };
}

const std::string& TFormListasb::Cell(int row, int column) const {
  static const std::string kEmpty;
  if (row < 0 || row >= static_cast<int>(cells_.Rows.size())) return kEmpty;
  const auto& cells = cells_.Rows[row];
  return column >= 0 && column < static_cast<int>(cells.size()) ? cells[column] : kEmpty;
}

void TFormListasb::QRNeedData(bool& moreData) {
  moreData = counter_ < LastDataRow;
  if (moreData) ++counter_;
}

void TFormListasb::BandaDetalleBeforePrint() {
  for (int column = 0; column < static_cast<int>(dataLabels_.size()); ++column)
    dataLabels_[column]->Caption = Cell(counter_, column);
}

}  // namespace zuriplan
