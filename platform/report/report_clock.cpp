/*
 * Supplies the report's clock and writes a date or time through a simple format. Format scans the
 * format left to right and, at each position, replaces the first listed field that matches there.
 * Where no field matches it copies one character. Digits gives the zero-padded numbers.
 */
#include "platform/report/report_clock.h"

#include <charconv>
#include <ctime>
#include <string_view>
#include <utility>

namespace zuriplan {
namespace {

std::string Digits(int value, int width) {
  char buffer[16];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  std::string text(buffer, end);
  // Pads on the left only: Digits(7, 2) gives "07". A longer value is never cut, so Digits(12345,
  // 4) gives "12345".
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), '0');
  return text;
}

// Replaces each field of the format, longest first, by its value.
std::string Format(const std::string& format,
                   std::initializer_list<std::pair<std::string_view, std::string>> fields) {
  std::string text;
  for (std::size_t i = 0; i < format.size();) {
    bool replaced = false;
    for (const auto& [field, value] : fields) {
      // The first field in the list that matches wins, so the caller must list a field before any
      // shorter field that is its prefix. Near the end of the format, substr gives a shorter
      // piece, which simply fails to match.
      if (std::string_view(format).substr(i, field.size()) == field) {
        text += value;
        i += field.size();
        replaced = true;
        break;
      }
    }
    // No field starts here: one character is copied as it is.
    if (!replaced) text += format[i++];
  }
  return text;
}

}  // namespace

ReportDateTime LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0, so both are shifted to calendar values.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string FormatReportDate(const ReportDateTime& when, const std::string& format) {
  // The month is "mm" and the minutes are "nn", so date and time formats never compete for the
  // same field.
  return Format(
      format,
      {{"yyyy", Digits(when.Year, 4)}, {"dd", Digits(when.Day, 2)}, {"mm", Digits(when.Month, 2)}});
}

std::string FormatReportTime(const ReportDateTime& when, const std::string& format) {
  return Format(format, {{"hh", Digits(when.Hour, 2)},
                         {"nn", Digits(when.Minute, 2)},
                         {"ss", Digits(when.Second, 2)}});
}

}  // namespace zuriplan
