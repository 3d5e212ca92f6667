/*
 * Turns field values into their stored text and reads numbers back out of text. Both directions
 * use std::to_chars and std::from_chars, so the process locale never changes the decimal point. A
 * text counts as a number only when, after trimming spaces, all of it is one finite number.
 */
#include "platform/dbf/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zuriplan::dbf {

namespace {

// Only spaces are trimmed, not tabs. An all-blank text gives an empty view.
std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// Numbers become text with a decimal point whatever the process locale: the text goes into
// files (a number set into a character field) and is read back with std::from_chars.
std::string NumberToText(double number) {
  // Negative zero compares equal to 0, so it also comes out as "0".
  if (number == 0) return "0";  // no "-0"
  char buffer[32];
  // Fifteen significant digits in general format make 0.1 print as "0.1", not the longer digits of
  // its binary rounding. Very large values take exponent form, such as "1e+20".
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, 15);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

// Zero-padded decimal digits of a non-negative value below 10^width.
void AppendDigits(std::string& out, int value, int width) {
  char buffer[8];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  const std::size_t length = error == std::errc() ? static_cast<std::size_t>(end - buffer) : 0;
  // Pads with zeros up to width and adds none when the digits already fill it. For example, 7 at
  // width 2 gives "07".
  out.append(static_cast<std::size_t>(width) - std::min<std::size_t>(length, width), '0');
  out.append(buffer, length);
}

}  // namespace

std::string ValueToText(const Value& value) {
  if (const auto* number = std::get_if<double>(&value)) return NumberToText(*number);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* logical = std::get_if<bool>(&value)) return *logical ? "T" : "F";
  if (const auto* date = std::get_if<Date>(&value)) {
    std::string text;
    // Year 2024, month 3 and day 5 give "20240305"; the modulo keeps each part within its width.
    AppendDigits(text, date->Year % 10000, 4);
    AppendDigits(text, date->Month % 100, 2);
    AppendDigits(text, date->Day % 100, 2);
    return text;
  }
  return {};
}

std::optional<double> TextToNumber(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) return std::nullopt;
  // std::from_chars takes no leading '+', so it is stripped here and "+12" reads as 12.
  if (text.front() == '+') text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The end check refuses trailing text such as "12a". The isfinite check refuses "inf" and "nan",
  // which from_chars accepts.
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
    // A blank text counts as null here. Without this step TextToNumber would return nothing for
    // it, and the call would fail.
    if (TrimBlanks(*text).empty()) {
      number.reset();
      return true;
    }
    const std::optional<double> read = TextToNumber(*text);
    if (!read) return false;
    number = read;
    return true;
  }
  // Logicals and dates reach this line and leave number unchanged.
  return false;
}

}  // namespace zuriplan::dbf
