#include "platform/report/export_rows.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace zuriplan {
namespace {

// The bands that hold the report's data keep every row they printed; the others only rows with
// some text (a header's empty centre name is no row of the table).
bool KeepsBlankRows(BandKind kind) {
  return kind == BandKind::Detail || kind == BandKind::SubDetail;
}

bool AllBlank(const ExportRow& row) {
  return std::all_of(row.Cells.begin(), row.Cells.end(),
                     [](const ExportCell& cell) { return cell.Text.empty(); });
}

using TableRowKey = std::pair<int, int>;  // table, row

// The texts of a table's cell, from the band that printed into it first: a heading that every
// page header prints again is taken once.
struct TableCellTexts {
  int Band = -1;
  std::vector<const PageText*> Texts;
  int RowSpan = 1;
};

struct TableRowTexts {
  BandKind Kind = BandKind::Detail;
  std::map<int, TableCellTexts> Cells;  // by column
};
using TableRowsTexts = std::map<TableRowKey, TableRowTexts>;

// Where a row stands in print order.
using RowPosition = std::pair<int, double>;  // band, top

// A row of a page: placed by position, or a table's row (its texts gathered apart).
struct PageEntry {
  RowPosition At;
  std::optional<ExportRow> Placed;
  TableRowKey Key;
};

// The bands of a page that go on with a table an earlier band of the page began: the rows they
// print join those above, and what they print again at their head heads nothing.
std::set<int> ContinuingBands(const Page& page) {
  std::map<int, int> firstBand;  // by table
  std::set<int> continuing;
  for (const PageItem& item : page.Items) {
    const auto* text = std::get_if<PageText>(&item);
    if (!text || !text->Place) continue;
    const auto [first, added] = firstBand.try_emplace(text->Place->Table, text->Band);
    if (!added && first->second != text->Band) continuing.insert(text->Band);
  }
  return continuing;
}

// The rows of a page in print order. The texts of tables go into tableRows, each text into the
// cell of its row and column unless another band filled that cell before; repeated texts are
// left out when leaveOutRepeated or where they head rows that join those above, and merged
// cells take the texts only tables hold.
std::vector<PageEntry> GatherPage(const PageModel& model, int page, TableRowsTexts& tableRows,
                                  bool leaveOutRepeated, TableCells cells) {
  const std::set<int> continuing = ContinuingBands(model.Pages[page]);
  const auto leftOut = [&](const PageText& text) {
    return text.Repeated && (leaveOutRepeated || continuing.contains(text.Band));
  };
  // By band (in print order), then by top. A blank text keeps its cell, so that every value
  // stays under its heading.
  std::map<RowPosition, ExportRow> placed;
  std::map<TableRowKey, RowPosition> tableRowsHere;
  const auto intoTable = [&](const PageText& text) {
    const RowPosition at{text.Band, text.Bounds.Top};
    const TableRowKey key{text.Place->Table, text.Place->Row};
    const auto [here, first] = tableRowsHere.try_emplace(key, at);
    if (!first) here->second = std::min(here->second, at);
    TableRowTexts& row = tableRows[key];
    row.Kind = model.Bands[text.Band].Kind;
    TableCellTexts& cell = row.Cells[text.Place->Column];
    if (cell.Band < 0) cell.Band = text.Band;
    if (cell.Band != text.Band) return;
    cell.Texts.push_back(&text);
    if (cells == TableCells::Merged) cell.RowSpan = std::max(cell.RowSpan, text.Place->RowSpan);
  };
  ExportCell* last = nullptr;
  for (const PageItem& item : model.Pages[page].Items) {
    const auto* text = std::get_if<PageText>(&item);
    if (!text || leftOut(*text)) continue;
    if (text->Place) {
      last = nullptr;
      intoTable(*text);
      continue;
    }
    const RowPosition at{text->Band, text->Bounds.Top};
    if (text->Continues && last != nullptr) {
      if (!text->Text.empty()) last->Text += (last->Text.empty() ? "" : " ") + text->Text;
      continue;
    }
    ExportRow& row = placed[at];
    row.Kind = model.Bands[text->Band].Kind;
    row.Cells.push_back({text->Text, text->Bounds.Left, text->Bounds.Right()});
    last = &row.Cells.back();
  }
  if (cells == TableCells::Merged)
    for (const PageText& text : model.Pages[page].TableOnlyTexts)
      if (!leftOut(text)) intoTable(text);
  std::vector<PageEntry> entries;
  for (auto& [at, row] : placed) {
    if (!KeepsBlankRows(row.Kind) && AllBlank(row)) continue;
    std::stable_sort(row.Cells.begin(), row.Cells.end(),
                     [](const ExportCell& a, const ExportCell& b) { return a.Left < b.Left; });
    entries.push_back({at, std::move(row), {}});
  }
  for (const auto& [key, at] : tableRowsHere) entries.push_back({at, std::nullopt, key});
  std::stable_sort(entries.begin(), entries.end(),
                   [](const PageEntry& a, const PageEntry& b) { return a.At < b.At; });
  return entries;
}

std::string WithoutPadding(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A cell's texts without the blanks the print pads them with: those of one line in x order
// parted by a blank, the lines by a line break.
std::string CellText(std::vector<const PageText*> texts) {
  std::stable_sort(texts.begin(), texts.end(), [](const PageText* a, const PageText* b) {
    return std::tie(a->Place->Line, a->Bounds.Left) < std::tie(b->Place->Line, b->Bounds.Left);
  });
  std::string joined;
  int line = 0;
  for (const PageText* text : texts) {
    const std::string part = WithoutPadding(text->Text);
    if (part.empty()) continue;
    if (!joined.empty()) joined += text->Place->Line != line ? '\n' : ' ';
    joined += part;
    line = text->Place->Line;
  }
  return joined;
}

// Where each column of each table printed: from its leftmost text to its rightmost.
using ColumnSpans = std::map<int, std::map<int, std::pair<double, double>>>;  // table, column

ColumnSpans SpansOf(const TableRowsTexts& rows) {
  ColumnSpans spans;
  for (const auto& [key, row] : rows) {
    for (const auto& [column, cell] : row.Cells) {
      for (const PageText* text : cell.Texts) {
        const auto [span, first] =
            spans[key.first].try_emplace(column, text->Bounds.Left, text->Bounds.Right());
        if (first) continue;
        span->second.first = std::min(span->second.first, text->Bounds.Left);
        span->second.second = std::max(span->second.second, text->Bounds.Right());
      }
    }
  }
  return spans;
}

// The table's cells that a cell above takes: table, row, column.
using CoveredCells = std::set<std::tuple<int, int, int>>;

CoveredCells CoveredBy(const TableRowsTexts& rows) {
  CoveredCells covered;
  for (const auto& [key, row] : rows)
    for (const auto& [column, cell] : row.Cells)
      for (int below = 1; below < cell.RowSpan; ++below)
        covered.insert({key.first, key.second + below, column});
  return covered;
}

ExportRow TableRow(const TableRowKey& key, const TableRowTexts& texts, const ColumnSpans& spans,
                   const CoveredCells& covered) {
  ExportRow row;
  row.Kind = texts.Kind;
  for (const auto& [column, span] : spans.at(key.first)) {
    ExportCell exported{{}, span.first, span.second};
    exported.Covered = covered.contains({key.first, key.second, column});
    const auto cell = texts.Cells.find(column);
    if (cell != texts.Cells.end() && !exported.Covered) {
      exported.Text = CellText(cell->second.Texts);
      exported.RowSpan = cell->second.RowSpan;
    }
    row.Cells.push_back(std::move(exported));
  }
  return row;
}

// The rows of the entries, the tables' rows made of their gathered texts.
std::vector<ExportRow> RowsOf(std::vector<PageEntry>& entries, const TableRowsTexts& tableRows) {
  const ColumnSpans spans = SpansOf(tableRows);
  const CoveredCells covered = CoveredBy(tableRows);
  std::vector<ExportRow> rows;
  for (PageEntry& entry : entries)
    rows.push_back(entry.Placed ? std::move(*entry.Placed)
                                : TableRow(entry.Key, tableRows.at(entry.Key), spans, covered));
  return rows;
}

}  // namespace

std::vector<ExportRow> PageRows(const PageModel& model, int page, TableCells cells) {
  TableRowsTexts tableRows;
  std::vector<PageEntry> entries = GatherPage(model, page, tableRows, false, cells);
  return RowsOf(entries, tableRows);
}

std::vector<ExportRow> TableRows(const PageModel& model, TableCells cells) {
  TableRowsTexts tableRows;
  std::vector<PageEntry> order;
  std::set<TableRowKey> listed;
  for (int page = 0; page < static_cast<int>(model.Pages.size()); ++page) {
    for (PageEntry& entry : GatherPage(model, page, tableRows, true, cells)) {
      if (entry.Placed && (page > 0 && entry.Placed->Kind == BandKind::PageHeader)) continue;
      if (!entry.Placed && !listed.insert(entry.Key).second) continue;
      order.push_back(std::move(entry));
    }
  }
  return RowsOf(order, tableRows);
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
