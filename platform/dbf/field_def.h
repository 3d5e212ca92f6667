// What a table is made of: its fields and the index definitions it is used with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zuriplan::dbf {

// The dBase type letters. We create character, number, logical and date fields; float and memo
// fields are read from a partner's file.
enum class FieldType : char {
  Character = 'C',
  Number = 'N',
  Float = 'F',
  Logical = 'L',
  Date = 'D',
  Memo = 'M',
};

bool IsNumeric(FieldType type);

struct FieldDef {
  std::string Name;  // up to 10 characters: letters, digits and "_", starting with a letter
  FieldType Type = FieldType::Character;
  int Width = 1;
  int Decimals = 0;

  bool operator==(const FieldDef&) const = default;

  // The logical types of the work tables and the dBase number widths that hold them.
  static FieldDef Character(std::string name, int width);
  static FieldDef SmallInt(std::string name);  // 16-bit signed: N(6)
  static FieldDef Integer(std::string name);   // 32-bit signed: N(11)
  static FieldDef Float(std::string name);     // double: N(19,6)
  static FieldDef Number(std::string name, int width, int decimals);
  static FieldDef Logical(std::string name);
  static FieldDef Date(std::string name);
};

// An index as the tables use it by name: the expression is one field name or several joined by
// "+" ("TURNO+NIVEL+CURSO+GRUPO"), the key being those fields one after the other. Ascending
// unless Descending. Kept as data so that a production index file can be written from it.
struct IndexDef {
  std::string Name;
  std::string Expression;
  bool Descending = false;

  bool operator==(const IndexDef&) const = default;

  // An index named after its one field.
  static IndexDef OnField(std::string field, bool descending = false);
};

// The field names of an index expression, blanks around them removed.
std::vector<std::string> ExpressionFields(std::string_view expression);

// Position of the field named name (any letter case), or -1.
int FindFieldIndex(const std::vector<FieldDef>& fields, std::string_view name);

// Throws DbfError, naming table, unless the fields make a table this layer can create: valid
// unique names, our own types only, widths and decimals in range, at most 255 fields, and a
// record within 65535 bytes. Every index must name existing fields.
void ValidateTableDefinition(std::string_view table, const std::vector<FieldDef>& fields,
                             const std::vector<IndexDef>& indexes);

// Throws DbfError unless field is a well-formed field of any type this layer reads.
void ValidateFieldDef(std::string_view table, const FieldDef& field);

}  // namespace zuriplan::dbf
