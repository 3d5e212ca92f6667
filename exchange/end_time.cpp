/*
 * Works out an hour's end time. The start text is parsed from "h:mm" or "h:mm:ss" into seconds
 * from midnight, the minutes are added, and the sum wraps within one day before it is formatted as
 * hours and two-digit minutes. PaddedTime puts a single "0" in front of short time texts.
 */
#include "exchange/end_time.h"

#include <charconv>
#include <cmath>

#include "exchange/partner_cursor.h"

namespace zuriplan {

namespace {

// Only one or two digits below the limit pass. "7" and "07" give 7, while "60" with a limit of 60,
// "123" or "+5" give nothing.
std::optional<int> Number(std::string_view text, int below) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || text.size() > 2 || error != std::errc() || end != text.data() + text.size() ||
      value < 0 || value >= below) {
    return std::nullopt;
  }
  return value;
}

// Seconds from midnight of "h:mm" or "h:mm:ss".
std::optional<int> SecondsOfDay(std::string_view text) {
  text = TrimmedView(text);
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view rest = text.substr(colon + 1);
  const std::size_t second = rest.find(':');
  const auto hours = Number(text.substr(0, colon), 24);
  const auto minutes = Number(rest.substr(0, second), 60);
  // Without a second colon the seconds are 0. "9:05:30" gives (9 × 60 + 5) × 60 + 30 = 32730.
  const auto seconds =
      second == std::string_view::npos ? std::optional(0) : Number(rest.substr(second + 1), 60);
  if (!hours || !minutes || !seconds) return std::nullopt;
  return (*hours * 60 + *minutes) * 60 + *seconds;
}

}  // namespace

std::optional<std::string> EndTime(std::string_view start, std::string_view minutes) {
  const std::optional<int> begin = SecondsOfDay(start);
  if (!begin || *begin == 0) return std::nullopt;
  minutes = TrimmedView(minutes);
  double length = 0;
  const auto [end, error] =
      std::from_chars(minutes.data(), minutes.data() + minutes.size(), length);
  if (minutes.empty() || error != std::errc() || end != minutes.data() + minutes.size() ||
      !std::isfinite(length)) {
    return std::nullopt;
  }
  constexpr long kDay = 24 * 60 * 60;
  // Fractional minutes round to whole seconds. Start "23:30" with "45" gives 87300 % 86400 = 900,
  // which is "0:15". Start "0:10" with "-20" gives -600, wrapped to 85800, which is "23:50".
  long seconds = (*begin + std::lround(length * 60)) % kDay;
  if (seconds < 0) seconds += kDay;
  const long minute = seconds / 60;
  const long mm = minute % 60;
  return std::to_string(minute / 60) + ":" + (mm < 10 ? "0" : "") + std::to_string(mm);
}

std::string PaddedTime(std::string_view time) {
  // "9:05" becomes "09:05", "10:05" stays as it is, and an empty text becomes "0".
  return (time.size() < 5 ? "0" : "") + std::string(time);
}

}  // namespace zuriplan
