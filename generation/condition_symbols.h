// The symbols the generation dialog's condition tree draws beside each choice and beside each
// condition (the symbol of its chosen child): 0 "No", 1 "Si", 2 "Obligatoria", then "?", "P",
// "F" and "A" of the heavy-subject rule. They are painted here, so that no picture file can be
// missing.
#pragma once

#include <QIcon>

namespace zuriplan {

inline constexpr int kConditionSymbolCount = 7;

// The symbol of an image index; a null icon for an index outside 0..6.
QIcon ConditionSymbol(int image);

}  // namespace zuriplan
