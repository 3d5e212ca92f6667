// Searching the rows of a table for a text in one field, as the find window of the data-entry
// frame does: forward from the row after the current one, or backward from the row before it.
#pragma once

#include <string_view>
#include <vector>

#include "platform/dbf/table.h"

namespace zuriplan {

struct SearchOptions {
  bool IgnoreCase = true;  // both texts upper-cased by Windows-1252 rules first
  bool WholeText = false;  // the field's whole text, else any part of it
  bool Backward = false;
};

// Whether a field's text matches the searched text; both Windows-1252 bytes.
bool TextMatches(std::string_view fieldText, std::string_view searchText,
                 const SearchOptions& options);

// Moves to the next (previous) row whose field matches; true when one was reached. Without a
// match the table is left on its last (first) row. The table's controls are held meanwhile.
bool FindNext(dbf::Table& table, std::string_view field, std::string_view searchText,
              const SearchOptions& options);

// Every row FindNext would reach in turn from the current one, in that order, listed before any
// is changed, so that a replacement that moves a row in the table's order neither repeats nor
// skips a row. The table ends where FindNext ends when nothing more matches.
std::vector<dbf::Bookmark> MatchingRowsAhead(dbf::Table& table, std::string_view field,
                                             std::string_view searchText,
                                             const SearchOptions& options);

}  // namespace zuriplan
