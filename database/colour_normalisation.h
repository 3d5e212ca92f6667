// The colours of subject names and connections as the work tables and the views take them:
// "no colour" values give way to the defaults. Comparisons are signed, so negative values (the
// window system's own colours) are kept.
#pragma once

#include <cstdint>

#include "model/records.h"

namespace zuriplan {

// White, and what a colour text that is no number stands for.
inline constexpr int32_t kNoColour = 16777215;
inline constexpr int32_t kHighestFillStyle = 7;

// A background of kNoColour or more becomes defaultBackground, a fill style above 7 becomes 0,
// a text colour of kNoColour or more becomes 0 (black).
void NormaliseColours(SubjectName& name, int32_t defaultBackground);
void NormaliseColours(Connection& connection, int32_t defaultBackground);

}  // namespace zuriplan
