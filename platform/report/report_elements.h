// What a band prints: labels, data texts, expressions, memos, system data and shapes. Positions
// are report pixels from the band's top-left corner. Each element is clipped to its bounds and
// to its band: nothing grows to fit its text and only memos wrap.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/font_spec.h"
#include "platform/report/report_types.h"

namespace zuriplan {

namespace dbf {
class Table;
}

class ReportBand;
class ReportCanvas;

class ReportElement {
 public:
  virtual ~ReportElement() = default;
  ReportElement(const ReportElement&) = delete;
  ReportElement& operator=(const ReportElement&) = delete;

  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
  // A disabled element does not print.
  bool Enabled = true;

  void SetBounds(double left, double top, double width, double height);
  ReportRect Bounds() const { return {Left, Top, Width, Height}; }
  // Paint order within the band.
  void BringToFront();
  void SendToBack();
  ReportBand& Band() const { return *band_; }

  // Adds what the element shows now to the canvas.
  virtual void Print(ReportCanvas& canvas) const = 0;

 protected:
  explicit ReportElement(ReportBand& band);

 private:
  friend class ReportBand;
  ReportBand* band_;
  std::int64_t z_ = 0;
};

// Frame line widths per side, in pixels; 0 draws no line.
struct FrameWidths {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  void SetAll(int width) { Left = Top = Right = Bottom = width; }
};

// A one-line text with font, alignment, background and frame.
class ReportTextElement : public ReportElement {
 public:
  TextAlignment Alignment = TextAlignment::Left;
  // Transparent shows what lies behind; otherwise the bounds are filled with Colour.
  bool Transparent = true;
  ReportColour Colour = kReportWhite;
  FrameWidths Frame;
  ReportColour FrameColour = kReportBlack;
  // Its cell in the table the report prints, for the exports; none: placed by where it printed.
  std::optional<TablePlace> Place;
  // Printed again at the head of a later part of what it heads: the exports that join the parts
  // into one table leave it out.
  bool Repeated = false;

  // The element's own font; until one is set, the report's font, also after that changes.
  const FontSpec& Font() const;
  void SetFont(const FontSpec& font) { font_ = font; }
  // The font to change in place: the element's own from now on.
  FontSpec& OwnFont();
  void SetFontColour(ReportColour colour) { OwnFont().Colour = colour; }

  // The text as it prints now, UTF-8.
  virtual std::string Text(const ReportCanvas& canvas) const = 0;
  void Print(ReportCanvas& canvas) const override;

 protected:
  using ReportElement::ReportElement;
  void PrintLine(ReportCanvas& canvas, std::string text, const ReportRect& bounds) const;
  void PrintFrame(ReportCanvas& canvas) const;

 private:
  std::optional<FontSpec> font_;
};

class ReportLabel : public ReportTextElement {
 public:
  explicit ReportLabel(ReportBand& band) : ReportTextElement(band) {}
  std::string Caption;  // UTF-8
  std::string Text(const ReportCanvas&) const override { return Caption; }
};

// A field of a table, read when its band prints. Numbers show as in the data grids.
class ReportDataText : public ReportTextElement {
 public:
  explicit ReportDataText(ReportBand& band) : ReportTextElement(band) {}
  // Throws ReportError when the open table has no such field; a closed table is checked when
  // the text prints.
  void SetField(dbf::Table& table, std::string_view field);
  std::string Text(const ReportCanvas&) const override;

 private:
  dbf::Table* table_ = nullptr;
  std::string field_;
};

// Fields and quoted literals joined by "+", as TURNO+' - '+NIVEL, over one table.
class ReportExpression : public ReportTextElement {
 public:
  explicit ReportExpression(ReportBand& band) : ReportTextElement(band) {}
  // Parsed here: throws ReportError for a malformed expression or a name the open table lacks.
  void SetExpression(dbf::Table& table, std::string_view expression);
  std::string Text(const ReportCanvas&) const override;

 private:
  struct Term {
    bool IsField = false;
    std::string Value;  // the literal's text, or the field's name
  };
  dbf::Table* table_ = nullptr;
  std::vector<Term> terms_;
};

// Lines of text wrapped to the memo's width, one below the other.
class ReportMemo : public ReportTextElement {
 public:
  explicit ReportMemo(ReportBand& band) : ReportTextElement(band) {}
  std::vector<std::string> Lines;  // UTF-8
  std::string Text(const ReportCanvas&) const override;
  void Print(ReportCanvas& canvas) const override;
};

enum class SystemDataKind { Date, Time, DateTime, PageNumber, DetailNumber };

// The date, time, page number or detail number, after a text ("P.: ", "Nº ").
class ReportSystemData : public ReportTextElement {
 public:
  explicit ReportSystemData(ReportBand& band) : ReportTextElement(band) {}
  SystemDataKind Data = SystemDataKind::Date;
  std::string Caption;  // UTF-8, printed before the value
  std::string Text(const ReportCanvas& canvas) const override;
};

enum class ShapeKind { Rectangle, HorizontalLine };

class ReportShape : public ReportElement {
 public:
  explicit ReportShape(ReportBand& band) : ReportElement(band) {}
  ShapeKind Shape = ShapeKind::Rectangle;
  ReportPen Pen;
  ReportBrush Brush;
  void Print(ReportCanvas& canvas) const override;
};

}  // namespace zuriplan
