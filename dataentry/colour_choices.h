// What the colour dialog offers: the colours of its two lists and the names of the fill styles.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/colours.h"

namespace zuriplan {

// White, black and the default palette, as 0x00BBGGRR.
inline constexpr std::array<int32_t, kPaletteSize + 2> kColourListColours = [] {
  std::array<int32_t, kPaletteSize + 2> colours{0xFFFFFF, 0x000000};
  for (std::size_t i = 0; i < kDefaultPalette.size(); ++i) colours[i + 2] = kDefaultPalette[i];
  return colours;
}();

struct FillStyleText {
  std::string_view Key;
  std::string_view Builtin;  // UTF-8
};
// The fill styles by index: solid, clear, horizontal, vertical, diagonal, inverse diagonal,
// cross, diagonal cross.
inline constexpr std::array<FillStyleText, 8> kFillStyleTexts = {{
    {"SSolido", "Sólido"},
    {"SLimpio", "Limpio"},
    {"SHorizontal", "Horizontal"},
    {"SVertical", "Vertical"},
    {"SDiagonal", "Diagonal"},
    {"SDiagonalInv", "Diagonal inversa"},
    {"SCruz", "Cruz"},
    {"SCruzDiagonal", "Cruz diagonal"},
}};

}  // namespace zuriplan
