// Restriction codes written byte for byte, as a data file may hold them.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "model/restriction_entry.h"

namespace zuriplan::testing {

using CodeBytes = std::array<char, kRestrictionCodeSize>;

// entries: up to ten entries of four bytes each; the rest of the code is zero.
inline CodeBytes CodeOf(std::string_view entries) {
  CodeBytes code{};
  std::copy_n(entries.begin(), std::min(entries.size(), code.size() - 1), code.begin());
  return code;
}

}  // namespace zuriplan::testing
