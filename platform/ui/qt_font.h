// The fonts of the settings are plain values; the forms draw with Qt fonts made from them.
#pragma once

#include <QFont>

#include "model/settings.h"

namespace zuriplan {

QFont ToQFont(const FontSpec& spec);

// The font a font dialog chose, in colour: a font dialog has none, so the caller's is kept.
FontSpec ToFontSpec(const QFont& font, int32_t colour);

}  // namespace zuriplan
