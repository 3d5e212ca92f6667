/*
 * Builds and checks dBase field and index definitions. ValidateFieldDef checks one field's name,
 * type, width and decimals as any well-formed table may have them. ValidateTableDefinition, for a
 * table to be created, adds limits on field count, record length, creatable types and number
 * width. It also checks, through ExpressionFields and FindFieldIndex, that every index expression
 * names existing fields.
 */
#include "platform/dbf/field_def.h"

#include "platform/dbf/dbf_error.h"
#include "platform/text/ascii_case.h"

namespace zuriplan::dbf {

namespace {

constexpr int kMaxFields = 255;
constexpr int kMaxRecordLength = 65535;
constexpr int kMaxNumberWidth = 20;

[[noreturn]] void Fail(std::string_view table, const std::string& what) {
  // These errors carry no reason, so they report DbfFault::Other.
  throw DbfError("dBase table \"" + std::string(table) + "\": " + what);
}

bool IsValidFieldName(std::string_view name) {
  // A name has up to ten characters, an ASCII letter first, then letters, digits or underscores,
  // so "2ND" and "A-B" are refused.
  if (name.empty() || name.size() > 10) return false;
  const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (!isLetter(name.front())) return false;
  for (char c : name) {
    if (!isLetter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
  }
  return true;
}

}  // namespace

bool IsNumeric(FieldType type) { return type == FieldType::Number || type == FieldType::Float; }

FieldDef FieldDef::Character(std::string name, int width) {
  return {std::move(name), FieldType::Character, width, 0};
}
FieldDef FieldDef::SmallInt(std::string name) { return Number(std::move(name), 6, 0); }
FieldDef FieldDef::Integer(std::string name) { return Number(std::move(name), 11, 0); }
// This makes a Number-type field, not FieldType::Float, so it passes the creation check that
// refuses the Float type.
FieldDef FieldDef::Float(std::string name) { return Number(std::move(name), 19, 6); }
FieldDef FieldDef::Number(std::string name, int width, int decimals) {
  return {std::move(name), FieldType::Number, width, decimals};
}
FieldDef FieldDef::Logical(std::string name) { return {std::move(name), FieldType::Logical, 1, 0}; }
FieldDef FieldDef::Date(std::string name) { return {std::move(name), FieldType::Date, 8, 0}; }

IndexDef IndexDef::OnField(std::string field, bool descending) {
  // The name is copied before it is moved, since it serves as both the index's name and its
  // expression.
  std::string expression = field;
  return {std::move(field), std::move(expression), descending};
}

std::vector<std::string> ExpressionFields(std::string_view expression) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  // Using <= lets the part after the last '+' be read: "NAME + CODE" gives "NAME" and "CODE", and
  // an empty or all-blank part gives an empty name.
  while (start <= expression.size()) {
    std::size_t end = expression.find('+', start);
    if (end == std::string_view::npos) end = expression.size();
    std::string_view part = expression.substr(start, end - start);
    const std::size_t first = part.find_first_not_of(' ');
    const std::size_t last = part.find_last_not_of(' ');
    fields.emplace_back(first == std::string_view::npos ? std::string_view{}
                                                        : part.substr(first, last - first + 1));
    start = end + 1;
  }
  return fields;
}

int FindFieldIndex(const std::vector<FieldDef>& fields, std::string_view name) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // The first matching field wins; the result is -1 when none matches.
    if (EqualsNoCase(fields[i].Name, name)) return static_cast<int>(i);
  }
  return -1;
}

void ValidateFieldDef(std::string_view table, const FieldDef& field) {
  if (!IsValidFieldName(field.Name)) Fail(table, "invalid field name \"" + field.Name + "\"");
  const auto bad = [&](const std::string& what) {
    Fail(table, "field " + field.Name + " " + what);
  };
  switch (field.Type) {
    case FieldType::Character:
      if (field.Width < 1 || field.Width > 255) bad("has a width outside 1..255");
      if (field.Decimals != 0) bad("is a character field with decimals");
      break;
    case FieldType::Number:
    case FieldType::Float:
      if (field.Width < 1 || field.Width > 255) bad("has a width outside 1..255");
      // A field with decimals needs two more places than its decimals, so width 5 allows at most 3
      // decimals.
      if (field.Decimals < 0 || (field.Decimals > 0 && field.Decimals > field.Width - 2)) {
        bad("has decimals that do not fit its width");
      }
      break;
    case FieldType::Logical:
      if (field.Width != 1) bad("is a logical field whose width is not 1");
      break;
    case FieldType::Date:
      if (field.Width != 8) bad("is a date field whose width is not 8");
      break;
    case FieldType::Memo:
      if (field.Width != 10) bad("is a memo field whose width is not 10");
      break;
    // A type value outside the enumeration also ends here.
    default:
      bad("has an unsupported type");
  }
}

void ValidateTableDefinition(std::string_view table, const std::vector<FieldDef>& fields,
                             const std::vector<IndexDef>& indexes) {
  if (fields.empty()) Fail(table, "has no fields");
  if (fields.size() > kMaxFields) Fail(table, "has more than 255 fields");
  // The length starts at 1 for the deletion flag byte that begins each dBase record.
  int recordLength = 1;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const FieldDef& field = fields[i];
    ValidateFieldDef(table, field);
    // ValidateFieldDef accepts Float and memo fields; only creating them is refused here.
    if (field.Type == FieldType::Float || field.Type == FieldType::Memo) {
      Fail(table,
           "field " + field.Name + ": only character, number, logical and date fields are created");
    }
    // Creation limits number fields to 20 characters, although ValidateFieldDef allows up to 255.
    if (field.Type == FieldType::Number && field.Width > kMaxNumberWidth) {
      Fail(table, "field " + field.Name + " is wider than 20 digits");
    }
    // FindFieldIndex returns the first field that matches, so a later field whose name
    // EqualsNoCase matches an earlier one fails here.
    if (FindFieldIndex(fields, field.Name) != static_cast<int>(i)) {
      Fail(table, "field " + field.Name + " appears twice");
    }
    recordLength += field.Width;
  }
  if (recordLength > kMaxRecordLength) Fail(table, "its record is longer than 65535 bytes");

  for (const IndexDef& index : indexes) {
    if (index.Name.empty()) Fail(table, "an index has no name");
    for (const std::string& name : ExpressionFields(index.Expression)) {
      // Each name split from the expression must match a field through FindFieldIndex.
      const int field = FindFieldIndex(fields, name);
      if (field < 0) Fail(table, "index " + index.Name + " names no field \"" + name + "\"");
    }
  }
}

}  // namespace zuriplan::dbf
