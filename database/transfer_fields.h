// Reading and writing the fields of one work-table row for the transfer between the tables and
// the model. Reads never fail: what a field cannot give is read as the blank value the record
// takes (0, an empty text, no colour), so that a load always completes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/field.h"
#include "platform/dbf/table.h"

namespace zuriplan {

template <class T>
T Saturated(int64_t value) {
  return static_cast<T>(
      std::clamp<int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// The slot the current row's "ID" names: nothing when the field is blank, holds no whole number
// or lies outside 0..capacity-1. A blank ID is no slot 0.
std::optional<int> RowSlot(dbf::Table& table, int capacity);

// The whole number of a numeric field; 0 when blank or unreadable.
int64_t ReadWhole(const dbf::Field& field);
// The decimal value of a character field as the C library's atol reads it: leading blanks, a
// sign and the digits up to the first other character; 0 when there are none.
int64_t ReadDecimal(const dbf::Field& field);
// A colour text: its whole number (blanks around it allowed; above the signed 32-bit range, the
// unsigned form of a negative colour), else kNoColour, also when empty.
int32_t ReadColour(const dbf::Field& field);

// The field's text into a fixed record field, cut to its size and zero-filled.
void ReadText(const dbf::Field& field, char* record, std::size_t size);
template <std::size_t N>
void ReadText(const dbf::Field& field, char (&record)[N]) {
  ReadText(field, record, N);
}
// The first character of the field's text, 0 when empty.
char ReadCharacter(const dbf::Field& field);

// A one-character field: empty for the zero character.
void WriteCharacter(const dbf::Field& field, char value);
// A whole number into a small-integer field, held to its 16 bits.
void WriteSmallInt(const dbf::Field& field, int64_t value);
// "%d", or an empty text for 0.
void WriteDecimalOrEmpty(const dbf::Field& field, int value);
// The decimal text of a colour for the 10-character colour fields. The window system's own
// colours (0x80000000 and up) are negative and take 11 characters signed, which the field would
// cut; they are written in their unsigned form, which fits.
inline constexpr std::size_t kColourTextWidth = 10;
std::string ColourText(int32_t colour);
// The number in its "%03d" form ("007"), as connection numbers are written.
std::string ConnectionNumberText(int number);

// Appends a row that fill sets, and posts it. Only under BulkWriting, when the row hooks stand
// aside; a refusal is then a fault and throws DbfError.
template <class Fill>
void AppendRow(dbf::Table& table, Fill fill) {
  dbf::RequireAccepted(table.Append(), table);
  fill();
  dbf::RequireAccepted(table.Post(), table);
}

}  // namespace zuriplan
