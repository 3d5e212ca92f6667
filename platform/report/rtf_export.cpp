// The RTF filter: Windows-1252 text with "\'hh" escapes, "\uN?" for characters it lacks; every
// row a table row.
#include <algorithm>

#include "platform/report/export_filters.h"
#include "platform/report/export_rows.h"
#include "platform/text/atomic_file.h"
#include "platform/text/cp1252.h"

namespace zuriplan {
namespace {

constexpr double kTwipsPerPixel = 15;  // 1440 per inch, 96 pixels per inch

// The length of the UTF-8 sequence that begins with lead.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

std::string RtfText(const std::string& utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = std::min(SequenceLength(utf8[i]), utf8.size() - i);
    const std::string character = utf8.substr(i, length);
    i += length;
    const std::string byte = Utf8ToCp1252(character);
    const unsigned char b = static_cast<unsigned char>(byte[0]);
    if (b == '?' && character != "?") {
      // Not in the code page: its code point, with "?" for readers that lack Unicode.
      char32_t code = 0;
      for (std::size_t k = 0; k < character.size(); ++k)
        code = k == 0 ? static_cast<unsigned char>(character[0]) & (0xFF >> (length + 1))
                      : (code << 6) | (static_cast<unsigned char>(character[k]) & 0x3F);
      const long signedCode =
          code > 0x7FFF ? static_cast<long>(code) - 0x10000 : static_cast<long>(code);
      out += "\\u" + std::to_string(signedCode) + '?';
    } else if (b == '\\' || b == '{' || b == '}') {
      out += '\\';
      out += static_cast<char>(b);
    } else if (b >= 0x80 || b < 0x20) {
      out += "\\'";
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    } else {
      out += static_cast<char>(b);
    }
  }
  return out;
}

std::string Twips(double pixels) {
  return std::to_string(static_cast<long>(pixels * kTwipsPerPixel + 0.5));
}

// A row as a table row of its own: each cell from where its text printed to where the next
// one's did (the last to its text's right edge), so that every value keeps its cell and its
// place; the lines of a cell one below the other. A cell merged down over the rows below marks
// its start, and each cell it takes below marks that it continues it. The group keeps the row's
// settings to it.
std::string TableRow(const ExportRow& row, double left) {
  if (row.Cells.empty()) return {};
  std::string out =
      "{\\trowd\\trgaph30\\trleft" + Twips(std::max(0.0, row.Cells.front().Left - left));
  double edge = row.Cells.front().Left - left;
  for (std::size_t c = 0; c < row.Cells.size(); ++c) {
    const double right = c + 1 < row.Cells.size() ? row.Cells[c + 1].Left : row.Cells[c].Right;
    edge = std::max(edge + 1, right - left);
    if (row.Cells[c].RowSpan > 1) out += "\\clvmgf";
    if (row.Cells[c].Covered) out += "\\clvmrg";
    out += "\\cellx" + Twips(edge);
  }
  out += '\n';
  for (const ExportCell& cell : row.Cells) {
    out += "\\pard\\intbl\\plain\\f0\\fs20 ";
    for (std::size_t start = 0;;) {
      const std::size_t end = cell.Text.find('\n', start);
      out += RtfText(cell.Text.substr(start, end - start));
      if (end == std::string::npos) break;
      out += "\\line ";
      start = end + 1;
    }
    out += "\\cell";
  }
  return out + "\\row}\n";
}

}  // namespace

FileResult ExportRtf(const PageModel& model, const std::filesystem::path& path) {
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n";
  if (!model.Pages.empty())
    out += "\\paperw" + Twips(model.Pages[0].Width) + "\\paperh" + Twips(model.Pages[0].Height) +
           "\\margl567\\margr567\\margt567\\margb567\n";
  for (int page = 0; page < static_cast<int>(model.Pages.size()); ++page) {
    if (page > 0) out += "\\page\n";
    const double left = PageLeft(model, page);
    for (const ExportRow& row : PageRows(model, page, TableCells::Merged))
      out += TableRow(row, left);
  }
  out += "}\n";
  return WriteFileAtomically(path, out);
}

}  // namespace zuriplan
