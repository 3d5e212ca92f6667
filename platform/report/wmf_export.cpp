// The metafile filter: one placeable Windows metafile per page (the plain format, not the
// enhanced one), the white sheet drawn first, texts in Windows-1252.
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/report/export_filters.h"
#include "platform/text/atomic_file.h"
#include "platform/text/cp1252.h"

namespace zuriplan {
namespace {

// Ten logical units per report pixel, so 96 px per inch give the 960 units per inch the placeable
// header declares; an A3 height of about 1587 px becomes about 15870 units.
constexpr int kUnitsPerPixel = 10;  // logical units; 960 per inch keep an A3 sheet in 16 bits
constexpr std::uint16_t kUnitsPerInch = 960;

// Record functions.
constexpr std::uint16_t kEof = 0x0000;
constexpr std::uint16_t kSaveDc = 0x001E;
constexpr std::uint16_t kSetBkMode = 0x0102;
constexpr std::uint16_t kSetMapMode = 0x0103;
constexpr std::uint16_t kRestoreDc = 0x0127;
constexpr std::uint16_t kSelectObject = 0x012D;
constexpr std::uint16_t kSetTextAlign = 0x012E;
constexpr std::uint16_t kDeleteObject = 0x01F0;
constexpr std::uint16_t kSetTextColor = 0x0209;
constexpr std::uint16_t kSetWindowOrg = 0x020B;
constexpr std::uint16_t kSetWindowExt = 0x020C;
constexpr std::uint16_t kLineTo = 0x0213;
constexpr std::uint16_t kMoveTo = 0x0214;
constexpr std::uint16_t kCreatePen = 0x02FA;
constexpr std::uint16_t kCreateFont = 0x02FB;
constexpr std::uint16_t kCreateBrush = 0x02FC;
constexpr std::uint16_t kIntersectClipRect = 0x0416;
constexpr std::uint16_t kRectangle = 0x041B;
constexpr std::uint16_t kExtTextOut = 0x0A32;

// The ExtTextOut option that clips the text to the rectangle the record carries.
constexpr std::uint16_t kExtTextClipped = 0x0004;
// Text alignment flags; 0, the default, puts the reference point at the text's left and top.
constexpr std::uint16_t kAlignRight = 2, kAlignCentre = 6;

// The Windows defaults of the system colours a report may name (COLOR_WINDOW and its like).
ReportColour Resolved(ReportColour colour) {
  // A value without 0x80 in its top byte is an RGB colour and loses that byte; otherwise its low
  // byte indexes the table, and an index past its end gives black.
  if ((static_cast<std::uint32_t>(colour) & 0xFF000000u) != 0x80000000u) return colour & 0xFFFFFF;
  static constexpr std::array<ReportColour, 25> kDefaults = {
      0xC8D0D4, 0x984E0A, 0x6A240A, 0x808080, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000, 0x000000,
      0xFFFFFF, 0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4, 0x808080, 0x808080,
      0x000000, 0xC8D0D4, 0xFFFFFF, 0x404040, 0xC8D0D4, 0x000000, 0xE1FFFF};
  const std::uint32_t index = static_cast<std::uint32_t>(colour) & 0xFF;
  return index < kDefaults.size() ? kDefaults[index] : 0;
}

// Converts report pixels to 16-bit logical units, clamped to ±32000 before rounding so no
// coordinate wraps: 12.34 px gives 123, 5000 px gives 32000.
std::int16_t Units(double pixels) {
  return static_cast<std::int16_t>(
      std::lround(std::clamp(pixels * kUnitsPerPixel, -32000.0, 32000.0)));
}

// Gathers one page's records in memory while tracking the largest one; Finish prefixes the
// placeable and standard headers and must be the last call.
class MetafileWriter {
 public:
  // Records after the headers.
  void Record(std::uint16_t function, std::initializer_list<std::int16_t> words) {
    std::string params;
    for (const std::int16_t w : words) Word(params, static_cast<std::uint16_t>(w));
    Record(function, params);
  }
  // Sizes count 16-bit words: two for the size itself, one for the function, then the parameters,
  // which callers keep to an even byte count; a four-word rectangle record is 7.
  void Record(std::uint16_t function, const std::string& params) {
    const std::uint32_t size = static_cast<std::uint32_t>(3 + params.size() / 2);
    maxRecord_ = std::max(maxRecord_, size);
    DoubleWord(records_, size);
    Word(records_, function);
    records_ += params;
  }
  // Little-endian, as the format stores every word and double word.
  static void Word(std::string& out, std::uint16_t w) {
    out += static_cast<char>(w & 0xFF);
    out += static_cast<char>(w >> 8);
  }
  static void DoubleWord(std::string& out, std::uint32_t d) {
    Word(out, static_cast<std::uint16_t>(d & 0xFFFF));
    Word(out, static_cast<std::uint16_t>(d >> 16));
  }

  // Style, width as a point whose second coordinate is 0, then colour; a dotted pen is written
  // with width 0 whatever its Width, others at Width in units, so 1 px becomes 10.
  void Pen(const ReportPen& pen) {
    std::string p;
    Word(p, static_cast<std::uint16_t>(pen.Style));
    Word(p, static_cast<std::uint16_t>(Units(pen.Style == PenStyle::Dotted ? 0 : pen.Width)));
    Word(p, 0);
    DoubleWord(p, static_cast<std::uint32_t>(Resolved(pen.Colour)));
    Record(kCreatePen, p);
  }
  void Brush(const ReportBrush& brush) {
    // Fill styles 2..7 are the six hatches, in the order Windows numbers them.
    std::string p;
    // Style word 1 for clear, 2 for hatched, 0 for solid, which also takes any style outside 0 to
    // 7; the hatch index is Style minus 2, so kFillCross (6) gives 4.
    const bool hatched = brush.Style >= kFillHorizontal && brush.Style <= kFillDiagonalCross;
    Word(p, brush.Style == kFillClear ? 1 : hatched ? 2 : 0);
    DoubleWord(p, static_cast<std::uint32_t>(Resolved(brush.Colour)));
    Word(p, hatched ? static_cast<std::uint16_t>(brush.Style - kFillHorizontal) : 0);
    Record(kCreateBrush, p);
  }
  void Font(const FontSpec& font) {
    std::string p;
    // A negative height asks for the character height: 10 pt is 13.33 px, 133 units, written as
    // -133; width, escapement and orientation stay 0.
    Word(p, static_cast<std::uint16_t>(-Units(font.Size * 96.0 / 72.0)));
    Word(p, 0);
    Word(p, 0);
    Word(p, 0);
    Word(p, font.Style.Bold ? 700 : 400);
    p += static_cast<char>(font.Style.Italic);
    p += static_cast<char>(font.Style.Underline);
    p += static_cast<char>(font.Style.StrikeOut);
    p += '\0';  // ANSI_CHARSET
    p += std::string(4, '\0');
    // The face is cut to 31 bytes and padded with NULs to 32, so it always ends in a NUL and the
    // record keeps an even length.
    std::string face = Utf8ToCp1252(font.Name).substr(0, 31);
    face.resize(32, '\0');
    p += face;
    Record(kCreateFont, p);
  }
  // Pen, brush or font in slot 0, brush in slot 1: each made, used and deleted again.
  void Select(std::int16_t slot) { Record(kSelectObject, {slot}); }
  void Delete(std::int16_t slot) { Record(kDeleteObject, {slot}); }
  // Saves the DC before narrowing the clip so that Unclip's restore undoes it, so calls must pair;
  // the edges go bottom first, as the record stores them.
  void Clip(const ReportRect& clip) {
    Record(kSaveDc, std::string());
    Record(kIntersectClipRect,
           {Units(clip.Bottom()), Units(clip.Right()), Units(clip.Top), Units(clip.Left)});
  }
  // -1 restores the state the latest Clip saved.
  void Unclip() { Record(kRestoreDc, {-1}); }
  // Pen and brush take slots 0 and 1 as they are created, are selected, then deleted after the
  // rectangle so both slots are free for the next object.
  void Rectangle(const ReportRect& r, const ReportPen& pen, const ReportBrush& brush) {
    Pen(pen);
    Brush(brush);
    Select(0);
    Select(1);
    Record(kRectangle, {Units(r.Bottom()), Units(r.Right()), Units(r.Top), Units(r.Left)});
    Delete(0);
    Delete(1);
  }

  std::string Finish(double width, double height) {
    // The end record goes in first so it counts toward the file size and the largest record.
    Record(kEof, std::string());
    std::string out;
    const std::int16_t right = Units(width), bottom = Units(height);
    // Key, handle 0, bounding box from 0,0 to the page's size in units, units per inch, a reserved
    // double word, then a checksum that XORs the ten words before it.
    std::string placeable;
    DoubleWord(placeable, 0x9AC6CDD7u);
    Word(placeable, 0);
    for (const std::int16_t w : {std::int16_t{0}, std::int16_t{0}, right, bottom})
      Word(placeable, static_cast<std::uint16_t>(w));
    Word(placeable, kUnitsPerInch);
    DoubleWord(placeable, 0);
    std::uint16_t checksum = 0;
    for (std::size_t i = 0; i < placeable.size(); i += 2)
      checksum ^= static_cast<std::uint16_t>(static_cast<unsigned char>(placeable[i]) |
                                             static_cast<unsigned char>(placeable[i + 1]) << 8);
    Word(placeable, checksum);
    // In-memory type, its own size of 9 words, version, the file size in words from this header
    // on, two objects at once to match the two slots, the largest record, no parameters.
    std::string header;
    Word(header, 1);  // in memory
    Word(header, 9);
    Word(header, 0x0300);
    DoubleWord(header, static_cast<std::uint32_t>(9 + records_.size() / 2));
    Word(header, 2);  // objects at a time
    DoubleWord(header, maxRecord_);
    Word(header, 0);
    return placeable + header + records_;
  }

 private:
  std::string records_;
  // 3 words is the smallest record, the end record Finish always adds.
  std::uint32_t maxRecord_ = 3;
};

// A background fills the clip rectangle with no pen before the text; text with no bytes after
// conversion draws only that background; the font takes slot 0, freed again at the end.
void Draw(MetafileWriter& out, const PageText& text) {
  if (text.Background) out.Rectangle(text.Clip, {PenStyle::None}, {*text.Background, kFillSolid});
  std::string bytes = Utf8ToCp1252(text.Text);
  if (bytes.empty()) return;
  out.Font(text.Font);
  out.Select(0);
  // The colour as two words, the low then the high half of the resolved RGB value.
  out.Record(kSetTextColor, {static_cast<std::int16_t>(Resolved(text.Font.Colour) & 0xFFFF),
                             static_cast<std::int16_t>(Resolved(text.Font.Colour) >> 16)});
  // The x reference point follows the alignment: the left edge, the right edge, or the middle; y
  // is always the bounds' top.
  double x = text.Bounds.Left;
  std::int16_t align = 0;
  if (text.Alignment == TextAlignment::Right) x = text.Bounds.Right(), align = kAlignRight;
  if (text.Alignment == TextAlignment::Centre)
    x = text.Bounds.Left + text.Bounds.Width / 2, align = kAlignCentre;
  out.Record(kSetTextAlign, {align});
  std::string p;
  const auto word = [&](std::int16_t w) { MetafileWriter::Word(p, static_cast<std::uint16_t>(w)); };
  // Parameters are y then x, the byte count before padding, the clip option and the clip rectangle
  // left, top, right, bottom; odd-length text gets a pad byte the count leaves out.
  word(Units(text.Bounds.Top));
  word(Units(x));
  word(static_cast<std::int16_t>(bytes.size()));
  word(kExtTextClipped);
  for (const double edge : {text.Clip.Left, text.Clip.Top, text.Clip.Right(), text.Clip.Bottom()})
    word(Units(edge));
  if (bytes.size() % 2) bytes += '\0';
  p += bytes;
  out.Record(kExtTextOut, p);
  out.Delete(0);
}

void Draw(MetafileWriter& out, const PageRectangle& rectangle) {
  // The DC is saved and restored only when the clip differs from the bounds.
  const bool clipped = !(rectangle.Clip == rectangle.Bounds);
  if (clipped) out.Clip(rectangle.Clip);
  out.Rectangle(rectangle.Bounds, rectangle.Pen, rectangle.Brush);
  if (clipped) out.Unclip();
}

void Draw(MetafileWriter& out, const PageLine& line) {
  // Each line gets its own clip and pen; coordinates go y first, as the records store them.
  out.Clip(line.Clip);
  out.Pen(line.Pen);
  out.Select(0);
  out.Record(kMoveTo, {Units(line.Y1), Units(line.X1)});
  out.Record(kLineTo, {Units(line.Y2), Units(line.X2)});
  out.Delete(0);
  out.Unclip();
}

std::string PageMetafile(const Page& page) {
  MetafileWriter out;
  out.Record(kSetMapMode, {8});  // MM_ANISOTROPIC: the window below is the whole sheet
  out.Record(kSetWindowOrg, {0, 0});
  // The extent is written height first, as the record stores it.
  out.Record(kSetWindowExt, {Units(page.Height), Units(page.Width)});
  out.Record(kSetBkMode, {1});  // transparent text
  // The white sheet is drawn before any item; items follow in the page's order, so later ones
  // paint over earlier ones.
  out.Rectangle({0, 0, page.Width, page.Height}, {PenStyle::None}, {kReportWhite, kFillSolid});
  for (const PageItem& item : page.Items)
    std::visit([&](const auto& drawn) { Draw(out, drawn); }, item);
  return out.Finish(page.Width, page.Height);
}

}  // namespace

// Numbers pages from 1 between the stem and the extension in the same folder: "out/plan.wmf" with
// 3 pages gives plan1.wmf, plan2.wmf and plan3.wmf; 0 pages gives none.
std::vector<std::filesystem::path> WmfPagePaths(const std::filesystem::path& path, int pages) {
  std::vector<std::filesystem::path> paths;
  for (int page = 1; page <= pages; ++page) {
    std::filesystem::path name = path.parent_path() / path.stem();
    name += std::to_string(page);
    name += path.extension();
    paths.push_back(name);
  }
  return paths;
}

FileResult ExportWmf(const PageModel& model, const std::filesystem::path& path) {
  const std::vector<std::filesystem::path> paths =
      WmfPagePaths(path, static_cast<int>(model.Pages.size()));
  // Each page is written whole on its own; the first failure returns at once, leaving pages
  // written before it and writing none after; no pages writes no file and returns success.
  for (std::size_t page = 0; page < paths.size(); ++page)
    if (FileResult written = WriteFileAtomically(paths[page], PageMetafile(model.Pages[page]));
        !written)
      return written;
  return {};
}

}  // namespace zuriplan
