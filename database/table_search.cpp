/*
 * Searches a table's rows for a text in one field. FindNext steps row by row and tests each row
 * with TextMatches. MatchingRowsAhead calls FindNext repeatedly to collect bookmarks. ControlsHeld
 * disables the table's controls for its scope and enables them again when it ends.
 */
#include "database/table_search.h"

#include <string>

#include "platform/text/windows_case.h"

namespace zuriplan {

namespace {

// Holds the table's controls for the scope, so that a search repaints nothing row by row.
class ControlsHeld {
 public:
  explicit ControlsHeld(dbf::Table& table) : table_(table) { table_.DisableControls(); }
  ~ControlsHeld() { table_.EnableControls(); }
  ControlsHeld(const ControlsHeld&) = delete;
  ControlsHeld& operator=(const ControlsHeld&) = delete;

 private:
  dbf::Table& table_;
};

// Returns the table's answer to Prior or Next, which ends the search loop at either end of the
// table.
bool Step(dbf::Table& table, const SearchOptions& options) {
  return options.Backward ? table.Prior() : table.Next();
}

}  // namespace

bool TextMatches(std::string_view fieldText, std::string_view searchText,
                 const SearchOptions& options) {
  // The inputs are copied, so upper-casing changes neither the field's text nor the searched text.
  std::string a(fieldText);
  std::string b(searchText);
  if (options.IgnoreCase) {
    a = WindowsUpper(a);
    b = WindowsUpper(b);
  }
  // Outside WholeText an empty search text is found at position 0, so every row matches.
  return options.WholeText ? a == b : a.find(b) != std::string::npos;
}

bool FindNext(dbf::Table& table, std::string_view field, std::string_view searchText,
              const SearchOptions& options) {
  const ControlsHeld held(table);
  // The table steps before it tests, so the row the search starts on is never tested itself.
  while (Step(table, options)) {
    if (TextMatches(table.FieldByName(field).AsString(), searchText, options)) return true;
  }
  return false;
}

std::vector<dbf::Bookmark> MatchingRowsAhead(dbf::Table& table, std::string_view field,
                                             std::string_view searchText,
                                             const SearchOptions& options) {
  const ControlsHeld held(table);
  std::vector<dbf::Bookmark> rows;
  while (FindNext(table, field, searchText, options)) rows.push_back(table.GetBookmark());
  return rows;
}

}  // namespace zuriplan
