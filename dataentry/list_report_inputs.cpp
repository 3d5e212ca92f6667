/*
 * Builds the list reports' inputs from a data-entry frame passed as a plain QWidget, returning
 * nothing unless it is a TMarcoDatos (and, for the cross table, has a cross table page). The
 * preference summary takes cell texts from the frame's grid and column widths from its SGResPref
 * table widget. The cross table input copies every cell into a shared vector that the returned
 * lookup captures.
 */
#include "dataentry/list_report_inputs.h"

#include <QTableWidget>
#include <memory>
#include <vector>

#include "dataentry/cross_table_page.h"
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
    for (int column = 0; column < grid.Columns; ++column)
      cells.Rows.back().push_back(grid.Cell(row, column));
  }
  return cells;
}

std::optional<CrossTableInput> CrossTableReportInput(QWidget* dataFrame) {
  const auto* frame = dynamic_cast<TMarcoDatos*>(dataFrame);
  const TCrossTablePage* page = frame != nullptr ? frame->CrossTablePage() : nullptr;
  if (page == nullptr) return std::nullopt;
  const CrossTable& table = page->Table();
  CrossTableInput input{page->PGARowKind(), page->PGAColumnKind(), table.List('P'),
                        table.List('G'),    table.List('A'),       {}};
  // The cells as they stand: the report outlives no change, but needs no frame to run.
  const int rows = table.Rows(), columns = table.Columns();
  auto cells = std::make_shared<std::vector<int32_t>>();
  cells->reserve(static_cast<std::size_t>(rows) * columns);
  // Rows and columns count from 1 and the vector is row-major: with 3 columns, cell (2, 1) is at
  // index 3.
  for (int row = 1; row <= rows; ++row)
    for (int column = 1; column <= columns; ++column)
      cells->push_back(table.PGACellAssignment(row, column));
  input.CellAssignment = [cells, rows, columns](int row, int column) -> int32_t {
    // Outside the copied range, the lookup returns kNone.
    if (row < 1 || row > rows || column < 1 || column > columns) return kNone;
    return (*cells)[static_cast<std::size_t>(row - 1) * columns + (column - 1)];
  };
  return input;
}

}  // namespace zuriplan
