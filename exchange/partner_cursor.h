// Cursors of the exchange's own on the data module's session: on a partner's table by its
// folder, or on a work table through "Vemora". None of them is a data-module component, so no
// row hook fires while the exchange reads or writes.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dbf/table.h"

namespace zuriplan {

class TDataMod;

// The file of that name in the folder, whatever its letter case; nothing when there is none.
std::optional<std::filesystem::path> FindPartnerFile(const std::filesystem::path& folder,
                                                     std::string_view file);

// A closed cursor on the table in the folder (the folder's path serves as its database).
std::unique_ptr<dbf::Table> PartnerCursor(TDataMod& dataMod, const std::filesystem::path& folder,
                                          std::string_view table);

// A closed cursor on a work table of the program folder.
std::unique_ptr<dbf::Table> WorkTableCursor(TDataMod& dataMod, std::string_view table);

// A partner's value as a stored text keeps it: each byte that a one-line text cannot keep (the
// zero byte, which would cut the name short, a tab or line break, which would split an exported
// line, the other controls and the bytes Windows-1252 leaves undefined) becomes a blank, as the
// typing guard refuses those characters. Numbers and other values stay as they are.
dbf::Value StorableValue(dbf::Value value);

// A field's text so, trailing blanks cut ("" for a field the table lacks when optional).
std::string FieldText(dbf::Table& table, std::string_view field);
std::string OptionalFieldText(dbf::Table& table, std::string_view field);

// A field's text in UTF-8, trailing blanks cut, for telling keys apart: a DOS table's
// characters that Windows-1252 lacks would all read as "?" in FieldText, and the same character
// compares equal in tables of different code pages ("" for a field the table lacks when
// optional).
std::string KeyText(dbf::Table& table, std::string_view field);
std::string OptionalKeyText(dbf::Table& table, std::string_view field);

// The same text, leading and trailing blanks cut: a copy, or a view into text.
std::string Trimmed(std::string_view text);
std::string_view TrimmedView(std::string_view text);

}  // namespace zuriplan
