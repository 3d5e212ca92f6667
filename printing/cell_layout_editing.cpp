/*
 * Backs the cell layout editor with lookups that need no window. These are the exact-case code
 * lookup, the table entry of a kind, the packing of the shown items into the layout's fixed slots,
 * and the caption word of each view.
 */
#include "printing/cell_layout_editing.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace zuriplan {
namespace {

// Indexed by the view's value minus one, so the order must follow SolutionView; at() throws for a
// value outside 1..6.
constexpr std::array<ViewWord, 6> kViewWords{{
    {"SProfe", "Profesor", "Configuración de celda de profesor"},
    {"SGrupo", "Grupo", "Configuración de celda de grupo"},
    {"SAula", "Aula", "Configuración de celda de aula"},
    {"SProfes", "Profesores", "Configuración de celda de profesores"},
    {"SGrupos", "Grupos", "Configuración de celda de grupos"},
    {"SAulas", "Aulas", "Configuración de celda de aulas"},
}};

}  // namespace

std::optional<CellItemKind> ExactCellItemKind(std::string_view code) {
  for (const CellItem& item : kCellItems)
    if (code == item.Code) return item.Kind;
  return std::nullopt;
}

const CellItem& CellItemOf(CellItemKind kind) {
  // Kinds start at 1, so kind N is entry N-1; kCellItems lists the kinds in enum order.
  return kCellItems.at(static_cast<std::size_t>(kind) - 1);
}

void PackCellItems(CellLayout& layout, const std::vector<PlacedCellItem>& items) {
  const std::size_t filled = std::min<std::size_t>(items.size(), kCellItemSlots);
  for (std::size_t slot = 0; slot < kCellItemSlots; ++slot) {
    char* code = layout.ItemCodes[slot];
    // Every code is cleared before it is written. strncpy copies at most one byte less than the
    // field, so the field stays zero-terminated. Items beyond the slot count are dropped.
    std::memset(code, 0, kCellItemCodeSize);
    if (slot >= filled) {
      layout.ItemFonts[slot] = layout.OtherTextsFont;
      continue;
    }
    const PlacedCellItem& item = items[slot];
    std::strncpy(code, CellItemOf(item.Kind).Code, kCellItemCodeSize - 1);
    layout.ItemRects[slot] = item.Rect;
    layout.ItemFonts[slot] = item.Font;
  }
}

const ViewWord& ViewWordOf(SolutionView view) {
  return kViewWords.at(static_cast<std::size_t>(view) - 1);
}

std::string EditorCaption(const std::string& caption, const std::string& word, SolutionView view) {
  if (word.empty()) return ViewWordOf(view).FullCaption;
  return caption + " " + word;
}

}  // namespace zuriplan
