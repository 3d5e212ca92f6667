#include "platform/dbf/value.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace zuriplan::dbf {

namespace {

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string NumberToText(double number) {
  if (number == 0) return "0";  // no "-0"
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15g", number);
  return buffer;
}

}  // namespace

std::string ValueToText(const Value& value) {
  if (const auto* number = std::get_if<double>(&value)) return NumberToText(*number);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* logical = std::get_if<bool>(&value)) return *logical ? "T" : "F";
  if (const auto* date = std::get_if<Date>(&value)) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", date->Year % 10000, date->Month % 100,
                  date->Day % 100);
    return buffer;
  }
  return {};
}

std::optional<double> TextToNumber(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) return std::nullopt;
  if (text.front() == '+') text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

bool ValueToNumber(const Value& value, std::optional<double>& number) {
  if (IsNull(value)) {
    number.reset();
    return true;
  }
  if (const auto* stored = std::get_if<double>(&value)) {
    number = *stored;
    return true;
  }
  if (const auto* text = std::get_if<std::string>(&value)) {
    if (TrimBlanks(*text).empty()) {
      number.reset();
      return true;
    }
    const std::optional<double> read = TextToNumber(*text);
    if (!read) return false;
    number = read;
    return true;
  }
  return false;
}

}  // namespace zuriplan::dbf
