// What the cell layout editor does to a layout without its window: which stored codes it shows,
// how the items it shows are packed into the slots on OK, and the word its caption takes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/numbered_kinds.h"
#include "model/settings.h"
#include "printing/cell_item_text.h"

namespace zuriplan {

// The kind whose code is exactly code, case included: the editor shows no other.
std::optional<CellItemKind> ExactCellItemKind(std::string_view code);

// The editor table entry of a kind.
const CellItem& CellItemOf(CellItemKind kind);

// An item the editor shows, in slot order.
struct PlacedCellItem {
  CellItemKind Kind;
  ItemRect Rect;
  FontSpec Font;
};

// The items fill slots 0, 1, 2 ...; every later slot gets an empty code and the other texts'
// font, and keeps its rectangle.
void PackCellItems(CellLayout& layout, const std::vector<PlacedCellItem>& items);

// The editor's caption for a view: the caption so far, a blank and the view's word; the full
// caption of the view when the word is empty.
struct ViewWord {
  const char* Key;
  const char* Word;
  const char* FullCaption;
};
const ViewWord& ViewWordOf(SolutionView view);
std::string EditorCaption(const std::string& caption, const std::string& word, SolutionView view);

}  // namespace zuriplan
