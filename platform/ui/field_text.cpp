/*
 * Converts a table field between the Windows-1252 bytes stored in the record and the UTF-8 QString
 * a widget uses. FieldText reads the current row's field and shows any table fault as an empty
 * text. WriteFieldText turns typed text into a field value through TypedValue, skips a write that
 * would change nothing, and starts an edit only when the table is browsing.
 */
#include "platform/ui/field_text.h"

#include <optional>

#include "platform/dbf/dbf_error.h"
#include "platform/text/cp1252.h"

namespace zuriplan {

QString ValueText(const dbf::Value& value) {
  return QString::fromStdString(Cp1252ToUtf8(dbf::ValueToText(value)));
}

QString FieldText(dbf::Table& table, std::string_view field) {
  try {
    if (!table.Active() || table.Position() < 0) return {};
    return QString::fromStdString(Cp1252ToUtf8(table.FieldByName(field).AsString()));
  } catch (const dbf::DbfError&) {
    return {};
  }
}

namespace {

// The value a typed text stands for in a field of this definition; nothing when it cannot.
std::optional<dbf::Value> TypedValue(const dbf::FieldDef& def, const QString& text) {
  const std::string bytes = Utf8ToCp1252(text.toStdString());
  if (dbf::IsNumeric(def.Type)) {
    // A blank text in a number field gives a default-constructed value rather than a refusal.
    if (text.trimmed().isEmpty()) return std::optional<dbf::Value>(std::in_place);
    const std::optional<double> number = dbf::TextToNumber(bytes);
    if (!number) return std::nullopt;
    return dbf::Value{*number};
  }
  if (def.Type != dbf::FieldType::Character) return std::nullopt;
  // The width counts bytes after conversion, so a width of 5 stores "abcdefg" as "abcde".
  return dbf::Value{bytes.substr(0, static_cast<std::size_t>(def.Width))};
}

}  // namespace

bool WriteFieldText(dbf::Table& table, std::string_view field, const QString& text) {
  try {
    if (!table.Active() || table.ReadOnly()) return false;
    const dbf::Field target = table.FieldByName(field);
    if (target.IsLookup()) return false;
    const std::optional<dbf::Value> value = TypedValue(target.Def(), text);
    if (!value) return false;
    // Compared as stored text, so retyping the same value neither writes nor starts an edit.
    if (table.Position() >= 0 && dbf::ValueToText(*value) == target.AsString()) return true;
    if (table.State() == dbf::TableState::Browse && !table.Edit()) return false;
    target.SetValue(*value);
    return true;
  } catch (const dbf::DbfError&) {
    return false;
  }
}

}  // namespace zuriplan
