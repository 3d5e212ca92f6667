#include "model/colours.h"

namespace zuriplan {
namespace {

constexpr int kDefaultColourCycle = kPaletteSize - 1;

constexpr std::array<int32_t, kPaletteSize> kPalette = {
    0xFF2020, 0xFF4040, 0xFF6060, 0xFF8080,  // blues
    0x00FF00, 0x00DF00, 0x00BF00, 0x009F00,  // greens
    0x2020FF, 0x4040FF, 0x6060FF, 0x8080FF,  // reds
    0xFFFF00, 0xFFFF40, 0xFFFF80, 0xFFFFC0,  // cyans
    0x00FFFF, 0x40FFFF, 0x80FFFF, 0xC0FFFF,  // yellows
    0xFF00FF, 0xFF40FF, 0xFF80FF, 0xFFC0FF,  // magentas
};

}  // namespace

void FillColourPalette(std::array<int32_t, kPaletteSize>& palette) { palette = kPalette; }

int32_t DefaultColour(const TimetableModel& model, int number) {
  const int position = ((number % kDefaultColourCycle) + kDefaultColourCycle) % kDefaultColourCycle;
  return model.ColourPalette[position];
}

void GiveNewSubjectColours(const TimetableModel& model, int number, SubjectName& name) {
  name.BackgroundColour = DefaultColour(model, number);
  name.BackgroundStyle = kNewSubjectFillStyle;
  name.FontColour = kNewSubjectTextColour;
}

}  // namespace zuriplan
