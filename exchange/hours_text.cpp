/*
 * Turns a partner's hours value, a number or a text, into the assignment table's hours text and
 * into whole hours, and turns whole hours into a session split. HoursFieldText and WholeHours
 * share one text parser, ParseHoursText, and one range test for numbers.
 */
#include "exchange/hours_text.h"

#include <charconv>
#include <cmath>

#include "exchange/partner_cursor.h"
#include "model/records.h"

namespace zuriplan {

namespace {

constexpr std::size_t kHoursWidth = 3;
// Hours a partner's number may stand for; the range is tested before any cast.
constexpr double kHoursLimit = 1e6;

// NaN fails both comparisons, so it counts as no hours, as do negative values and values of a
// million or more.
bool IsHoursNumber(double number) { return number >= 0 && number < kHoursLimit; }  // not NaN

// A lone half gets no leading zero: (0, half) gives "½", (2, half) gives "2½", and (0, no half)
// gives "0".
std::string HalfHoursText(long whole, bool half) {
  if (whole == 0 && half) return std::string(1, kHalfSign);
  return std::to_string(whole) + (half ? std::string(1, kHalfSign) : "");
}

// Digits, then optionally "½", or a point or comma followed by digits: the hours as whole hours
// and a half, or nothing when the text is no hours.
std::optional<std::pair<long, bool>> ParseHoursText(std::string_view text) {
  // Only the first fraction digit decides. "2.5" gives 2 and a half, ",7" gives 0 and a half, and
  // "2.49" gives 2 whole hours. "3x" and "" give nothing, as does a count too large for long.
  std::size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  long whole = 0;
  if (digits > 0 && std::from_chars(text.data(), text.data() + digits, whole).ec != std::errc())
    return std::nullopt;
  const std::string_view rest = text.substr(digits);
  if (rest.empty()) return digits > 0 ? std::optional(std::pair(whole, false)) : std::nullopt;
  if (rest.size() == 1 && rest.front() == kHalfSign) return std::pair(whole, true);
  if ((rest.front() != '.' && rest.front() != ',') || rest.size() == 1) return std::nullopt;
  const std::string_view fraction = rest.substr(1);
  for (char c : fraction) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return std::pair(whole, fraction.front() >= '5');
}

}  // namespace

std::string HoursFieldText(const dbf::Value& hours) {
  if (dbf::IsNull(hours)) return {};
  if (const auto* number = std::get_if<double>(&hours)) {
    if (!IsHoursNumber(*number)) return dbf::ValueToText(hours).substr(0, kHoursWidth);
    const double whole = std::floor(*number);
    // For example, 2.7 gives "2½" and 2.3 gives "2".
    return HalfHoursText(static_cast<long>(whole), *number - whole >= 0.5);
  }
  const std::string text = dbf::ValueToText(hours);
  const std::string_view trimmed = TrimmedView(text);
  if (trimmed.empty()) return {};
  if (const auto parsed = ParseHoursText(trimmed))
    return HalfHoursText(parsed->first, parsed->second);
  return text.substr(0, kHoursWidth);
}

int WholeHours(const dbf::Value& hours) {
  if (const auto* number = std::get_if<double>(&hours)) {
    return IsHoursNumber(*number) ? static_cast<int>(*number) : 0;
  }
  const std::string text = dbf::ValueToText(hours);
  const auto parsed = ParseHoursText(TrimmedView(text));
  return parsed && parsed->first < kHoursLimit ? static_cast<int>(parsed->first) : 0;
}

// 7 hours over 5 days give "2221". 30 hours give fourteen "2" and no "1", which stands for 28
// hours.
std::string SessionSplit(int hours, int daysPerWeek) {
  constexpr int kMostPairs = 14;
  if (hours <= 0) return {};
  if (hours <= daysPerWeek) return std::string(static_cast<std::size_t>(hours), '1');
  return std::string(static_cast<std::size_t>(std::min(hours / 2, kMostPairs)), '2') +
         (hours % 2 == 1 ? "1" : "");
}

}  // namespace zuriplan
