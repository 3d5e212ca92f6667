// Writing the free texts of one timetable cell, as the session editor's OK and the information
// panel's Poner texto do, and the phrase list (textocel.dbf) the text boxes offer.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "solution/editing_context.h"

namespace zuriplan {

namespace dbf {
class Table;
}

// A cell text and a phrase hold at most this many Windows-1252 bytes.
inline constexpr int kCellTextWidth = 25;

// The first kCellTextWidth bytes of a Windows-1252 text.
std::string_view CutToCellText(std::string_view text);

// The owners' abbreviations as typed (Windows-1252; the first 4 bytes count, blanks trimmed) and
// the five texts.
struct CellTextEntry {
  std::string Teacher, Group, Room;
  std::array<std::string, kCellTextLines> Lines;
};

// Stores the entry at cell day x 2H + slot into record (the held cell text; below 0: a free one).
// Each owner given must name one record whose cell holds no session, else its message shows and
// nothing changes. With no owner at all the record is freed. The stored record becomes the held
// cell text. The record's index, or -1 when refused (no free record: "SLimTextLib").
[[nodiscard]] int StoreCellTexts(EditingContext& context, int record, int day, int slot,
                                 const CellTextEntry& entry);

// Shows "SLimTextLib" with the capacity.
void ShowCellTextLimit(EditingContext& context);

// Appends a non-empty text (cut to its width) to the phrase table when it is not a key there yet.
// The table must be open on its TEXTO index. False when the table refused the row.
bool AddCellTextPhrase(dbf::Table& phrases, std::string_view text);

}  // namespace zuriplan
