// Type-safe printf-style formatting into std::string, and the check that lets a message text
// from a language file serve as a format only when it asks for the same arguments as the
// built-in text it replaces.
#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/text/cp1252.h"

namespace zuriplan {

using FormatArg = std::variant<long long, double, std::string>;

// Conversions: %d %i %u %x %X %c take an integer (for %c a Unicode code point), %f %e %g %E %G a
// floating value, %s a UTF-8 string; %% is a percent sign. Flags "-+ #0", a width and a
// precision may come between; widths and string precisions count characters. Anything else
// ("*" widths, length modifiers, %n, %p, a width above 4096) is written as text as it stands and
// takes no argument; a conversion whose argument is missing or of the wrong kind is written as
// text as it stands and takes its argument.
std::string FormatPrintf(std::string_view format, std::span<const FormatArg> args);

// True when both formats have the same conversions in number, order and kind (integer, floating,
// string, character), whatever their flags, widths, precisions and words; false when either has
// a conversion FormatPrintf does not support.
bool SameConversions(std::string_view a, std::string_view b);

// Formats with translated when its conversions are those of builtin, else with builtin.
std::string FormatChecked(std::string_view translated, std::string_view builtin,
                          std::span<const FormatArg> args);

// What the variadic FormatChecked accepts: numbers and texts.
template <class T>
concept FormatArgument =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::convertible_to<const T&, std::string_view>;

// A char is a Windows-1252 byte of a record and becomes the code point %c writes.
template <FormatArgument T>
FormatArg ToFormatArg(const T& value) {
  if constexpr (std::is_same_v<T, char>) {
    return static_cast<long long>(Cp1252CodePoint(value));
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return static_cast<long long>(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<double>(value);
  } else {
    return std::string(std::string_view(value));
  }
}

template <FormatArgument... A>
std::string FormatChecked(std::string_view translated, std::string_view builtin, const A&... args) {
  const std::array<FormatArg, sizeof...(A)> converted = {ToFormatArg(args)...};
  return FormatChecked(translated, builtin, std::span<const FormatArg>(converted));
}

}  // namespace zuriplan
