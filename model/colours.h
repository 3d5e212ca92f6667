// Default colours of new subject names and connections.
#pragma once

#include <array>
#include <cstdint>

#include "model/timetable_model.h"

namespace zuriplan {

// The palette's 24 colours (0x00BBGGRR): four shades each of blue, green, red, cyan, yellow and
// magenta.
void FillColourPalette(std::array<int32_t, kPaletteSize>& palette);

// The default colour of a slot index or connection number: ColourPalette[number mod 23], so
// the 24th colour is never returned. A negative number wraps the same way, never out of range.
int32_t DefaultColour(const TimetableModel& model, int number);

// What a new subject name gets besides its default colour: diagonal hatching ("\") and black
// text.
inline constexpr int32_t kNewSubjectFillStyle = 4;
inline constexpr int32_t kNewSubjectTextColour = 0;

// Gives name the colours of a new subject name numbered number (its line in the subject names'
// table when typed in, its slot when read from an old file that kept no colours).
void GiveNewSubjectColours(const TimetableModel& model, int number, SubjectName& name);

}  // namespace zuriplan
