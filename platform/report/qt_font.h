// Fonts are plain values in the settings and the reports; the forms and the report painting
// draw with Qt fonts made from them.
#pragma once

#include <QFont>

#include "platform/report/font_spec.h"

namespace zuriplan {

QFont ToQFont(const FontSpec& spec);

// The font a font dialog chose, in colour: a font dialog has none, so the caller's is kept.
FontSpec ToFontSpec(const QFont& font, int32_t colour);

}  // namespace zuriplan
