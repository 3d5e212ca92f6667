// The text, CSV and HTML filters: small writers of the rows, all UTF-8. Text and CSV cannot
// merge cells: they write a table's cells as the page shows them.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "platform/report/export_filters.h"
#include "platform/report/export_rows.h"
#include "platform/text/atomic_file.h"

namespace zuriplan {
namespace {

// The width of a character column of the text export, report pixels.
constexpr double kTextColumnPixels = 7;

// A spreadsheet reads a field that begins so as a formula; a leading apostrophe makes it text.
// Negative numbers stay numbers.
bool ReadsAsFormula(const std::string& text) {
  if (text.empty()) return false;
  if (text[0] == '=' || text[0] == '+' || text[0] == '@') return true;
  return text[0] == '-' && text.size() > 1 && !std::isdigit(static_cast<unsigned char>(text[1]));
}

std::string CsvField(std::string text) {
  if (ReadsAsFormula(text)) text.insert(0, 1, '\'');
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string HtmlEscaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      case '\n':
        escaped += "<br>";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// Characters a column counts: UTF-8 continuation bytes do not.
std::size_t Columns(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// A cell's lines, parted by "\n".
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

}  // namespace

FileResult ExportText(const PageModel& model, const std::filesystem::path& path) {
  std::string out;
  for (int page = 0; page < static_cast<int>(model.Pages.size()); ++page) {
    if (page > 0) out += '\f';
    const double left = PageLeft(model, page);
    for (const ExportRow& row : PageRows(model, page, TableCells::AsPrinted)) {
      // A cell of several lines takes as many lines of the text, each at the cell's column.
      std::vector<std::vector<std::string>> cellLines;
      std::size_t lines = 1;
      for (const ExportCell& cell : row.Cells) {
        cellLines.push_back(LinesOf(cell.Text));
        lines = std::max(lines, cellLines.back().size());
      }
      for (std::size_t k = 0; k < lines; ++k) {
        std::string line;
        std::size_t used = 0;
        for (std::size_t c = 0; c < row.Cells.size(); ++c) {
          if (k >= cellLines[c].size() || cellLines[c][k].empty()) continue;
          const std::string& text = cellLines[c][k];
          const double column =
              std::floor(std::max(0.0, row.Cells[c].Left - left) / kTextColumnPixels);
          std::size_t at = static_cast<std::size_t>(column);
          if (used > 0 && at <= used) at = used + 1;  // a blank at least between two texts
          line.append(at - used, ' ');
          line += text;
          used = at + Columns(text);
        }
        out += line + '\n';
      }
    }
  }
  return WriteFileAtomically(path, out);
}

FileResult ExportCsv(const PageModel& model, const std::filesystem::path& path) {
  std::string out;
  for (const ExportRow& row : TableRows(model, TableCells::AsPrinted)) {
    std::string line;
    for (std::size_t i = 0; i < row.Cells.size(); ++i) {
      if (i > 0) line += ',';
      line += CsvField(row.Cells[i].Text);
    }
    out += line + "\r\n";
  }
  return WriteFileAtomically(path, out);
}

FileResult ExportHtml(const PageModel& model, const std::filesystem::path& path) {
  std::string out =
      "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Zuriplan</title>\n"
      "</head>\n<body>\n";
  for (int page = 0; page < static_cast<int>(model.Pages.size()); ++page) {
    if (page > 0) out += "<hr style=\"page-break-after: always\">\n";
    out += "<table>\n";
    for (const ExportRow& row : PageRows(model, page, TableCells::Merged)) {
      out += "<tr>";
      for (const ExportCell& cell : row.Cells) {
        if (cell.Covered) continue;
        out += cell.RowSpan > 1 ? "<td rowspan=\"" + std::to_string(cell.RowSpan) + "\">" : "<td>";
        out += HtmlEscaped(cell.Text) + "</td>";
      }
      out += "</tr>\n";
    }
    out += "</table>\n";
  }
  out += "</body>\n</html>\n";
  return WriteFileAtomically(path, out);
}

}  // namespace zuriplan
