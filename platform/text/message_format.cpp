/*
 * Formats printf-style messages from a span of typed arguments, and checks whether a translated
 * format may stand in for a built-in one. FormatPrintf copies plain text and, at each "%", has
 * ParseConversion read the flags, width, precision and letter. AppendConversion fills a conversion
 * only when the next argument is of its kind. Numbers go through snprintf under the "C" numeric
 * locale; strings and characters are padded by UTF-8 character count. SameConversions walks two
 * formats in step through NextConversion, which skips "%%", and compares only the kind of each
 * conversion; FormatChecked then picks the format.
 */
#include "platform/text/message_format.h"

#include <locale.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "platform/text/utf8.h"

namespace zuriplan {
namespace {

// Unsupported also marks a conversion cut short: no letter before the format ends, or a width or
// precision over kMaxWidth.
enum class ConversionKind { Integer, Floating, String, Char, Percent, Unsupported };

// A width or precision above this is refused rather than allocated.
constexpr int kMaxWidth = 4096;

struct Conversion {
  ConversionKind kind = ConversionKind::Unsupported;
  // A view into the format passed in, so it is valid only while that format is.
  std::string_view text;   // the conversion as written, from "%" on
  std::string_view flags;  // any of "-+ #0"
  int width = -1;          // -1: none
  int precision = -1;      // -1: none
  char letter = 0;
};

ConversionKind KindOf(char letter) {
  switch (letter) {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
      return ConversionKind::Integer;
    case 'f':
    case 'e':
    case 'g':
    case 'E':
    case 'G':
      return ConversionKind::Floating;
    case 's':
      return ConversionKind::String;
    case 'c':
      return ConversionKind::Char;
    case '%':
      return ConversionKind::Percent;
    default:
      return ConversionKind::Unsupported;
  }
}

// Reads digits at pos into number; false when they exceed kMaxWidth.
bool ReadNumber(std::string_view format, std::size_t& pos, int& number) {
  number = 0;
  // Stops as soon as the number passes kMaxWidth, so the int never overflows. For "%5000d" it
  // returns false after "5000", leaving pos on the last "0". The conversion text is then "%500",
  // and the caller copies "0d" as plain text after it.
  for (; pos < format.size() && format[pos] >= '0' && format[pos] <= '9'; ++pos) {
    number = number * 10 + (format[pos] - '0');
    if (number > kMaxWidth) return false;
  }
  return true;
}

// The conversion starting at format[start], which is "%".
Conversion ParseConversion(std::string_view format, std::size_t start) {
  Conversion conversion;
  std::size_t pos = start + 1;
  // find_first_not_of gives npos when flags run to the end of the format; min clamps that to size.
  const std::size_t flagsEnd = std::min(format.find_first_not_of("-+ #0", pos), format.size());
  conversion.flags = format.substr(pos, flagsEnd - pos);
  pos = flagsEnd;

  bool valid = true;
  // A width cannot start with "0", because the flag loop above has already taken any "0".
  if (pos < format.size() && format[pos] >= '1' && format[pos] <= '9')
    valid = ReadNumber(format, pos, conversion.width);
  // A "." with no digits gives precision 0, so "%.f" prints no decimals.
  if (valid && pos < format.size() && format[pos] == '.')
    valid = ReadNumber(format, ++pos, conversion.precision);
  if (valid && pos < format.size()) {
    conversion.letter = format[pos++];
    conversion.kind = KindOf(conversion.letter);
  }
  // Only the two-character "%%" is a percent sign; "%5%" or "%-%" becomes Unsupported and is
  // written as it stands.
  const bool bare = conversion.kind == ConversionKind::Percent && pos != start + 2;  // "%5%"
  if (bare) conversion.kind = ConversionKind::Unsupported;
  conversion.text = format.substr(start, pos - start);
  return conversion;
}

// The next conversion that takes an argument (or is unsupported) from pos on; pos moves past it.
std::optional<Conversion> NextConversion(std::string_view format, std::size_t& pos) {
  for (;;) {
    pos = format.find('%', pos);
    if (pos == std::string_view::npos) return std::nullopt;
    const Conversion conversion = ParseConversion(format, pos);
    // The conversion text is never empty (it holds at least the "%"), so pos always moves on.
    pos += conversion.text.size();
    if (conversion.kind != ConversionKind::Percent) return conversion;
  }
}

bool HasFlag(const Conversion& conversion, char flag) {
  return conversion.flags.find(flag) != std::string_view::npos;
}

// Numbers are written with "." as decimal point, whatever the process locale says.
class ClassicNumbers {
 public:
  // Switches only the calling thread's locale, so other threads keep their own decimal point. If
  // the "C" locale could not be made, nothing is switched and the destructor restores nothing.
  ClassicNumbers() : previous_(classic_ ? ::uselocale(classic_) : nullptr) {}
  ~ClassicNumbers() {
    if (previous_) ::uselocale(previous_);
  }
  ClassicNumbers(const ClassicNumbers&) = delete;
  ClassicNumbers& operator=(const ClassicNumbers&) = delete;

 private:
  static inline const locale_t classic_ = ::newlocale(LC_NUMERIC_MASK, "C", locale_t{});
  locale_t previous_;
};

// Appends value through the C library with the conversion's flags, width and precision.
template <class Number>
void AppendNumber(std::string& out, const Conversion& conversion, std::string_view lengthModifier,
                  Number value) {
  // The spec is rebuilt from the parsed parts so that the caller's length modifier ("ll" for
  // integers) matches the long long or unsigned long long passed.
  std::string spec = "%";
  spec.append(conversion.flags);
  if (conversion.width >= 0) spec += std::to_string(conversion.width);
  if (conversion.precision >= 0) spec += "." + std::to_string(conversion.precision);
  spec.append(lengthModifier);
  spec += conversion.letter;

  const ClassicNumbers classic;
  // The first call only measures; a negative result (encoding error) or an empty result appends
  // nothing.
  const int length = std::snprintf(nullptr, 0, spec.c_str(), value);
  if (length <= 0) return;
  const std::size_t end = out.size();
  // One extra byte for the terminating NUL that snprintf writes; the resize after drops it again.
  out.resize(end + static_cast<std::size_t>(length) + 1);
  std::snprintf(out.data() + end, static_cast<std::size_t>(length) + 1, spec.c_str(), value);
  out.resize(end + static_cast<std::size_t>(length));
}

void AppendInteger(std::string& out, const Conversion& conversion, long long value) {
  const bool isUnsigned =
      conversion.letter == 'u' || conversion.letter == 'x' || conversion.letter == 'X';
  if (!isUnsigned) {
    AppendNumber(out, conversion, "ll", value);
    return;
  }
  // A negative int shows as its 32-bit pattern, as the messages were written for 32-bit ints.
  const bool negativeInt = value < 0 && value >= INT32_MIN;
  const unsigned long long bits =
      negativeInt ? static_cast<std::uint32_t>(value) : static_cast<unsigned long long>(value);
  AppendNumber(out, conversion, "ll", bits);
}

// Appends text padded with blanks to the conversion's width, counted in characters.
void AppendPadded(std::string& out, const Conversion& conversion, std::string_view text) {
  // Counts characters, not bytes: "%5s" with "ñ" (two bytes) adds four blanks. Of the flags, only
  // "-" has any effect here.
  const std::size_t length = Utf8Length(text);
  const std::size_t padding =
      conversion.width > 0 && static_cast<std::size_t>(conversion.width) > length
          ? static_cast<std::size_t>(conversion.width) - length
          : 0;
  const bool left = HasFlag(conversion, '-');
  if (!left) out.append(padding, ' ');
  out.append(text);
  if (left) out.append(padding, ' ');
}

void AppendChar(std::string& out, const Conversion& conversion, long long code) {
  // Negative values, values past U+10FFFF and surrogates show as "?".
  const bool valid = code >= 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
  std::string character;
  AppendUtf8(character, valid ? static_cast<char32_t>(code) : U'?');
  AppendPadded(out, conversion, character);
}

// Appends the conversion filled with arg; false when arg is of another kind.
bool AppendConversion(std::string& out, const Conversion& conversion, const FormatArg& arg) {
  // Each get_if is null unless the argument holds that alternative, so each case both fills the
  // conversion and reports whether the kinds matched.
  const auto* integer = std::get_if<long long>(&arg);
  const auto* floating = std::get_if<double>(&arg);
  const auto* text = std::get_if<std::string>(&arg);
  switch (conversion.kind) {
    case ConversionKind::Integer:
      if (integer) AppendInteger(out, conversion, *integer);
      return integer != nullptr;
    case ConversionKind::Char:
      if (integer) AppendChar(out, conversion, *integer);
      return integer != nullptr;
    case ConversionKind::Floating:
      if (floating) AppendNumber(out, conversion, "", *floating);
      return floating != nullptr;
    case ConversionKind::String:
      // A precision keeps only that many leading characters, and the cut text is then padded to
      // the width.
      if (text && conversion.precision >= 0)
        AppendPadded(out, conversion,
                     Utf8Prefix(*text, static_cast<std::size_t>(conversion.precision)));
      else if (text)
        AppendPadded(out, conversion, *text);
      return text != nullptr;
    default:
      return false;
  }
}

}  // namespace

std::string FormatPrintf(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  std::size_t nextArg = 0;
  // Each round copies the text up to the next "%", then consumes exactly one conversion.
  for (std::size_t pos = 0; pos < format.size();) {
    const std::size_t percent = std::min(format.find('%', pos), format.size());
    out.append(format.substr(pos, percent - pos));
    if (percent == format.size()) break;

    const Conversion conversion = ParseConversion(format, percent);
    pos = percent + conversion.text.size();
    if (conversion.kind == ConversionKind::Percent) {
      out += '%';
    } else if (conversion.kind == ConversionKind::Unsupported) {
      // An unsupported conversion takes no argument, so the arguments stay in step with the
      // supported conversions.
      out.append(conversion.text);
    } else {
      const bool filled = nextArg < args.size() && AppendConversion(out, conversion, args[nextArg]);
      if (!filled) out.append(conversion.text);
      // The index moves even when the argument was missing or of the wrong kind, so later
      // conversions still get their own arguments.
      ++nextArg;
    }
  }
  return out;
}

bool SameConversions(std::string_view a, std::string_view b) {
  std::size_t posA = 0;
  std::size_t posB = 0;
  for (;;) {
    const std::optional<Conversion> fromA = NextConversion(a, posA);
    const std::optional<Conversion> fromB = NextConversion(b, posB);
    if (!fromA && !fromB) return true;
    // Checking only A for Unsupported is enough: a supported kind in A can never equal Unsupported
    // in B. NextConversion never returns Percent.
    if (!fromA || !fromB || fromA->kind == ConversionKind::Unsupported ||
        fromA->kind != fromB->kind)
      return false;
  }
}

std::string FormatChecked(std::string_view translated, std::string_view builtin,
                          std::span<const FormatArg> args) {
  return FormatPrintf(SameConversions(translated, builtin) ? translated : builtin, args);
}

}  // namespace zuriplan
