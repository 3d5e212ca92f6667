// The PDF filter, drawn by Qt's PDF writer with the fonts embedded.
#pragma once

#include <filesystem>
#include <string>

#include "platform/report/export_filters.h"
#include "platform/report/page_model.h"

namespace zuriplan {

FileResult ExportPdf(const PageModel& model, const std::filesystem::path& path);

// PDF first, then the file filters of the core.
std::vector<ExportFilter> PreviewExportFilters();

}  // namespace zuriplan
