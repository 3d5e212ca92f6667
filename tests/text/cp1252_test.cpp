#include "platform/text/cp1252.h"

#include <gtest/gtest.h>

namespace zuriplan {
namespace {

TEST(Cp1252, EveryByteComesBackUnchanged) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  const std::string utf8 = Cp1252ToUtf8(all);
  EXPECT_EQ(Utf8ToCp1252(utf8), all);
  EXPECT_EQ(Cp1252Length(utf8), 256u);
}

struct CharacterCase {
  const char* utf8;
  const char* cp1252;
};

TEST(Cp1252, CharactersTakeTheirWindowsBytes) {
  const CharacterCase cases[] = {
      {"½", "\xBD"},      {"€", "\x80"},      {"ñ", "\xF1"},           {"Ñ", "\xD1"},
      {"Š", "\x8A"},      {"Ÿ", "\x9F"},      {"“…”", "\x93\x85\x94"}, {"\u0081", "\x81"},
      {"\u008D", "\x8D"}, {"\u009D", "\x9D"},  // undefined bytes as C1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
  }
  const std::string_view withZero("a\0b", 3);
  EXPECT_EQ(Utf8ToCp1252(withZero), withZero);
  EXPECT_EQ(Cp1252ToUtf8(withZero), withZero);
}

TEST(Cp1252, UnmappableAndMalformedBecomeOneQuestionMarkEach) {
  const CharacterCase cases[] = {
      {"Ω", "?"},       // no Windows-1252 form
      {"\u0080", "?"},  // a C1 control that 0x80 does not stand for
      {"日本", "??"},
      {"😀x", "?x"},
      {"\xF1", "?"},              // a Windows-1252 byte passed as UTF-8
      {"a\xC3", "a?"},            // cut in the middle
      {"\xC0\xAF", "??"},         // overlong lead bytes are never valid
      {"\xE0\x80\xAF", "?"},      // overlong
      {"\xED\xA0\x80", "?"},      // surrogate
      {"\xF4\x90\x80\x80", "?"},  // beyond U+10FFFF
      {"\x80z", "?z"},            // stray continuation
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
    EXPECT_EQ(Cp1252Length(c.utf8), std::string_view(c.cp1252).size());
    EXPECT_FALSE(HasCp1252Form(c.utf8));
  }
}

// What a box may not take: a letter that would be stored as "?", the zero character that would
// end the stored text, and the controls that would split an exported line; a memo keeps its
// line breaks.
TEST(Cp1252, UnstorableCharactersAreCountedWithLineBreaksOnlyInMemos) {
  const struct {
    std::string_view utf8;
    std::size_t line;
    std::size_t memo;
  } cases[] = {
      {"¿Qué? 3½ €", 0, 0}, {"Łódź Ωmega", 3, 3}, {std::string_view("ab\0cd", 5), 1, 1},
      {"a\tb", 1, 1},       {"a\nb\rc", 2, 1},    {"\x7F\u0081", 2, 2},
      {"a\xC3", 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.utf8));
    EXPECT_EQ(UnstorableCount(c.utf8, false), c.line);
    EXPECT_EQ(UnstorableCount(c.utf8, true), c.memo);
  }
}

TEST(Cp1252, ATextHasItsFormOnlyWhenEveryCharacterHasAByte) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_TRUE(HasCp1252Form(Cp1252ToUtf8(all)));
  EXPECT_TRUE(HasCp1252Form("¿Qué? 3½ €"));
  EXPECT_TRUE(HasCp1252Form(""));
  for (const char* text : {"Łukasz Ćwik", "Ştiinţe şi muzică", "a\u2028b"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(HasCp1252Form(text));
  }
}

}  // namespace
}  // namespace zuriplan
