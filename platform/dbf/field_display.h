// How a grid shows a table's fields: which, in what order, under what title, with what input
// mask. The data module sets this per table; the frames replace titles from the language file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zuriplan::dbf {

struct FieldDisplay {
  std::string Name{};   // a field of the table, or one of its look-up fields
  std::string Title{};  // UTF-8; "~" breaks it into lines; empty shows the field name
  bool Visible = true;
  std::string EditMask{};  // the grid's picture mask, UTF-8 ("*3[#,½]"); empty for none
  int DisplayWidth = 0;    // column width in characters of the grid font; 0: the field's width,
                           // or its title's when that is wider

  bool operator==(const FieldDisplay&) const = default;
};

// The lines of a title: split at every "~"; the field name when the title is empty.
std::vector<std::string> TitleLines(const FieldDisplay& field);

}  // namespace zuriplan::dbf
