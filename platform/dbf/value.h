// A field value as the tables hand it out and take it in. Texts are Windows-1252 bytes, as
// stored in the file; numbers are floating point whatever the field's width and decimals.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zuriplan::dbf {

struct Date {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  auto operator<=>(const Date&) const = default;
};

// Null (a blank field), a number, a text, a logical or a date.
using Value = std::variant<std::monostate, double, std::string, bool, Date>;

inline bool IsNull(const Value& value) { return std::holds_alternative<std::monostate>(value); }

// The text form of a value: numbers in the shortest decimal form ("3", "2.5"), logicals "T" or
// "F", dates "YYYYMMDD", null "".
std::string ValueToText(const Value& value);

// A number written in text: blanks around it are allowed, nothing else. Nothing for any other
// text, the empty one included.
std::optional<double> TextToNumber(std::string_view text);

// The number a value stands for into number: nothing for null and for a blank text. False, with
// number untouched, for a text that is no number, a logical or a date.
bool ValueToNumber(const Value& value, std::optional<double>& number);

}  // namespace zuriplan::dbf
