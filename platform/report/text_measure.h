// How tall and wide a text prints, in report pixels (1/96 inch; a point is 96/72 px). The
// layouts size their bands from it; the Qt measure gives real font metrics, the fixed one
// metrics that never depend on the fonts a machine has.
#pragma once

#include <string_view>

#include "platform/report/font_spec.h"

namespace zuriplan {

inline constexpr double kReportPixelsPerInch = 96.0;
inline constexpr double kReportPixelsPerPoint = kReportPixelsPerInch / 72.0;

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // Ascent plus descent of the font.
  virtual double TextHeight(const FontSpec& font) const = 0;
  // The advance of a UTF-8 text.
  virtual double TextWidth(const FontSpec& font, std::string_view text) const = 0;
};

// Every character half an em wide, a line 1.2 em high.
class FixedTextMeasure : public TextMeasure {
 public:
  double TextHeight(const FontSpec& font) const override;
  double TextWidth(const FontSpec& font, std::string_view text) const override;
};

}  // namespace zuriplan
