/*
 * Clamps the colour fields of subject names and connections through one shared helper, so both
 * record kinds get the same defaults and limits.
 */
#include "database/colour_normalisation.h"

namespace zuriplan {
namespace {

void Normalise(int32_t& background, int32_t& style, int32_t& font, int32_t defaultBackground) {
  // With kNoColour at 16777215, a background of 16777216 becomes defaultBackground, while -5 is
  // below the limit and is kept.
  if (background >= kNoColour) background = defaultBackground;
  if (style > kHighestFillStyle) style = 0;
  if (font >= kNoColour) font = 0;
}

}  // namespace

void NormaliseColours(SubjectName& name, int32_t defaultBackground) {
  Normalise(name.BackgroundColour, name.BackgroundStyle, name.FontColour, defaultBackground);
}

void NormaliseColours(Connection& connection, int32_t defaultBackground) {
  Normalise(connection.BackgroundColour, connection.BackgroundStyle, connection.FontColour,
            defaultBackground);
}

}  // namespace zuriplan
