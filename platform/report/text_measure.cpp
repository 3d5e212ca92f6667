/*
 * Sizes text from the point size alone: 12 pt gives an em of 16 px, a line of 19.2 px, and 8 px
 * per character Cp1252Length counts.
 */
#include "platform/report/text_measure.h"

#include "platform/text/cp1252.h"

namespace zuriplan {
namespace {

double Em(const FontSpec& font) { return font.Size * kReportPixelsPerPoint; }

}  // namespace

double FixedTextMeasure::TextHeight(const FontSpec& font) const { return Em(font) * 1.2; }

double FixedTextMeasure::TextWidth(const FontSpec& font, std::string_view text) const {
  return static_cast<double>(Cp1252Length(text)) * Em(font) * 0.5;
}

}  // namespace zuriplan
