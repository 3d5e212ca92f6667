// A font as plain values: the settings keep them, the reports print with them, and the forms
// turn them into real fonts.
#pragma once

#include <cstdint>
#include <string>

namespace zuriplan {

// Not stored: a font dialog may set it, the ConfigFile keeps only colour, face and size.
struct FontStyle {
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;

  bool operator==(const FontStyle&) const = default;
};

// A font as plain values; the forms turn it into a real font.
struct FontSpec {
  std::string Name = "Arial";  // face name, UTF-8
  int32_t Size = 8;            // points
  FontStyle Style;
  int32_t Colour = 0;  // 0x00BBGGRR; a value with the top byte 0x80 names a system colour

  bool operator==(const FontSpec&) const = default;
};

}  // namespace zuriplan
