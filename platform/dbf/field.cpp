/*
 * Reads and writes one field of the table's current row by passing the field's position to the
 * Table. The typed getters all go through GetValue, and the numeric and boolean ones through
 * AsFloat.
 */
#include "platform/dbf/field.h"

#include <cmath>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/table.h"

namespace zuriplan::dbf {

const FieldDef& Field::Def() const { return table_->FieldDefAt(index_); }

// Positions past the file's field definitions belong to the look-up fields.
bool Field::IsLookup() const { return index_ >= static_cast<int>(table_->FieldDefs().size()); }

Value Field::GetValue() const { return table_->FieldValue(index_); }

bool Field::IsNull() const { return dbf::IsNull(GetValue()); }

std::string Field::AsString() const { return ValueToText(GetValue()); }

std::string Field::AsUtf8() const { return table_->FieldUtf8(index_); }

double Field::AsFloat() const {
  const Value value = GetValue();
  std::optional<double> number;
  if (!ValueToNumber(value, number)) {
    throw DbfError(table_->Label() + ": field " + Name() + " holds \"" + ValueToText(value) +
                   "\", which is not a number");
  }
  // A null value converts without failing but gives no number, so it reads as 0.
  return number.value_or(0);
}

// llround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
std::int64_t Field::AsInteger() const { return std::llround(AsFloat()); }

bool Field::AsBoolean() const {
  const Value value = GetValue();
  if (const auto* logical = std::get_if<bool>(&value)) return *logical;
  return AsFloat() != 0;
}

void Field::SetValue(const Value& value) const { table_->SetFieldValue(index_, value); }

}  // namespace zuriplan::dbf
