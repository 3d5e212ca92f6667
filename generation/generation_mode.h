// The modes of a generation run, as the menus, the solution frame and the placement report name
// them.
#pragma once

#include <string_view>

namespace zuriplan {

enum class GenerationMode {
  PonerTodas,
  PonerNoColocadas,
  PonerEditada,
  PonerDesplazadas,
  MoverNoCondic,
  MoverMarcadas,
  MoverEditada,
};

// The mode's own name ("PonerTodas", ...).
std::string_view GenerationModeName(GenerationMode mode);

// Whether the mode places unplaced rings (the others move placed ones).
bool IsPlacingMode(GenerationMode mode);

}  // namespace zuriplan
