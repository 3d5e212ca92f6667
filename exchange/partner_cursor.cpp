/*
 * These helpers reach the exchange's dBase tables. They find a partner file whatever its letter
 * case, and they make unopened cursors on the data module's session for a partner folder or for
 * the work-table database "Vemora". They also read field values in two ways: as Windows-1252 text
 * with unstorable bytes blanked, or as UTF-8 text for comparing keys.
 */
#include "exchange/partner_cursor.h"

#include "database/data_module.h"
#include "model/text_helpers.h"
#include "platform/text/cp1252.h"
#include "platform/text/windows_path.h"

namespace zuriplan {

std::optional<std::filesystem::path> FindPartnerFile(const std::filesystem::path& folder,
                                                     std::string_view file) {
  std::optional<std::filesystem::path> found = ResolveNoCase(folder, file);
  std::error_code error;
  // A directory or any other non-regular entry of that name counts as absent. A status error
  // counts as absent too, because is_regular_file then returns false.
  if (found && !std::filesystem::is_regular_file(*found, error)) return std::nullopt;
  return found;
}

std::unique_ptr<dbf::Table> PartnerCursor(TDataMod& dataMod, const std::filesystem::path& folder,
                                          std::string_view table) {
  auto cursor = std::make_unique<dbf::Table>(dataMod.Session());
  cursor->SetDatabaseName(folder.string());
  cursor->SetTableName(std::string(table));
  return cursor;
}

std::unique_ptr<dbf::Table> WorkTableCursor(TDataMod& dataMod, std::string_view table) {
  auto cursor = std::make_unique<dbf::Table>(dataMod.Session());
  cursor->SetDatabaseName("Vemora");
  cursor->SetTableName(std::string(table));
  return cursor;
}

dbf::Value StorableValue(dbf::Value value) {
  // Only string values are rewritten; every other alternative of the value passes through
  // unchanged.
  if (auto* text = std::get_if<std::string>(&value)) *text = BlankUnstorableBytes(*text);
  return value;
}

std::string FieldText(dbf::Table& table, std::string_view field) {
  return BlankUnstorableBytes(table.FieldByName(field).AsString());
}

std::string OptionalFieldText(dbf::Table& table, std::string_view field) {
  const std::optional<dbf::Field> found = table.FindField(field);
  // FindField checks for the field first, so FieldByName is only called for a field the table has.
  return found ? FieldText(table, field) : std::string();
}

std::string KeyText(dbf::Table& table, std::string_view field) {
  return table.FieldByName(field).AsUtf8();
}

std::string OptionalKeyText(dbf::Table& table, std::string_view field) {
  const std::optional<dbf::Field> found = table.FindField(field);
  // The field that was found is read directly instead of being looked up a second time by name.
  return found ? found->AsUtf8() : std::string();
}

std::string_view TrimmedView(std::string_view text) {
  // Trailing blanks are cut first, then leading ones. The result points into text, so text must
  // outlive the view.
  return WithoutLeadingBlanks(WithoutTrailingBlanks(text));
}

std::string Trimmed(std::string_view text) { return std::string(TrimmedView(text)); }

}  // namespace zuriplan
