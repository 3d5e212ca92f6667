/*
 * Maps each generation mode to its own name and tells the four Poner modes, which place rings,
 * apart from the three Mover modes.
 */
#include "generation/generation_mode.h"

namespace zuriplan {

std::string_view GenerationModeName(GenerationMode mode) {
  switch (mode) {
    case GenerationMode::PonerTodas:
      return "PonerTodas";
    case GenerationMode::PonerNoColocadas:
      return "PonerNoColocadas";
    case GenerationMode::PonerEditada:
      return "PonerEditada";
    case GenerationMode::PonerDesplazadas:
      return "PonerDesplazadas";
    case GenerationMode::MoverNoCondic:
      return "MoverNoCondic";
    case GenerationMode::MoverMarcadas:
      return "MoverMarcadas";
    case GenerationMode::MoverEditada:
      return "MoverEditada";
  }
  // A value that no case matches falls through the switch and gets an empty name.
  return "";
}

// Counts as placing only the four Poner modes; the three Mover modes give false.
bool IsPlacingMode(GenerationMode mode) {
  return mode == GenerationMode::PonerTodas || mode == GenerationMode::PonerNoColocadas ||
         mode == GenerationMode::PonerEditada || mode == GenerationMode::PonerDesplazadas;
}

}  // namespace zuriplan
