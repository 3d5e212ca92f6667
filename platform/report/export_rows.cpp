#include "platform/report/export_rows.h"

#include <algorithm>
#include <map>
#include <utility>

namespace zuriplan {

std::vector<ExportRow> PageRows(const PageModel& model, int page) {
  // By band (in print order), then by top.
  std::map<std::pair<int, double>, ExportRow> rows;
  for (const PageItem& item : model.Pages[page].Items) {
    const auto* text = std::get_if<PageText>(&item);
    if (!text || text->Text.empty()) continue;
    ExportRow& row = rows[{text->Band, text->Bounds.Top}];
    row.Kind = model.Bands[text->Band].Kind;
    row.Cells.push_back({text->Text, text->Bounds.Left});
  }
  std::vector<ExportRow> ordered;
  for (auto& [key, row] : rows) {
    std::stable_sort(row.Cells.begin(), row.Cells.end(),
                     [](const ExportCell& a, const ExportCell& b) { return a.Left < b.Left; });
    ordered.push_back(std::move(row));
  }
  return ordered;
}

std::vector<ExportRow> TableRows(const PageModel& model) {
  std::vector<ExportRow> rows;
  for (int page = 0; page < static_cast<int>(model.Pages.size()); ++page)
    for (ExportRow& row : PageRows(model, page))
      if (page == 0 || row.Kind != BandKind::PageHeader) rows.push_back(std::move(row));
  return rows;
}

std::vector<std::string> CellTexts(const ExportRow& row) {
  std::vector<std::string> texts;
  for (const ExportCell& cell : row.Cells) texts.push_back(cell.Text);
  return texts;
}

double PageLeft(const PageModel& model, int page) {
  double left = model.Pages[page].Width;
  for (const PageBand& band : model.Bands)
    if (band.Page == page) left = std::min(left, band.Bounds.Left);
  return left < model.Pages[page].Width ? left : 0;
}

}  // namespace zuriplan
