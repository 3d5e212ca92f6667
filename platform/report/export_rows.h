// The rows of the table exports: the texts of one printed band sharing a top, in x order.
#pragma once

#include <string>
#include <vector>

#include "platform/report/page_model.h"

namespace zuriplan {

struct ExportCell {
  std::string Text;  // UTF-8
  double Left = 0;
};

struct ExportRow {
  BandKind Kind = BandKind::Detail;
  std::vector<ExportCell> Cells;
};

// The rows of one page in the order they printed: band by band, top to bottom. A blank text
// keeps its cell; a memo is one cell. Rows of headers and footers without any text are left out.
std::vector<ExportRow> PageRows(const PageModel& model, int page);

// The rows of every page, with the page-header rows of the first page only: one table.
std::vector<ExportRow> TableRows(const PageModel& model);

// The texts of a row.
std::vector<std::string> CellTexts(const ExportRow& row);

// The left edge of a page's bands: where the exports' columns count from.
double PageLeft(const PageModel& model, int page);

}  // namespace zuriplan
