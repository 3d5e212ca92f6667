// Default colours of new subject names and connections.
#pragma once

#include <array>
#include <cstdint>

#include "model/timetable_model.h"

namespace zuriplan {

// The palette's 24 colours (0x00BBGGRR): four shades each of blue, green, red, cyan, yellow and
// magenta.
inline constexpr std::array<int32_t, kPaletteSize> kDefaultPalette = {
    0xFF2020, 0xFF4040, 0xFF6060, 0xFF8080,  // blues
    0x00FF00, 0x00DF00, 0x00BF00, 0x009F00,  // greens
    0x2020FF, 0x4040FF, 0x6060FF, 0x8080FF,  // reds
    0xFFFF00, 0xFFFF40, 0xFFFF80, 0xFFFFC0,  // cyans
    0x00FFFF, 0x40FFFF, 0x80FFFF, 0xC0FFFF,  // yellows
    0xFF00FF, 0xFF40FF, 0xFF80FF, 0xFFC0FF,  // magentas
};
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
