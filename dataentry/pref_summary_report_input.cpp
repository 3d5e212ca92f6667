/*
 * Copies the summary grid kept by the data-entry frame into the report's input, row by row,
 * together with the width of each column of the shown table.
 */
#include "dataentry/pref_summary_report_input.h"

#include <QTableWidget>

#include "dataentry/data_entry_frame.h"

namespace zuriplan {

std::optional<PreferenceSummaryCells> PrefSummaryReportCells(QWidget* dataFrame) {
  const auto* frame = dynamic_cast<TMarcoDatos*>(dataFrame);
  if (frame == nullptr) return std::nullopt;
  const PrefSummaryGrid& grid = frame->SGResPrefCells();
  const auto* view = frame->findChild<QTableWidget*>("SGResPref");
  PreferenceSummaryCells cells;
  for (int column = 0; column < grid.Columns; ++column)
    cells.ColumnWidths.push_back(view != nullptr ? view->columnWidth(column) : 0);
  for (int row = 0; row < grid.Rows; ++row) {
    cells.Rows.emplace_back();
    for (int column = 0; column < grid.Columns; ++column) cells.Rows.back().push_back(grid.Cell(row, column));
  }
  return cells;
}

}  // namespace zuriplan
