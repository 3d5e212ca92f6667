/*
 * Tests the text helpers. AtoL parses a decimal long and clamps on overflow. TrimRight and
 * TrimLeft work on std::string and on fixed char arrays. CopyTextAt writes text at an offset into
 * a bounded buffer. Trimming a fixed array must zero the cut bytes and stay inside the array even
 * without a terminator, and CopyTextAt runs between guard bytes so any write past either end
 * shows.
 */
#include "model/text_helpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace zuriplan {
namespace {

// Leading whitespace is skipped and one sign is allowed directly before the digits, so "- 5" reads
// 0. Parsing stops at the first non-digit, and overflow clamps to LONG_MAX or LONG_MIN.
TEST(AtoL, ReadsLikeTheCLibraryAndSaturates) {
  const struct {
    const char* text;
    long expected;
  } cases[] = {
      {"", 0},
      {"42", 42},
      {" \t\n 42", 42},
      {"-17x", -17},
      {"+8", 8},
      {"12 3", 12},
      {"abc", 0},
      {"- 5", 0},
      {"0007", 7},
      {"99999999999999999999999", LONG_MAX},
      {"-99999999999999999999999", LONG_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(AtoL(c.text), c.expected) << '"' << c.text << '"';
}

// Only spaces are trimmed: tabs at either end stay in place.
TEST(Trim, StringsLoseOnlyTheirOuterBlanks) {
  const struct {
    const char* text;
    const char* right;
    const char* left;
  } cases[] = {
      {"  a b  ", "  a b", "a b  "},  {"   ", "", ""}, {"", "", ""}, {"ab", "ab", "ab"},
      {"\tab\t", "\tab\t", "\tab\t"},  // only blanks are trimmed
  };
  for (const auto& c : cases) {
    std::string right = c.text, left = c.text;
    TrimRight(right);
    TrimLeft(left);
    EXPECT_EQ(right, c.right) << '"' << c.text << '"';
    EXPECT_EQ(left, c.left) << '"' << c.text << '"';
  }
}

// The array overloads take their size from the array type. A 5-byte field with no terminator is
// trimmed inside its 5 bytes, and the following member keeps its 'Z'.
TEST(Trim, FixedFieldsKeepTheirTerminatorAndZeroWhatWasCut) {
  char right[6] = "ab  ";
  TrimRight(right);
  EXPECT_EQ(0, std::memcmp(right, "ab\0\0\0\0", 6));

  char left[6] = "  ab";
  TrimLeft(left);
  EXPECT_EQ(0, std::memcmp(left, "ab\0\0\0\0", 6));

  // A field read from a file may lack its terminator; trimming stays inside it.
  struct {
    char field[5] = {'a', 'b', ' ', ' ', ' '};
    char after = 'Z';
  } unterminated;
  TrimRight(unterminated.field);
  EXPECT_EQ(0, std::memcmp(unterminated.field, "ab\0\0\0", 5));
  EXPECT_EQ(unterminated.after, 'Z');
}

// The result is the index of the last byte written, or the offset when nothing is written. For
// example, "abc" at 2 fills bytes 2 to 4 and returns 4, while "abcdef" at 5 is cut after 3 bytes
// and returns 7.
TEST(CopyTextAt, WritesInsideTheBufferOnly) {
  const struct {
    const char* text;
    int offset;
    int expectedResult;
    const char* expectedBuffer;  // the 8 bytes of the buffer afterwards
  } cases[] = {
      {"abc", 2, 4, "..abc..."},   {"", 3, 3, "........"},
      {"x", 0, 0, "x......."},     {"abcdef", 5, 7, ".....abc"},  // cut at the end of the buffer
      {"abc", 8, 8, "........"},                                  // offset past the end: nothing
      {"abc", -1, -1, "........"},                                // negative offset: nothing
  };
  for (const auto& c : cases) {
    // Two '#' guard bytes on each side of the 8-byte buffer show any write outside it.
    char memory[12];
    std::memset(memory, '#', sizeof memory);
    char* buffer = memory + 2;
    std::memset(buffer, '.', 8);
    EXPECT_EQ(CopyTextAt({buffer, 8}, c.text, c.offset), c.expectedResult) << c.text << c.offset;
    EXPECT_EQ(std::string(buffer, 8), c.expectedBuffer) << c.text << c.offset;
    EXPECT_EQ(std::string(memory, 2), "##");
    EXPECT_EQ(std::string(memory + 10, 2), "##");
  }
}

}  // namespace
}  // namespace zuriplan
