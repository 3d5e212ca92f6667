#include "model/half_hours.h"

#include "model/records.h"

namespace zuriplan {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view UpToZero(std::string_view text) { return text.substr(0, text.find('\0')); }

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

int ParseHalfHours(std::string_view text) {
  std::string_view hours = TrimBlanks(UpToZero(text).substr(0, 3));
  std::size_t end = 0;
  while (end < hours.size() && (IsDigit(hours[end]) || hours[end] == kHalfSign)) ++end;
  hours = hours.substr(0, end);
  // A half sign counts only as the last character; one before digits cuts the text there.
  const auto half = hours.find(kHalfSign);
  if (half != std::string_view::npos && half + 1 < hours.size()) hours = hours.substr(0, half);

  int value = 0;
  for (const char c : hours)
    if (IsDigit(c)) value = 10 * value + (c - '0');
  const bool endsWithHalf = !hours.empty() && hours.back() == kHalfSign;
  return 2 * value + (endsWithHalf ? 1 : 0);
}

int NthSessionLength(std::string_view text, int n) {
  text = UpToZero(text);
  std::size_t i = 0;
  for (int entry = 0; i < text.size(); ++entry) {
    const char c = text[i];
    int length;
    if (c == '(' || c == ')' || c == '.') {
      length = c;
      i += 1;
    } else if (IsDigit(c) && i + 1 < text.size() && text[i + 1] == kHalfSign) {
      length = 2 * (c - '0') + 1;
      i += 2;
    } else if (IsDigit(c)) {
      length = 2 * (c - '0');
      i += 1;
    } else {
      return 0;  // a blank or a stray "½" is no session: reading it as a length would be garbage
    }
    if (entry == n) return length;
  }
  return 0;
}

}  // namespace zuriplan
