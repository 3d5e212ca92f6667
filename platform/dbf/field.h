// A field of a table's current row, by its position among the table's fields (its file's
// fields first, then its look-up fields). Reads and writes go to the table: the row being edited
// or inserted, else the current row.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dbf/field_def.h"
#include "platform/dbf/value.h"

namespace zuriplan::dbf {

class Table;

class Field {
 public:
  const FieldDef& Def() const;
  const std::string& Name() const { return Def().Name; }
  bool IsLookup() const;

  Value GetValue() const;
  // Blank, whatever the type.
  bool IsNull() const;
  // Texts without trailing blanks, numbers in their shortest decimal form, "" for null.
  std::string AsString() const;
  // A character field's text in UTF-8, decoded from the file's bytes in the table's own code
  // page, trailing blanks cut: nothing is lost, where AsString turns a DOS character that
  // Windows-1252 lacks into "?". Other fields as AsString.
  std::string AsUtf8() const;
  // Null gives 0; a character field holding a number gives that number. Throws DbfError for
  // a text that is no number, a logical or a date.
  double AsFloat() const;
  // AsFloat rounded to the nearest whole number.
  std::int64_t AsInteger() const;
  bool AsBoolean() const;

  // Need the table in its edit or insert state. See EncodeField for what each type takes.
  void SetValue(const Value& value) const;
  void SetString(std::string_view text) const { SetValue(std::string(text)); }
  void SetFloat(double number) const { SetValue(number); }
  void SetInteger(std::int64_t number) const { SetValue(static_cast<double>(number)); }
  void SetBoolean(bool logical) const { SetValue(logical); }
  void Clear() const { SetValue(Value{}); }

 private:
  friend class Table;
  Field(Table& table, int index) : table_(&table), index_(index) {}
  Table* table_;
  int index_;
};

}  // namespace zuriplan::dbf
