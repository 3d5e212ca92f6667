/*
 * Tests the printf-like formatter. FormatPrintf fills a format from a vector of FormatArg values,
 * which are integers given as long long, doubles or strings. SameConversions compares the
 * conversion lists of two formats. FormatChecked uses a translated format only when its
 * conversions match the built-in one, and uses the built-in one otherwise. A conversion that
 * cannot be filled stays in the output as written instead of failing. Widths count characters, not
 * UTF-8 bytes, and the decimal point does not follow the C locale.
 */
#include "platform/text/message_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <vector>

namespace zuriplan {
namespace {

struct FormatCase {
  const char* format;
  std::vector<FormatArg> args;
  const char* expected;
};

TEST(FormatPrintf, FillsConversionsLikePrintf) {
  // Integers are written as long long literals so that each picks FormatArg's integer kind. "%c"
  // takes a code point and writes it as UTF-8: 0x20AC with width 3 gives two blanks, then "€".
  const FormatCase cases[] = {
      {"%d grups de %s (%2.1f h)", {3LL, std::string("MAT"), 4.5}, "3 grups de MAT (4.5 h)"},
      {"[%02d:%03d]", {7LL, 5LL}, "[07:005]"},
      {"%i %u %x %X %+d", {-4LL, 10LL, 255LL, 255LL, 6LL}, "-4 10 ff FF +6"},
      {"%u %x", {-1LL, -1LL}, "4294967295 ffffffff"},  // a negative int shows its 32 bits
      {"%.1f %1.1f %.2f %e %G",
       {0.25, 1.0, 2.0 / 3, 1500.0, 0.0001},
       "0.2 1.0 0.67 1.500000e+03 0.0001"},
      {"[%-6s][%6s][%.3s]",
       {std::string("ab"), std::string("ab"), std::string("abcdef")},
       "[ab    ][    ab][abc]"},
      {"[%-6s][%.2s]",
       {std::string("año"), std::string("ñú€")},
       "[año   ][ñú]"},  // widths count characters
      {"%c%c%3c", {65LL, 0xF1LL, 0x20ACLL}, "Añ  €"},
      {"100%% %s", {std::string("hecho")}, "100% hecho"},
      {"sin conversiones", {}, "sin conversiones"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatPrintf(c.format, c.args), c.expected) << c.format;
}

TEST(FormatPrintf, WrongOrMissingArgumentsAndUnsupportedConversionsStayAsText) {
  // A conversion whose argument has the wrong kind, is missing, or is unsupported is copied
  // unchanged. Unsupported conversions consume no argument, which is why "x" still reaches the
  // final %s.
  const FormatCase cases[] = {
      {"%s y %d", {5LL, std::string("x")}, "%s y %d"},  // wrong kinds: each written as it stands
      {"%d de %d", {1LL}, "1 de %d"},                   // missing
      {"%5.1f", {2LL}, "%5.1f"},                        // an integer for a floating conversion
      {"%c", {std::string("a")}, "%c"},
      {"%n%p%*d%ld %s", {std::string("x")}, "%n%p%*d%ld x"},  // unsupported take no argument
      {"%99999d|%d", {1LL}, "%99999d|1"},                     // absurd widths are refused
      {"fin %", {}, "fin %"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatPrintf(c.format, c.args), c.expected) << c.format;
}

struct SameCase {
  const char* translated;
  const char* builtin;
  bool same;
};

// Each case is checked in both directions, so the comparison must be symmetric. Only the sequence
// of conversion kinds counts, and an unsupported conversion on either side makes two formats
// differ even when they are identical.
TEST(SameConversions, ComparesNumberOrderAndKindOnly) {
  const SameCase cases[] = {
      {"%d groups of %s (%5.2f h)", "%d grups de %s (%2.1f h)", true},  // words, widths, precisions
      {"%-3i %x %c 50%%", "%05u %X %c", true},                          // %% is no conversion
      {"sin nada", "nada de nada", true},
      {"%s grups de %d", "%d grups de %s", false},  // order
      {"%d grups", "%d grups de %s", false},        // fewer
      {"%d %s %s", "%d %s", false},                 // more
      {"%f", "%d", false},                          // kind
      {"%c", "%d", false},
      {"%s", "%c", false},
      {"%n", "%n", false},  // unsupported on both sides
      {"%*d", "%d", false},
      {"%d", "%ld", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SameConversions(c.translated, c.builtin), c.same)
        << c.translated << " / " << c.builtin;
    EXPECT_EQ(SameConversions(c.builtin, c.translated), c.same)
        << c.builtin << " / " << c.translated;
  }
}

TEST(FormatChecked, UsesTheTranslationOnlyWhenItAsksForTheSameArguments) {
  // The built-in format asks for a string, then a floating value, then an integer.
  constexpr std::string_view builtin = "Nº de grup. en %s hora: %2.1f es %d";
  const std::string group = "1ESOA";
  // The conversions match, so the translation is used with its own width and precision, and 2.5
  // prints as 2.50.
  EXPECT_EQ(FormatChecked("Groups in %s at hour %4.2f: %d", builtin, group, 2.5, 3),
            "Groups in 1ESOA at hour 2.50: 3");
  // This and the next three translations reorder, drop or change the kind of conversions, or add
  // an unsupported one, so each falls back to the built-in format.
  EXPECT_EQ(FormatChecked("%d: hour %2.1f in %s", builtin, group, 2.5, 3),
            "Nº de grup. en 1ESOA hora: 2.5 es 3");
  EXPECT_EQ(FormatChecked("Groups in %s", builtin, group, 2.5, 3),
            "Nº de grup. en 1ESOA hora: 2.5 es 3");
  EXPECT_EQ(FormatChecked("%s %s %s", builtin, group, 2.5, 3),
            "Nº de grup. en 1ESOA hora: 2.5 es 3");
  EXPECT_EQ(FormatChecked("%s %f %d %n", builtin, group, 2.5, 3),
            "Nº de grup. en 1ESOA hora: 2.5 es 3");
}

TEST(FormatChecked, ConvertsEveryKindOfArgument) {
  enum class Day { Lunes = 1 };
  const char* cString = "c";
  // Arguments of plain C++ types become FormatArg kinds: short, unsigned, the enum and bool as
  // integers, float and double as floating values, and the three string types as text.
  EXPECT_EQ(FormatChecked("", "%d %u %d %d %.1f %.1f %s %s %s", short{-2}, 7u, Day::Lunes, true,
                          1.5f, 2.25, cString, std::string("str"), std::string_view("sv")),
            "-2 7 1 1 1.5 2.2 c str sv");
  // A char given for %c is read as a Windows-1252 byte and written as UTF-8, so '\x80' comes out
  // as "€" and not as code point 0x80.
  EXPECT_EQ(FormatChecked("", "%c%c%c", 'z', '\xF1', '\x80'),
            "zñ€");  // a char is a Windows-1252 byte
}

TEST(FormatPrintf, DecimalPointIsAlwaysAPoint) {
  // The numeric locale is saved here and restored right after formatting, so the switch does not
  // leak into other tests.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  const char* commaLocales[] = {"es_ES.UTF-8", "es_ES.utf8", "de_DE.UTF-8", "de_DE.utf8",
                                "fr_FR.UTF-8"};
  bool switched = false;
  // Any one installed comma locale is enough; the || stops trying once setlocale has accepted a
  // name.
  for (const char* name : commaLocales)
    switched = switched || std::setlocale(LC_NUMERIC, name) != nullptr;
  // Without a comma locale the test would prove nothing, so it is skipped instead of passing.
  if (!switched) GTEST_SKIP() << "no locale with a decimal comma is installed";
  const std::vector<FormatArg> args = {2.5};
  const std::string formatted = FormatPrintf("%.1f", args);
  // Restored before the check, so a failing EXPECT still leaves the locale as it was.
  std::setlocale(LC_NUMERIC, previous.c_str());
  EXPECT_EQ(formatted, "2.5");
}

}  // namespace
}  // namespace zuriplan
