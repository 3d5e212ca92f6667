// What painting one cell of a timetable grid draws, as plain values: fills, lines, texts, the
// focus rectangle and the permutation digit, in drawing order. The frame draws a plan with its
// painter; the colours are Windows colours (0x00BBGGRR).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zuriplan {

constexpr int32_t WindowsRgb(int red, int green, int blue) {
  return red | (green << 8) | (blue << 16);
}

inline constexpr int32_t kHeadingColour = WindowsRgb(181, 211, 221);
inline constexpr int32_t kWhite = WindowsRgb(255, 255, 255);
inline constexpr int32_t kBlack = 0;
inline constexpr int32_t kSessionColour = WindowsRgb(224, 224, 224);  // also continuation lines
inline constexpr int32_t kFixedColour = WindowsRgb(192, 192, 192);    // also the half-hour divider
inline constexpr int32_t kMarkedColour = WindowsRgb(128, 128, 128);
inline constexpr int32_t kGridBackground = WindowsRgb(171, 210, 250);

struct PaintRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const PaintRect&) const = default;
};

enum class PaintOpKind {
  Fill,   // Rect in Colour
  Line,   // from (Rect.Left, Rect.Top) to (Rect.Right, Rect.Bottom) in Colour
  Text,   // Text from Rect's top-left in Colour and FontSlot's font, clipped to Rect when Clip
  Focus,  // the focus rectangle along Rect
  Digit,  // Text white on black at Rect's top-left
};

// The font of the view's other texts (headings, names, cell texts); 0..9 are the item fonts.
inline constexpr int kOtherTextsFont = -1;

struct PaintOp {
  PaintOpKind Kind;
  PaintRect Rect;
  int32_t Colour = kBlack;
  std::string Text;  // Windows-1252
  int FontSlot = kOtherTextsFont;
  bool Clip = false;
};

struct PaintPlan {
  std::vector<PaintOp> Ops;

  void Fill(const PaintRect& rect, int32_t colour) {
    Ops.push_back({PaintOpKind::Fill, rect, colour, {}, kOtherTextsFont, false});
  }
  void Line(int x1, int y1, int x2, int y2, int32_t colour) {
    Ops.push_back({PaintOpKind::Line, {x1, y1, x2, y2}, colour, {}, kOtherTextsFont, false});
  }
  void Text(const PaintRect& rect, std::string text, int32_t colour, int fontSlot, bool clip) {
    Ops.push_back({PaintOpKind::Text, rect, colour, std::move(text), fontSlot, clip});
  }
};

}  // namespace zuriplan
