/*
 * Matches abbreviation patterns against text character by character, upper-casing only on request
 * and copying neither string.
 */
#include "model/abbrev_match.h"

#include <algorithm>

#include "platform/text/ascii_case.h"

namespace zuriplan {
namespace {

// Compares characters, upper-cased when asked; no copies, since lookups run this per record.
struct CharEqual {
  bool upper;
  bool operator()(char a, char b) const { return upper ? AsciiUpper(a) == AsciiUpper(b) : a == b; }
};

bool Equal(std::string_view a, std::string_view b, CharEqual equal) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), equal);
}

}  // namespace

int MatchAbbrev(std::string_view pattern, std::string_view text, int upper) {
  const CharEqual equal{upper == 1};
  // Only upper == 1 upper-cases. With upper 1, "MAT*" against "Matemáticas" finds lastStar 3, the
  // last index, so the prefix "MAT" matches "Mat".
  if (pattern == "*" || Equal(pattern, text, equal)) return 1;
  const size_t lastStar = pattern.rfind('*');
  if (lastStar == std::string_view::npos) return 0;
  if (lastStar > 0) {
    // A star inside the pattern, as in "A*B", matches nothing.
    if (lastStar != pattern.size() - 1) return 0;
    const std::string_view prefix = pattern.substr(0, lastStar);
    return text.size() >= prefix.size() && Equal(text.substr(0, prefix.size()), prefix, equal);
  }
  const std::string_view rest = pattern.substr(1);
  // Here the only star is at index 0. For "*ate" the code searches for "ate".
  return std::search(text.begin(), text.end(), rest.begin(), rest.end(), equal) != text.end();
}

}  // namespace zuriplan
