/*
 * Checks the conversion of code page 850 bytes to Windows-1252: single bytes through
 * Cp850ToCp1252, with each result turned into UTF-8 by Cp1252ToUtf8 so cases can be written as
 * plain characters, and whole fixed fields through Cp850ToCp1252InPlace. The ASCII half must pass
 * through unchanged, bytes with no Windows-1252 character must become "?", and the upper half must
 * reach each Windows character exactly once.
 */
#include "platform/text/cp850.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/text/cp1252.h"

namespace zuriplan {
namespace {

TEST(Cp850, SpanishAndOtherWesternLettersTakeTheirWindowsBytes) {
  struct Case {
    unsigned char oem;
    const char* utf8;
  };
  const Case cases[] = {
      {0xA4, "ñ"}, {0xA5, "Ñ"}, {0xA6, "ª"}, {0xA7, "º"}, {0xAB, "½"},      {0xA0, "á"},
      {0x82, "é"}, {0xA1, "í"}, {0xA2, "ó"}, {0xA3, "ú"}, {0x81, "ü"},      {0x80, "Ç"},
      {0x90, "É"}, {0xB5, "Á"}, {0xD6, "Í"}, {0xE0, "Ó"}, {0xE9, "Ú"},      {0xAD, "¡"},
      {0xA8, "¿"}, {0x9F, "ƒ"}, {0xF8, "°"}, {0xE1, "ß"}, {0xFF, "\u00A0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    // The byte is widened to a one-character string so Cp1252ToUtf8 can turn it into the UTF-8
    // spelled in the case; for example, 0xA4 must come out as "ñ".
    EXPECT_EQ(Cp1252ToUtf8(std::string(1, Cp850ToCp1252(static_cast<char>(c.oem)))), c.utf8);
  }
}

TEST(Cp850, AsciiStaysAndCharactersWithoutAWindowsFormBecomeQuestionMarks) {
  for (int byte = 0; byte < 0x80; ++byte)
    EXPECT_EQ(Cp850ToCp1252(static_cast<char>(byte)), static_cast<char>(byte));
  for (const unsigned char boxOrBlock : {0xB0, 0xB3, 0xBF, 0xC4, 0xCD, 0xD5, 0xDB, 0xF2, 0xFE})
    EXPECT_EQ(Cp850ToCp1252(static_cast<char>(boxOrBlock)), '?') << int{boxOrBlock};
}

// Code page 850 holds every character of 0xA0..0xFF of Windows-1252 once, and "ƒ" besides: a
// row shifted or typed twice in the table breaks this.
TEST(Cp850, UpperHalfReachesEachWindowsCharacterOnce) {
  std::multiset<unsigned char> reached;
  for (int byte = 0x80; byte < 0x100; ++byte) {
    const auto windows = static_cast<unsigned char>(Cp850ToCp1252(static_cast<char>(byte)));
    // "?" is left out because every box-drawing and block byte maps to it, so it would repeat many
    // times.
    if (windows != '?') reached.insert(windows);
  }
  // Seeded with 0x83, the one expected value outside 0xA0..0xFF; the loop below adds each of
  // 0xA0..0xFF once.
  std::multiset<unsigned char> expected{0x83};
  for (int byte = 0xA0; byte < 0x100; ++byte) expected.insert(static_cast<unsigned char>(byte));
  EXPECT_EQ(reached, expected);
}

TEST(Cp850, FieldsAreConvertedWholeAndOnce) {
  // The field holds bytes after its first zero. The expected bytes show that all 8 are converted:
  // 0xA5 past the zero still becomes 0xD1, and zeros stay zero.
  char field[8] = {'\xA4', 'a', '\0', '\xA5', '\0', '\0', '\0', '\0'};
  Cp850ToCp1252InPlace(field);
  EXPECT_EQ(std::string(field, 8), std::string("\xF1"
                                               "a\0\xD1\0\0\0\0",
                                               8));
}

}  // namespace
}  // namespace zuriplan
