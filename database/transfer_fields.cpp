/*
 * Converts between work-table fields and record values. Numeric reads go through NumberIn, which
 * yields nothing for a blank or non-numeric field; each reader then maps nothing to its blank
 * value or range-checks the number. Writers hold numbers to the field's width. Colour texts switch
 * to the unsigned form when the signed text would be too wide for the field.
 */
#include "database/transfer_fields.h"

#include <cmath>
#include <cstdio>

#include "database/colour_normalisation.h"
#include "model/text_helpers.h"
#include "platform/dbf/value.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

// The value of a field as a number, or nothing when it is blank or holds none.
std::optional<double> NumberIn(const dbf::Field& field) {
  std::optional<double> number;
  if (!dbf::ValueToNumber(field.GetValue(), number)) return std::nullopt;
  return number;
}

bool IsWhole(double number) { return std::isfinite(number) && number == std::trunc(number); }

}  // namespace

std::optional<int> RowSlot(dbf::Table& table, int capacity) {
  const std::optional<double> id = NumberIn(table.FieldByName("ID"));
  // ID values of 2.5, -1 or the capacity itself all give no slot, while 3.0 gives slot 3.
  if (!id || !IsWhole(*id) || *id < 0 || *id >= capacity) return std::nullopt;
  return static_cast<int>(*id);
}

int64_t ReadWhole(const dbf::Field& field) {
  const std::optional<double> number = NumberIn(field);
  if (!number || !std::isfinite(*number)) return 0;
  // Beyond the 64-bit range is far beyond every record field; hold it there.
  constexpr double kLimit = 9.0e18;
  // std::round rounds halves away from zero, so 2.5 reads as 3 and -2.5 reads as -3.
  return static_cast<int64_t>(std::clamp(std::round(*number), -kLimit, kLimit));
}

int64_t ReadDecimal(const dbf::Field& field) { return AtoL(field.AsString()); }

int32_t ReadColour(const dbf::Field& field) {
  const std::optional<double> number = NumberIn(field);
  // The accepted range runs from the int32 minimum to the uint32 maximum, so both the signed and
  // the unsigned text of a colour are read.
  if (!number || !IsWhole(*number) || *number < std::numeric_limits<int32_t>::min() ||
      *number > std::numeric_limits<uint32_t>::max())
    return kNoColour;
  // Above the signed range: a system colour written in its unsigned form (see ColourText).
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(*number)));
}

void ReadText(const dbf::Field& field, char* record, std::size_t size) {
  SetFieldText(record, size, field.AsString());
}

char ReadCharacter(const dbf::Field& field) {
  const std::string text = field.AsString();
  return text.empty() ? '\0' : text.front();
}

void WriteCharacter(const dbf::Field& field, char value) {
  field.SetString(value == '\0' ? std::string_view{} : std::string_view(&value, 1));
}

void WriteSmallInt(const dbf::Field& field, int64_t value) {
  field.SetInteger(Saturated<int16_t>(value));
}

void WriteDecimalOrEmpty(const dbf::Field& field, int value) {
  field.SetString(value == 0 ? std::string() : std::to_string(value));
}

std::string ColourText(int32_t colour) {
  std::string text = std::to_string(colour);
  // For example, -2147483648 takes 11 characters signed, so it is written as 2147483648 instead,
  // which takes 10.
  if (text.size() > kColourTextWidth) text = std::to_string(static_cast<uint32_t>(colour));
  return text;
}

std::string ConnectionNumberText(int number) {
  char text[16];
  // Numbers above 999 simply take more digits; the 16-byte buffer holds any int.
  std::snprintf(text, sizeof text, "%03d", number);
  return text;
}

}  // namespace zuriplan
