// The fonts of the settings are plain values; the forms draw with Qt fonts made from them.
#pragma once

#include <QFont>

#include "model/settings.h"

namespace zuriplan {

QFont ToQFont(const FontSpec& spec);

}  // namespace zuriplan
