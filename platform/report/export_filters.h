// The export filters of the preview: each writes what a run printed into one file (the
// metafile filter one file per page) through a temporary name, so a failed export keeps the
// previous file and its result names the file and the system's reason.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/page_model.h"
#include "platform/text/file_result.h"

namespace zuriplan {

// Pages as printed, their rows as lines with the texts at their columns; a form feed parts the
// pages. A table's cells as the page shows them.
FileResult ExportText(const PageModel& model, const std::filesystem::path& path);
// One table, "," between cells, quotes as RFC 4180 has them, lines ended by CR LF. A text a
// spreadsheet would run as a formula gets a leading apostrophe. A table's cells as the page shows
// them.
FileResult ExportCsv(const PageModel& model, const std::filesystem::path& path);
// One table per page; a block of a table's rows one cell (rowspan).
FileResult ExportHtml(const PageModel& model, const std::filesystem::path& path);
// One worksheet of the table rows; a block of a table's rows one merged cell.
FileResult ExportXlsx(const PageModel& model, const std::filesystem::path& path);
// Each row a table row whose cells stand where the texts printed, a page break between pages;
// a block of a table's rows one cell merged down; code page 1252.
FileResult ExportRtf(const PageModel& model, const std::filesystem::path& path);
// Placeable Windows metafiles, one per page, named by WmfPagePaths.
FileResult ExportWmf(const PageModel& model, const std::filesystem::path& path);
// "informe.wmf" gives "informe1.wmf", "informe2.wmf"...
std::vector<std::filesystem::path> WmfPagePaths(const std::filesystem::path& path, int pages);

using ExportWriter =
    std::function<FileResult(const PageModel& model, const std::filesystem::path& path)>;

struct ExportFilter {
  std::string Description;  // UTF-8, as the file chooser lists it
  std::string Extension;    // with its dot; the one a name without any is given
  ExportWriter Write;
  std::vector<std::string> OtherExtensions = {};  // also taken for this format, with their dots
};

// Text, CSV, HTML (".htm" or ".html"), spreadsheet, RTF and metafile, in that order.
std::vector<ExportFilter> FileExportFilters();

// Whether a typed extension (with its dot, any case) names the filter's format.
bool TakesExtension(const ExportFilter& filter, std::string_view extension);

}  // namespace zuriplan
