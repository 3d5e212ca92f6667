// Text metrics of the installed fonts at 96 dots per inch, the report's own resolution.
#pragma once

#include <QImage>

#include "platform/report/text_measure.h"

namespace zuriplan {

class QtTextMeasure : public TextMeasure {
 public:
  QtTextMeasure();
  double TextHeight(const FontSpec& font) const override;
  double TextWidth(const FontSpec& font, std::string_view text) const override;

 private:
  QImage device_;  // a 96 dpi device the metrics are taken for
};

}  // namespace zuriplan
