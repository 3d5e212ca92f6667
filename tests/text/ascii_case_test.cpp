/*
 * Checks that upper-casing and case-blind equality touch only the ASCII letters; bytes above 0x7F
 * and bordering punctuation stay apart.
 */
#include "platform/text/ascii_case.h"

#include <gtest/gtest.h>

namespace zuriplan {
namespace {

TEST(AsciiCase, OnlyAsciiLettersChange) {
  EXPECT_EQ(AsciiUpper("mañana 1º {z}"), "MAñANA 1º {Z}");
  EXPECT_EQ(AsciiUpper("ni\xF1o \xE9"), "NI\xF1O \xE9");  // Windows-1252 letters stay
  EXPECT_EQ(AsciiUpper('\xF1'), '\xF1');
  EXPECT_EQ(AsciiUpper('`'), '`');
  EXPECT_EQ(AsciiUpper('{'), '{');
}

struct NoCaseCase {
  const char* a;
  const char* b;
  bool equal;
};

TEST(AsciiCase, EqualsNoCase) {
  const NoCaseCase cases[] = {
      {"Otros", "OTROS", true}, {"", "", true},      {"abc", "abcd", false},
      {"\xF1", "\xD1", false},  {"a[", "A{", false}, {"Menu", "menú", false},
  };
  // '[' (0x5B) and '{' (0x7B) differ by 0x20 as 'A' and 'a' do, so only a check of the letter
  // range keeps them unequal.
  for (const auto& c : cases) EXPECT_EQ(EqualsNoCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

}  // namespace
}  // namespace zuriplan
