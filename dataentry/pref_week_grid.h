// The week grid of the preference editor: which availability cell a grid cell shows, the seven
// codes with their colours and the space cycle, what a typed key becomes, and where the cursor
// goes after a code is typed. Grid rows and columns count the headings: row 0 and column 0 are
// headings, rows 1..hours are hours, columns 2d+1 and 2d+2 the two halves of day d.
#pragma once

#include <cstdint>

namespace zuriplan {

inline constexpr int kPrefGridDataColumns = 14;  // two halves of seven days

// The availability cell of 0-based hour and 0-based grid column (of the 14): the model's order,
// day x 2 x hours + 2 x hour + half.
constexpr int PrefCellIndex(int hour, int column, int hours) {
  return (column / 2) * 2 * hours + 2 * hour + column % 2;
}

// Whether a grid cell (headings counted) holds data for the week's days and hours.
constexpr bool IsPrefDataCell(int row, int column, int days, int hours) {
  return row >= 1 && row <= hours && column >= 1 && column <= 2 * days;
}

struct PrefCodeColours {
  uint32_t Background;  // Windows colour 0x00BBGGRR
  uint32_t Text;
};

bool IsPrefCode(char code);
// The colours a code is painted in; any other character as silver with black text, as the
// headings are.
PrefCodeColours PrefColoursOf(char code);
// What space turns a code into: "." "p" "x" "z" "a" "d" "o" and back to "."; any other
// character starts the cycle again at "p", as "." would.
char NextPrefCode(char code);

// A character typed into a cell as the cell keeps it: the codes' capitals become lower case;
// any other character becomes ".".
char TypedPrefCode(char key);

struct PrefGridCell {
  int Row;
  int Column;
  bool operator==(const PrefGridCell&) const = default;
};

// The cell the cursor moves to after a code is typed at (row, column): the next visible data
// column, from the last one column 1 of the next row; the last cell of the week keeps it.
// Without half hours only the first halves (odd columns) are visible.
PrefGridCell NextPrefCell(PrefGridCell at, int days, int hours, bool halfHours);

}  // namespace zuriplan
