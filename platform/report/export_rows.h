// The rows of the table exports. A text that names its place in a table (a timetable's cell)
// goes into that row and column; every other text into the row of the texts of its printed band
// sharing its top, in x order.
#pragma once

#include <string>
#include <vector>

#include "platform/report/page_model.h"

namespace zuriplan {

struct ExportCell {
  std::string Text;  // UTF-8; a table's cell has its lines parted by "\n"
  double Left = 0;   // where it printed; a table's cell: where its column did, on the page
  double Right = 0;
  // Merged cells only: the rows this cell takes from its own down, and whether a cell above
  // takes this one (its row then keeps it, blank, so that every column stays in place).
  int RowSpan = 1;
  bool Covered = false;
};

// How a table's cells are written: as the page shows them, each alone (the formats that cannot
// merge cells), or with the cells of a block of rows merged and the texts only tables hold.
enum class TableCells { AsPrinted, Merged };

// A row of a table the report placed its texts in has a cell for each column of the table, in
// column order, blank where nothing printed.
struct ExportRow {
  BandKind Kind = BandKind::Detail;
  std::vector<ExportCell> Cells;
};

// The rows of one page in the order they printed: band by band, top to bottom. A blank text
// keeps its cell; a memo is one cell. Rows of headers and footers without any text are left out.
// A table's rows hold the columns the page shows of it; a text printed again at the head of a
// later part is left out where that part's rows join a table begun above it on the page.
std::vector<ExportRow> PageRows(const PageModel& model, int page, TableCells cells);

// The rows of every page as one table: the page-header rows of the first page only, and each row
// of a report's table once, where it first printed, with every column it printed in on any page
// (a text printed again at the head of a later strip or part left out).
std::vector<ExportRow> TableRows(const PageModel& model, TableCells cells);

// The texts of a row.
std::vector<std::string> CellTexts(const ExportRow& row);

// The left edge of a page's bands: where the exports' columns count from.
double PageLeft(const PageModel& model, int page);

}  // namespace zuriplan
