#include "platform/report/export_rows.h"

#include <algorithm>
#include <map>
#include <utility>

namespace zuriplan {
namespace {

// The bands that hold the report's data keep every row they printed; the others only rows with
// some text (a header's empty centre name is no row of the table).
bool KeepsBlankRows(BandKind kind) { return kind == BandKind::Detail || kind == BandKind::SubDetail; }

bool AllBlank(const ExportRow& row) {
  return std::all_of(row.Cells.begin(), row.Cells.end(),
                     [](const ExportCell& cell) { return cell.Text.empty(); });
}

}  // namespace

std::vector<ExportRow> PageRows(const PageModel& model, int page) {
  // By band (in print order), then by top. A blank text keeps its cell, so that every value
  // stays under its heading.
  std::map<std::pair<int, double>, ExportRow> rows;
  ExportCell* last = nullptr;
  for (const PageItem& item : model.Pages[page].Items) {
    const auto* text = std::get_if<PageText>(&item);
    if (!text) continue;
    if (text->Continues && last != nullptr) {
      if (!text->Text.empty()) last->Text += (last->Text.empty() ? "" : " ") + text->Text;
      continue;
    }
    ExportRow& row = rows[{text->Band, text->Bounds.Top}];
    row.Kind = model.Bands[text->Band].Kind;
    row.Cells.push_back({text->Text, text->Bounds.Left});
    last = &row.Cells.back();
  }
  std::vector<ExportRow> ordered;
  for (auto& [key, row] : rows) {
    if (!KeepsBlankRows(row.Kind) && AllBlank(row)) continue;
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
