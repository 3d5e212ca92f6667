/*
 * Turns a band's elements into page items through a ReportCanvas. Text elements add one clipped
 * line and then their frame. Memos wrap each paragraph to their width and add one text per line
 * until their bounds are full. System data builds its text from the canvas's page number, detail
 * number and time. Shapes add a rectangle or a horizontal line. Paint order comes from z values
 * drawn from the band's two counters.
 */
#include "platform/report/report_elements.h"

#include <algorithm>
#include <utility>

#include "platform/report/report.h"
#include "platform/report/report_canvas.h"

namespace zuriplan {

ReportElement::ReportElement(ReportBand& band) : band_(&band) {}

void ReportElement::SetBounds(double left, double top, double width, double height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

// The front counter only rises and the back counter only falls. Each call therefore puts the
// element above, or below, every element placed before it.
void ReportElement::BringToFront() { z_ = ++band_->front_; }
void ReportElement::SendToBack() { z_ = --band_->back_; }

// With no font of its own, the element reads the report's font on each call, so it follows later
// changes to that font.
const FontSpec& ReportTextElement::Font() const { return font_ ? *font_ : Band().Owner().Font(); }

FontSpec& ReportTextElement::OwnFont() {
  // Copies the report's font as it is now. From then on, changes to the report's font no longer
  // reach this element.
  if (!font_) font_ = Band().Owner().Font();
  return *font_;
}

void ReportTextElement::Print(ReportCanvas& canvas) const {
  PrintLine(canvas, Text(canvas), canvas.Place(Bounds()));
  PrintFrame(canvas);
}

void ReportTextElement::PrintLine(ReportCanvas& canvas, std::string text,
                                  const ReportRect& bounds) const {
  PageText line;
  line.Text = std::move(text);
  line.Bounds = bounds;
  // The visible part is the element's placed bounds cut to the band, then cut again to this line's
  // own bounds.
  line.Clip = canvas.Clip(canvas.Place(Bounds())).Intersected(bounds);
  line.Font = Font();
  line.Alignment = Alignment;
  // A transparent element leaves Background unset, so nothing fills behind the text.
  if (!Transparent) line.Background = Colour;
  line.Place = Place;
  line.Repeated = Repeated;
  canvas.AddText(std::move(line));
}

void ReportTextElement::PrintFrame(ReportCanvas& canvas) const {
  const ReportRect r = canvas.Place(Bounds());
  const ReportRect clip = canvas.BandClip();
  // Each line lies inside the bounds, along its side.
  const auto side = [&](int width, double x1, double y1, double x2, double y2) {
    if (width > 0)
      canvas.AddLine(x1, y1, x2, y2, clip, {PenStyle::Solid, FrameColour, double(width)});
  };
  // A pen of width w drawn along x + w/2 covers x to x + w. With Frame.Left 2 and r.Left 100, the
  // line at 101 covers 100–102, inside the bounds. The lines are clipped to the band, not to the
  // element.
  side(Frame.Left, r.Left + Frame.Left / 2.0, r.Top, r.Left + Frame.Left / 2.0, r.Bottom());
  side(Frame.Top, r.Left, r.Top + Frame.Top / 2.0, r.Right(), r.Top + Frame.Top / 2.0);
  side(Frame.Right, r.Right() - Frame.Right / 2.0, r.Top, r.Right() - Frame.Right / 2.0,
       r.Bottom());
  side(Frame.Bottom, r.Left, r.Bottom() - Frame.Bottom / 2.0, r.Right(),
       r.Bottom() - Frame.Bottom / 2.0);
}

std::string ReportMemo::Text(const ReportCanvas&) const {
  std::string text;
  for (const std::string& line : Lines) {
    // Lines are joined by newlines, with none before the first. Empty Lines give an empty string.
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

namespace {

// Breaks text into lines no wider than width: at blanks where it can, inside a word where a
// word alone is wider.
std::vector<std::string> Wrap(const TextMeasure& measure, const FontSpec& font,
                              const std::string& text, double width) {
  std::vector<std::string> lines;
  std::string line;
  const auto fits = [&](const std::string& candidate) {
    return measure.TextWidth(font, candidate) <= width;
  };
  std::size_t i = 0;
  // Each pass takes the text up to the next single blank. Two blanks in a row give an empty word.
  while (i < text.size()) {
    const std::size_t blank = text.find(' ', i);
    const std::string word =
        text.substr(i, blank == std::string::npos ? std::string::npos : blank - i);
    i = blank == std::string::npos ? text.size() : blank + 1;
    const std::string joined = line.empty() ? word : line + ' ' + word;
    if (fits(joined)) {
      line = joined;
      continue;
    }
    // The word does not fit on the current line. The current line is closed and the word is laid
    // out character by character.
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
    for (std::size_t c = 0; c < word.size();) {
      std::size_t next = c + 1;
      while (next < word.size() && (static_cast<unsigned char>(word[next]) & 0xC0) == 0x80) ++next;
      const std::string piece = word.substr(c, next - c);
      // A piece moves to a new line only when the line already holds something. A single character
      // wider than the width still gets a line of its own. The last pieces stay in line, and the
      // next word may join them.
      if (!line.empty() && !fits(line + piece)) lines.push_back(std::exchange(line, {}));
      line += piece;
      c = next;
    }
  }
  // Empty text still yields one empty line, so an empty paragraph keeps its line height.
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

void ReportMemo::Print(ReportCanvas& canvas) const {
  const ReportRect placed = canvas.Place(Bounds());
  const double lineHeight = canvas.Measure().TextHeight(Font());
  if (!Transparent) {
    // The fill is added before any text, so it draws behind the lines.
    canvas.AddRectangle(placed, {PenStyle::None}, {Colour, kFillSolid});
  }
  double top = placed.Top;
  int printed = 0;
  for (const std::string& paragraph : Lines) {
    for (std::string& line : Wrap(canvas.Measure(), Font(), paragraph, Width)) {
      // Lines that would start at or below the bottom are dropped, but the frame is still drawn.
      if (top >= placed.Bottom()) return PrintFrame(canvas);
      PageText text;
      // Every line after the memo's first is marked as continuing it.
      text.Continues = top > placed.Top;
      text.Text = std::move(line);
      text.Bounds = {placed.Left, top, placed.Width, lineHeight};
      text.Clip = canvas.Clip(placed).Intersected(text.Bounds);
      text.Font = Font();
      text.Alignment = Alignment;
      text.Repeated = Repeated;
      // In a table's cell, the memo's lines are the cell's lines.
      if (Place) {
        text.Place = Place;
        text.Place->Line += printed;
      }
      canvas.AddText(std::move(text));
      top += lineHeight;
      ++printed;
    }
  }
  PrintFrame(canvas);
}

std::string ReportSystemData::Text(const ReportCanvas& canvas) const {
  const ReportLocale& locale = canvas.Owner().Locale;
  switch (Data) {
    case SystemDataKind::Date:
      // The caption always comes first, then the value, with no separator added.
      return Caption + FormatReportDate(canvas.Now, locale.DateFormat);
    case SystemDataKind::Time:
      return Caption + FormatReportTime(canvas.Now, locale.TimeFormat);
    case SystemDataKind::DateTime:
      return Caption + FormatReportDate(canvas.Now, locale.DateFormat) + ' ' +
             FormatReportTime(canvas.Now, locale.TimeFormat);
    case SystemDataKind::PageNumber:
      return Caption + std::to_string(canvas.PageNumber);
    case SystemDataKind::DetailNumber:
      return Caption + std::to_string(canvas.DetailNumber);
  }
  // Reached only by a Data value outside the listed kinds, which prints just the caption.
  return Caption;
}

void ReportShape::Print(ReportCanvas& canvas) const {
  const ReportRect placed = canvas.Place(Bounds());
  if (Shape == ShapeKind::HorizontalLine) {
    // The line runs through the vertical middle of the bounds. Its clip spans the bounds
    // horizontally but the whole band vertically, so a pen thicker than the shape's height is not
    // cut.
    const double y = placed.Top + placed.Height / 2;
    const ReportRect& band = canvas.BandClip();
    canvas.AddLine(placed.Left, y, placed.Right(), y,
                   band.Intersected({placed.Left, band.Top, placed.Width, band.Height}), Pen);
    return;
  }
  // Every kind other than a horizontal line prints as a rectangle with the pen and brush.
  canvas.AddRectangle(placed, Pen, Brush);
}

}  // namespace zuriplan
