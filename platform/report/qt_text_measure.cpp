/*
 * Measures text on a one-pixel image set to 96 dots per inch, so the metrics come out in pixels at
 * that resolution whatever the screen is. Each call builds new metrics from the font spec.
 */
#include "platform/report/qt_text_measure.h"

#include <QFontMetricsF>

#include "platform/report/qt_font.h"

namespace zuriplan {
namespace {

constexpr int kDotsPerMetre = 3780;  // 96 dpi

}  // namespace

QtTextMeasure::QtTextMeasure() : device_(1, 1, QImage::Format_RGB32) {
  device_.setDotsPerMeterX(kDotsPerMetre);
  device_.setDotsPerMeterY(kDotsPerMetre);
}

double QtTextMeasure::TextHeight(const FontSpec& font) const {
  const QFontMetricsF metrics(ToQFont(font), &device_);
  // The height leaves out the font's leading.
  return metrics.ascent() + metrics.descent();
}

double QtTextMeasure::TextWidth(const FontSpec& font, std::string_view text) const {
  const QFontMetricsF metrics(ToQFont(font), &device_);
  return metrics.horizontalAdvance(
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace zuriplan
