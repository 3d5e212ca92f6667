#include "model/abbrev_match.h"

#include <gtest/gtest.h>

namespace zuriplan {
namespace {

TEST(MatchAbbrev, FollowsTheWildcardRules) {
  const struct {
    const char* pattern;
    const char* text;
    int upper;
    int expected;
  } cases[] = {
      {"A*", "AB", 0, 1},
      {"A*", "A", 0, 1},
      {"A*", "BA", 0, 0},
      {"*B", "AB", 0, 1},
      {"*B", "B", 0, 1},
      {"*B", "BA", 0, 1},
      {"*B", "AC", 0, 0},
      {"*", "", 0, 1},
      {"*", "XYZ", 0, 1},
      {"AB", "AB", 0, 1},
      {"AB", "ab", 0, 0},
      {"AB", "ab", 1, 1},
      {"AB", "ABC", 0, 0},
      {"", "", 0, 1},
      {"", "A", 0, 0},
      {"a*", "AB", 1, 1},
      {"*b", "AB", 0, 0},
      {"*b", "AB", 1, 1},
      // A "*" inside the pattern is a plain character unless it is the last or the only one.
      {"A*B", "AXB", 0, 0},
      {"A*B", "A*B", 0, 1},
      {"A**", "A*X", 0, 1},
      {"A**", "AX", 0, 0},
      {"**", "*X", 0, 1},
      // Upper-casing touches ASCII only: Windows-1252 "ñ" (0xF1) stays apart from "Ñ" (0xD1).
      {"\xF1*", "\xD1X", 1, 0},
      {"\xF1*", "\xF1X", 1, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchAbbrev(c.pattern, c.text, c.upper), c.expected)
        << "pattern \"" << c.pattern << "\" text \"" << c.text << "\" upper " << c.upper;
  }
}

}  // namespace
}  // namespace zuriplan
