// The text, CSV and HTML filters: small writers of the rows, all UTF-8.
#include <cctype>
#include <cmath>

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
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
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

}  // namespace

bool ExportText(const PageModel& model, const std::filesystem::path& path, std::string& error) {
  std::string out;
  for (int page = 0; page < static_cast<int>(model.Pages.size()); ++page) {
    if (page > 0) out += '\f';
    const double left = PageLeft(model, page);
    for (const ExportRow& row : PageRows(model, page)) {
      std::string line;
      std::size_t used = 0;
      for (const ExportCell& cell : row.Cells) {
        if (cell.Text.empty()) continue;
        const double column = std::floor(std::max(0.0, cell.Left - left) / kTextColumnPixels);
        std::size_t at = static_cast<std::size_t>(column);
        if (used > 0 && at <= used) at = used + 1;  // a blank at least between two texts
        line.append(at - used, ' ');
        line += cell.Text;
        used = at + Columns(cell.Text);
      }
      out += line + '\n';
    }
  }
  return WriteFileAtomically(path, out, error);
}

bool ExportCsv(const PageModel& model, const std::filesystem::path& path, std::string& error) {
  std::string out;
  for (const ExportRow& row : TableRows(model)) {
    std::string line;
    for (std::size_t i = 0; i < row.Cells.size(); ++i) {
      if (i > 0) line += ',';
      line += CsvField(row.Cells[i].Text);
    }
    out += line + "\r\n";
  }
  return WriteFileAtomically(path, out, error);
}

bool ExportHtml(const PageModel& model, const std::filesystem::path& path, std::string& error) {
  std::string out =
      "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Zuriplan</title>\n"
      "</head>\n<body>\n";
  for (int page = 0; page < static_cast<int>(model.Pages.size()); ++page) {
    if (page > 0) out += "<hr style=\"page-break-after: always\">\n";
    out += "<table>\n";
    for (const ExportRow& row : PageRows(model, page)) {
      out += "<tr>";
      for (const ExportCell& cell : row.Cells) out += "<td>" + HtmlEscaped(cell.Text) + "</td>";
      out += "</tr>\n";
    }
    out += "</table>\n";
  }
  out += "</body>\n</html>\n";
  return WriteFileAtomically(path, out, error);
}

}  // namespace zuriplan
