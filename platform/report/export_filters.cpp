/*
 * Lists the export formats, each with its chooser description, default extension and writer. A
 * typed extension matches a format, ignoring case, on its main extension or any other it takes.
 */
#include "platform/report/export_filters.h"

#include <algorithm>

#include "platform/text/ascii_case.h"

namespace zuriplan {

std::vector<ExportFilter> FileExportFilters() {
  return {
      {"Texto (*.txt)", ".txt", ExportText},
      {"CSV (*.csv)", ".csv", ExportCsv},
      {"HTML (*.htm *.html)", ".htm", ExportHtml, {".html"}},
      {"Excel (*.xlsx)", ".xlsx", ExportXlsx},
      {"RTF (*.rtf)", ".rtf", ExportRtf},
      {"Metarchivo de Windows (*.wmf)", ".wmf", ExportWmf},
  };
}

// For example, ".HTML" matches the HTML filter through its OtherExtensions.
bool TakesExtension(const ExportFilter& filter, std::string_view extension) {
  return EqualsNoCase(filter.Extension, extension) ||
         std::any_of(filter.OtherExtensions.begin(), filter.OtherExtensions.end(),
                     [&](const std::string& other) { return EqualsNoCase(other, extension); });
}

}  // namespace zuriplan
