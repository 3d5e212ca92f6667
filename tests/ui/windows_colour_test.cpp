/*
 * Checks how WindowsColour turns a 32-bit colour value into a QColor, and how WindowsFillStyle and
 * WindowsPenStyle turn small style numbers into Qt brush and pen styles, including what each
 * returns for a value outside its range.
 */
#include "platform/ui/windows_colour.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

namespace zuriplan {
namespace {

// Blue sits in the third byte, green in the second and red in the lowest, so 0x0000FFFF comes out
// yellow; a top byte of 0x01 yields black.
TEST(WindowsColourTest, PlainValuesHoldRedInTheLowByte) {
  const struct {
    std::uint32_t Value;
    QColor Expected;
  } cases[] = {
      {0x000000FF, QColor(255, 0, 0)},        {0x0000FF00, QColor(0, 255, 0)},
      {0x00FF0000, QColor(0, 0, 255)},        {0x00808080, QColor(128, 128, 128)},
      {0x0000FFFF, QColor(255, 255, 0)},  // yellow
      {0x00FF2020, QColor(0x20, 0x20, 0xFF)}, {0x00FFFFFF, QColor(255, 255, 255)},
      {0x01000000, QColor(Qt::black)},  // no Windows colour
  };
  for (const auto& c : cases) EXPECT_EQ(WindowsColour(c.Value), c.Expected) << std::hex << c.Value;
}

// A top byte of 0x80 takes the colour from the application's active palette, so these checks
// follow the style the tests run under.
TEST(WindowsColourTest, SystemColoursFollowThePalette) {
  const QPalette palette = QApplication::palette();
  EXPECT_EQ(WindowsColour(0x80000005), palette.color(QPalette::Active, QPalette::Base));  // window
  EXPECT_EQ(WindowsColour(0x8000000F), palette.color(QPalette::Active, QPalette::Button));  // face
  EXPECT_EQ(WindowsColour(0x8000000D), palette.color(QPalette::Active, QPalette::Highlight));
  EXPECT_EQ(WindowsColour(0x80000008), palette.color(QPalette::Active, QPalette::Text));
  EXPECT_EQ(WindowsColour(0x800000FF), QColor(Qt::black));  // no such system colour
}

TEST(WindowsColourTest, FillStylesInTheirOrder) {
  const Qt::BrushStyle expected[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                     Qt::VerPattern,   Qt::FDiagPattern,    Qt::BDiagPattern,
                                     Qt::CrossPattern, Qt::DiagCrossPattern};
  for (int style = 0; style < 8; ++style)
    EXPECT_EQ(WindowsFillStyle(style), expected[style]) << style;
  // Numbers below 0 or above 7 fall back to a solid fill rather than failing.
  EXPECT_EQ(WindowsFillStyle(-1), Qt::SolidPattern);
  EXPECT_EQ(WindowsFillStyle(9), Qt::SolidPattern);
}

TEST(WindowsColourTest, PenStylesInTheirOrder) {
  EXPECT_EQ(WindowsPenStyle(0), Qt::SolidLine);
  EXPECT_EQ(WindowsPenStyle(2), Qt::DotLine);
  EXPECT_EQ(WindowsPenStyle(5), Qt::NoPen);
  EXPECT_EQ(WindowsPenStyle(6), Qt::SolidLine);
}

}  // namespace
}  // namespace zuriplan
