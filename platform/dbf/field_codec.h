// A field's bytes inside a record and the value they stand for, both ways, and the order of
// field values that indexes, ranges and searches use.
#pragma once

#include <string>
#include <string_view>

#include "platform/dbf/field_def.h"
#include "platform/dbf/value.h"

namespace zuriplan::dbf {

class MemoFile;

// The value of a field's bytes: character fields without trailing blanks (blank = null);
// numbers as floating point, blank = null, distinct from 0; logicals T/t/Y/y and F/f/N/n, any
// other byte null; dates "YYYYMMDD", blank or malformed null; memo fields their text (memo may
// be null only for a table without memo fields).
Value DecodeField(const FieldDef& field, std::string_view bytes, const MemoFile* memo);

// The bytes of value for field, exactly field.Width long. A text longer than a character field
// is cut; a number in a character field becomes its decimal text. Throws DbfError (naming the
// field) for a value the field cannot hold: a text that is no number for a number field, a
// number too wide for its width, a text that is no logical or date, any value for a memo field.
std::string EncodeField(const FieldDef& field, const Value& value);

// Order of two fields' bytes: character and date fields byte by byte (blanks pad, so trailing
// blanks do not count), numbers by value with null first, logicals null, false, true.
int CompareFieldBytes(const FieldDef& field, std::string_view a, std::string_view b);

// Order of a field's bytes against a searched value, as if the value were stored in the field:
// a text longer than the field is cut, a shorter one padded. Throws DbfError as EncodeField.
int CompareFieldToValue(const FieldDef& field, std::string_view bytes, const Value& value);

}  // namespace zuriplan::dbf
