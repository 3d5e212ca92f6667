/*
 * Parses integers the way atol does and trims blanks from strings and fixed fields. The span trims
 * go through TrimField, which reads the field up to its terminator and rewrites it only when
 * trimming removed something.
 */
#include "model/text_helpers.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

constexpr bool IsCSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Trims a fixed field with the given trim; a trimmed text is shorter than the field, so it
// always keeps its terminator.
template <class Trim>
void TrimField(std::span<char> field, Trim trim) {
  const std::string_view contents = FieldText(field.data(), field.size());
  const std::string_view trimmed = trim(contents);
  // A field with nothing to trim is left exactly as it was.
  if (trimmed.size() != contents.size()) SetFieldText(field.data(), field.size(), trimmed);
}

}  // namespace

long AtoL(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsCSpace(text[i])) ++i;
  bool negative = false;
  // Only a '-' sets negative; a '+' just moves past the sign.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Accumulate towards the sign's side, so that LONG_MIN is reachable and overflow saturates.
  long value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    const int digit = text[i] - '0';
    if (negative) {
      // Truncation toward zero rounds this negative quotient up, which gives exactly the smallest
      // value for which value * 10 - digit still fits in long.
      if (value < (LONG_MIN + digit) / 10) return LONG_MIN;
      value = value * 10 - digit;
    } else {
      // This mirrors the negative case: value * 10 + digit fits exactly when value is at most
      // (LONG_MAX - digit) / 10.
      if (value > (LONG_MAX - digit) / 10) return LONG_MAX;
      value = value * 10 + digit;
    }
  }
  return value;
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  const size_t last = text.find_last_not_of(' ');
  // Text that is all blanks, or empty, gives an empty view at the start of text.
  return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

void TrimRight(std::string& text) { text.resize(WithoutTrailingBlanks(text).size()); }

// Erases as many leading characters as WithoutLeadingBlanks dropped.
void TrimLeft(std::string& text) { text.erase(0, text.size() - WithoutLeadingBlanks(text).size()); }

void TrimRight(std::span<char> field) { TrimField(field, WithoutTrailingBlanks); }

void TrimLeft(std::span<char> field) { TrimField(field, WithoutLeadingBlanks); }

int CopyTextAt(std::span<char> buffer, std::string_view text, int offset) {
  if (offset < 0 || static_cast<size_t>(offset) >= buffer.size()) return offset;
  const size_t count = std::min(text.size(), buffer.size() - static_cast<size_t>(offset));
  if (count == 0) return offset;
  std::memcpy(buffer.data() + offset, text.data(), count);
  // Example: with a buffer of 10, offset 8 and text "abc", count is 2, positions 8 and 9 are
  // written, and the call returns 9.
  return offset + static_cast<int>(count) - 1;
}

}  // namespace zuriplan
