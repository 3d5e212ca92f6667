/*
 * Picks default colours for subject names and connections, cycling through every palette entry but
 * the last.
 */
#include "model/colours.h"

namespace zuriplan {
namespace {

constexpr int kDefaultColourCycle = kPaletteSize - 1;

}  // namespace

void FillColourPalette(std::array<int32_t, kPaletteSize>& palette) { palette = kDefaultPalette; }

int32_t DefaultColour(const TimetableModel& model, int number) {
  // The second modulo keeps negatives in range. For number -1, (-1 % 23) is -1, +23 gives 22, and
  // 22 % 23 is 22.
  const int position = ((number % kDefaultColourCycle) + kDefaultColourCycle) % kDefaultColourCycle;
  return model.ColourPalette[position];
}

void GiveNewSubjectColours(const TimetableModel& model, int number, SubjectName& name) {
  name.BackgroundColour = DefaultColour(model, number);
  name.BackgroundStyle = kNewSubjectFillStyle;
  name.FontColour = kNewSubjectTextColour;
}

}  // namespace zuriplan
