/*
 * Checks the colour palette: FillColourPalette puts each hue's shades at fixed indices, and
 * DefaultColour maps any integer, negative ones included, onto entries 0 to 22 only, so entry 23
 * is never handed out as a default.
 */
#include "model/colours.h"

#include <gtest/gtest.h>

namespace zuriplan {
namespace {

TEST(Colours, PaletteRunsInShadesOfSixHues) {
  std::array<int32_t, kPaletteSize> palette{};
  FillColourPalette(palette);
  EXPECT_EQ(palette[0], 0xFF2020);   // blues
  EXPECT_EQ(palette[4], 0x00FF00);   // greens
  EXPECT_EQ(palette[8], 0x2020FF);   // reds
  EXPECT_EQ(palette[12], 0xFFFF00);  // cyans
  EXPECT_EQ(palette[16], 0x00FFFF);  // yellows
  EXPECT_EQ(palette[23], 0xFFC0FF);  // magentas
}

TEST(Colours, DefaultColourCyclesThroughTheFirst23) {
  TimetableModel model;
  FillColourPalette(model.ColourPalette);
  EXPECT_EQ(DefaultColour(model, 23), DefaultColour(model, 0));
  EXPECT_EQ(DefaultColour(model, 22), model.ColourPalette[22]);
  // 999 is 43 * 23 + 10, so number 999 gets entry 10.
  EXPECT_EQ(DefaultColour(model, 999), model.ColourPalette[999 % 23]);
  EXPECT_EQ(DefaultColour(model, -1), model.ColourPalette[22]);
  for (int number = 0; number < 1000; ++number) {
    ASSERT_NE(DefaultColour(model, number), model.ColourPalette[23]) << number;
  }
}

}  // namespace
}  // namespace zuriplan
