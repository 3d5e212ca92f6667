#include "platform/report/export_filters.h"

namespace zuriplan {

std::vector<ExportFilter> FileExportFilters() {
  return {
      {"Texto (*.txt)", ".txt", ExportText},
      {"CSV (*.csv)", ".csv", ExportCsv},
      {"HTML (*.htm)", ".htm", ExportHtml},
      {"Excel (*.xlsx)", ".xlsx", ExportXlsx},
      {"RTF (*.rtf)", ".rtf", ExportRtf},
      {"Metarchivo de Windows (*.wmf)", ".wmf", ExportWmf},
  };
}

}  // namespace zuriplan
