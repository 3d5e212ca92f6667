// Letter case of ASCII only, as the C library's toupper in the "C" locale: Windows-1252 letters
// such as "ñ" (0xF1) keep their case, whatever the process locale is.
#pragma once

#include <string>
#include <string_view>

namespace zuriplan {

constexpr char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string AsciiUpper(std::string_view text);

bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace zuriplan
