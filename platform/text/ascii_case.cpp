/*
 * Upper-cases a whole string and compares two strings case-blind through the single-character
 * AsciiUpper; strings of different lengths never compare equal.
 */
#include "platform/text/ascii_case.h"

#include <algorithm>

namespace zuriplan {

std::string AsciiUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = AsciiUpper(c);
  return upper;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

}  // namespace zuriplan
