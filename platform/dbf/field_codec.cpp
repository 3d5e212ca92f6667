/*
 * Turns a field's fixed-width record bytes into a Value and back, by field type, and orders field
 * bytes for indexes and searches. Encoding checks the value against the field and throws DbfError
 * with ValueDoesNotFit. A searched value is encoded before it is compared, so it meets the stored
 * bytes in their own stored form.
 */
#include "platform/dbf/field_codec.h"

#include <charconv>
#include <cmath>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/memo_file.h"

namespace zuriplan::dbf {

namespace {

// The value (as text) cannot be stored in the field, and what says why.
[[noreturn]] void Refuse(const FieldDef& field, const std::string& value, const std::string& what) {
  // The reason names no file, so DbfError::About can fill in the table later.
  throw DbfError("field " + field.Name + ": " + what,
                 {DbfFault::ValueDoesNotFit, {}, field.Name, value});
}

std::string_view TrimTrailingBlanks(std::string_view bytes) {
  const std::size_t last = bytes.find_last_not_of(' ');
  // All blanks, or no bytes at all, give an empty view.
  return last == std::string_view::npos ? std::string_view{} : bytes.substr(0, last + 1);
}

Value DecodeLogical(char c) {
  if (c == 'T' || c == 't' || c == 'Y' || c == 'y') return true;
  if (c == 'F' || c == 'f' || c == 'N' || c == 'n') return false;
  return {};
}

bool IsValidDate(const Date& date) {
  return date.Year >= 1 && date.Year <= 9999 && date.Month >= 1 && date.Month <= 12 &&
         date.Day >= 1 && date.Day <= 31;
}

std::optional<Date> ParseDate(std::string_view bytes) {
  // The text must be exactly eight digits, year first, so a nine-character text with a trailing
  // blank fails.
  if (bytes.size() != 8) return std::nullopt;
  int digits[8];
  for (std::size_t i = 0; i < 8; ++i) {
    if (bytes[i] < '0' || bytes[i] > '9') return std::nullopt;
    digits[i] = bytes[i] - '0';
  }
  const Date date{digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3],
                  digits[4] * 10 + digits[5], digits[6] * 10 + digits[7]};
  if (!IsValidDate(date)) return std::nullopt;
  return date;
}

std::string Pad(std::string text, int width) {
  // resize both cuts and pads: "ABC" in width 5 becomes "ABC  ", and "ABCDEF" in width 4 becomes
  // "ABCD".
  text.resize(static_cast<std::size_t>(width), ' ');
  return text;
}

std::string EncodeNumber(const FieldDef& field, const Value& value) {
  std::optional<double> number;
  if (!ValueToNumber(value, number))
    Refuse(field, ValueToText(value), "\"" + ValueToText(value) + "\" is not a number");
  // Null is stored as a field of blanks, which DecodeField reads back as null rather than 0.
  if (!number) return std::string(static_cast<std::size_t>(field.Width), ' ');
  const double scale = std::pow(10.0, field.Decimals);
  // The number is rounded to the field's decimals: 1.26 in a field with one decimal gives
  // round(12.6) / 10 = 1.3.
  double rounded = std::round(*number * scale) / scale;
  if (rounded == 0) rounded = 0;  // no "-0"
  // Never the C library's printf: under a locale with a decimal comma it would write "2,5",
  // which no reader of the file takes for a number.
  char buffer[352];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rounded,
                                          std::chars_format::fixed, field.Decimals);
  // A failed conversion counts as the whole buffer, which is longer than any valid width (at most
  // 255), so it is refused below.
  const std::size_t length =
      error == std::errc() ? static_cast<std::size_t>(end - buffer) : sizeof buffer;
  if (length > static_cast<std::size_t>(field.Width)) {
    Refuse(field, ValueToText(value),
           "the number " + ValueToText(value) + " does not fit its " + std::to_string(field.Width) +
               " characters");
  }
  // Numbers are right-aligned: 1.3 in width 5 gives "  1.3".
  return std::string(static_cast<std::size_t>(field.Width) - length, ' ') +
         std::string(buffer, length);
}

std::string EncodeLogical(const FieldDef& field, const Value& value) {
  if (const auto* logical = std::get_if<bool>(&value)) return *logical ? "T" : "F";
  const std::string text = ValueToText(value);
  // Blank text stores a single blank, which reads back as null.
  if (TrimTrailingBlanks(text).empty()) return " ";
  const Value read = DecodeLogical(text.front());
  // Only a single letter from the accepted set passes, so "Yes" and "1" are refused.
  if (IsNull(read) || text.size() != 1)
    Refuse(field, text, "\"" + text + "\" is not a logical value");
  return std::get<bool>(read) ? "T" : "F";
}

std::string EncodeDate(const FieldDef& field, const Value& value) {
  if (const auto* date = std::get_if<Date>(&value)) {
    if (!IsValidDate(*date))
      Refuse(field, ValueToText(value), "\"" + ValueToText(value) + "\" is not a valid date");
    return ValueToText(value);
  }
  const std::string text = ValueToText(value);
  // Blank text stores eight blanks, which is a null date.
  if (TrimTrailingBlanks(text).empty()) return std::string(8, ' ');
  if (!ParseDate(text)) Refuse(field, text, "\"" + text + "\" is not a date (YYYYMMDD)");
  return text;
}

int LogicalRank(std::string_view bytes) {
  const Value value = DecodeLogical(bytes.empty() ? ' ' : bytes.front());
  // Ranks null as 0, false as 1 and true as 2, which is the order CompareFieldBytes gives
  // logicals.
  return IsNull(value) ? 0 : std::get<bool>(value) ? 2 : 1;
}

}  // namespace

Value DecodeField(const FieldDef& field, std::string_view bytes, const MemoFile* memo) {
  switch (field.Type) {
    case FieldType::Character: {
      const std::string_view text = TrimTrailingBlanks(bytes);
      if (text.empty()) return {};
      return std::string(text);
    }
    case FieldType::Number:
    case FieldType::Float:
      if (const std::optional<double> number = TextToNumber(bytes)) return *number;
      return {};
    case FieldType::Logical:
      return DecodeLogical(bytes.empty() ? ' ' : bytes.front());
    case FieldType::Date:
      if (const std::optional<Date> date = ParseDate(bytes)) return *date;
      return {};
    case FieldType::Memo: {
      // Without a memo file, a memo field reads as null.
      std::string text = memo ? memo->Text(bytes) : std::string();
      if (text.empty()) return {};
      return text;
    }
  }
  return {};
}

std::string EncodeField(const FieldDef& field, const Value& value) {
  switch (field.Type) {
    case FieldType::Character:
      return Pad(ValueToText(value), field.Width);
    case FieldType::Number:
    case FieldType::Float:
      return EncodeNumber(field, value);
    case FieldType::Logical:
      return EncodeLogical(field, value);
    case FieldType::Date:
      return EncodeDate(field, value);
    case FieldType::Memo:
      break;
  }
  // Memo fields end here, and so does a type value outside the switch; Refuse never returns.
  Refuse(field, ValueToText(value), "memo fields are read only");
}

int CompareFieldBytes(const FieldDef& field, std::string_view a, std::string_view b) {
  if (IsNumeric(field.Type)) {
    const std::optional<double> x = TextToNumber(a);
    const std::optional<double> y = TextToNumber(b);
    // Null comes first: with x null and y a number this gives 0 - 1 = -1, and two nulls compare
    // equal.
    if (!x || !y) return (x ? 1 : 0) - (y ? 1 : 0);
    return *x < *y ? -1 : *x > *y ? 1 : 0;
  }
  if (field.Type == FieldType::Logical) return LogicalRank(a) - LogicalRank(b);
  // Character and date fields of one width compare byte by byte, so blank padding makes trailing
  // blanks irrelevant.
  const int order = a.compare(b);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

int CompareFieldToValue(const FieldDef& field, std::string_view bytes, const Value& value) {
  // The value goes through EncodeField, so a number is first rounded to the field's decimals: 2.46
  // in a one-decimal field compares as 2.5.
  return CompareFieldBytes(field, bytes, EncodeField(field, value));
}

}  // namespace zuriplan::dbf
