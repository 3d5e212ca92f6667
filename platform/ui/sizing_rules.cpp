/*
 * Pure geometry behind the sizing handles, with no widget involved. ZoneAt classifies a point on
 * the frame, DraggedRect turns a mouse drag from a start rectangle into a new one, and SnapRect
 * puts a rectangle on the grid. KeyMoveOrResize and KeyReleaseReport handle the arrow keys. None
 * of the functions keeps state: each result depends only on its arguments, and the edge tests in
 * the unnamed namespace are shared by the zone and drag steps.
 */
#include "platform/ui/sizing_rules.h"

namespace zuriplan {
namespace {

// The one edge an aligned target may be sized on: the one facing away from its side.
TSizingBorder FreeEdge(TAlign align) {
  switch (align) {
    case TAlign::alTop:
      return TSizingBorder::sbBottom;
    case TAlign::alBottom:
      return TSizingBorder::sbTop;
    case TAlign::alLeft:
      return TSizingBorder::sbRight;
    case TAlign::alRight:
      return TSizingBorder::sbLeft;
    default:
      return TSizingBorder::sbNone;
  }
}

// Opposite sides share a cursor, as do the two ends of each diagonal; sbNone gives the default
// arrow.
SizingCursor CursorOf(TSizingBorder border) {
  switch (border) {
    case TSizingBorder::sbLeft:
    case TSizingBorder::sbRight:
      return SizingCursor::SizeWE;
    case TSizingBorder::sbTop:
    case TSizingBorder::sbBottom:
      return SizingCursor::SizeNS;
    case TSizingBorder::sbTopLeft:
    case TSizingBorder::sbBottomRight:
      return SizingCursor::SizeNWSE;
    case TSizingBorder::sbTopRight:
    case TSizingBorder::sbBottomLeft:
      return SizingCursor::SizeNESW;
    default:
      return SizingCursor::Default;
  }
}

// Corners win over sides, so a point in both the left and top bands is sbTopLeft. ZoneAt calls
// this only when at least one flag is set, so the last line is reached only for the bottom band
// alone.
TSizingBorder BorderAt(bool left, bool top, bool right, bool bottom) {
  if (top && left) return TSizingBorder::sbTopLeft;
  if (top && right) return TSizingBorder::sbTopRight;
  if (bottom && right) return TSizingBorder::sbBottomRight;
  if (bottom && left) return TSizingBorder::sbBottomLeft;
  if (left) return TSizingBorder::sbLeft;
  if (right) return TSizingBorder::sbRight;
  if (top) return TSizingBorder::sbTop;
  return TSizingBorder::sbBottom;
}

bool MovesLeftEdge(TSizingBorder zone) {
  return zone == TSizingBorder::sbLeft || zone == TSizingBorder::sbTopLeft ||
         zone == TSizingBorder::sbBottomLeft;
}
bool MovesRightEdge(TSizingBorder zone) {
  return zone == TSizingBorder::sbRight || zone == TSizingBorder::sbTopRight ||
         zone == TSizingBorder::sbBottomRight;
}
bool MovesTopEdge(TSizingBorder zone) {
  return zone == TSizingBorder::sbTop || zone == TSizingBorder::sbTopLeft ||
         zone == TSizingBorder::sbTopRight;
}
bool MovesBottomEdge(TSizingBorder zone) {
  return zone == TSizingBorder::sbBottom || zone == TSizingBorder::sbBottomLeft ||
         zone == TSizingBorder::sbBottomRight;
}

// The smallest whole number of grid steps that holds size.
int GridSteps(int size, int gridSize) { return (size + gridSize - 1) / gridSize * gridSize; }

}  // namespace

std::optional<SizingZone> ZoneAt(int x, int y, int width, int height, TControlActions actions,
                                 TAlign align, bool overChild) {
  const int b = kSizingBorderWidth;
  // With a border of 4 and a width of 100, x from 0 to 4 is the left band and x from 96 to 99 the
  // right band; y and the height work the same way.
  const bool left = x <= b;
  const bool top = y <= b;
  const bool right = x > width - b - 1;
  const bool bottom = y > height - b - 1;
  const bool aligned = align != TAlign::alNone;
  // Inside the bands the zone is always sbNone, and the move cursor shows only where the point is
  // not over a child, the target is not aligned and the actions are not size-only.
  if (!left && !top && !right && !bottom) {
    const bool moves = !overChild && !aligned && actions != TControlActions::caSizeOnly;
    return SizingZone{TSizingBorder::sbNone, moves ? SizingCursor::Move : SizingCursor::Default};
  }
  // A move-only target gets no sizing zone on the bands; it shows the move cursor there unless it
  // is aligned.
  if (actions == TControlActions::caMoveOnly)
    return SizingZone{TSizingBorder::sbNone, aligned ? SizingCursor::Default : SizingCursor::Move};
  // An unaligned size-only target is sized only from its right and bottom: any point in the left
  // or top band, corners included, gives no zone, which leaves sbRight, sbBottom and
  // sbBottomRight.
  if (actions == TControlActions::caSizeOnly && !aligned && (left || top))
    return SizingZone{TSizingBorder::sbNone, SizingCursor::Default};
  const TSizingBorder border = BorderAt(left, top, right, bottom);
  // An aligned target keeps only its free edge, so its corners and other sides give none.
  // alClient, whose free edge is sbNone, gives none on every band. Aligned size-only targets skip
  // the test above, so an alBottom target can still be sized on its top.
  if (aligned && border != FreeEdge(align)) return std::nullopt;
  return SizingZone{border, CursorOf(border)};
}

SizingRect DraggedRect(TMouseOp op, TSizingBorder zone, const SizingRect& start, int grabX,
                       int grabY, int mouseX, int mouseY, const DragLimits& limits) {
  // Moving keeps the size and puts the grabbed point under the mouse. Example: grab x 10, mouse x
  // 300, width 50 in a parent 320 wide: min(290, 270) gives a left of 270. The max is taken last,
  // so a target wider than its parent sits at 0.
  if (op == TMouseOp::moMoving) {
    SizingRect moved = start;
    moved.Left = std::max(0, std::min(mouseX - grabX, limits.ParentWidth - start.Width));
    moved.Top = std::max(0, std::min(mouseY - grabY, limits.ParentHeight - start.Height));
    return moved;
  }
  if (op != TMouseOp::moResizing) return start;
  int left = start.Left;
  int top = start.Top;
  int right = start.Right();
  int bottom = start.Bottom();
  // The left edge is clamped to 0 and stops MinWidth short of the right edge. The right edge,
  // computed after it, stops at the parent's width and at MinWidth past the new left. A zone of
  // sbNone leaves start unchanged.
  if (MovesLeftEdge(zone)) left = std::min(std::max(0, mouseX - grabX), right - limits.MinWidth);
  // mouseX + Width - grabX keeps the mouse as far from the right edge as the press was, so the
  // edge does not jump to the cursor.
  if (MovesRightEdge(zone))
    right = std::max(left + limits.MinWidth,
                     std::min(mouseX + start.Width - grabX, limits.ParentWidth));
  if (MovesTopEdge(zone)) top = std::min(std::max(0, mouseY - grabY), bottom - limits.MinHeight);
  if (MovesBottomEdge(zone))
    bottom = std::max(top + limits.MinHeight,
                      std::min(mouseY + start.Height - grabY, limits.ParentHeight));
  return {left, top, right - left, bottom - top};
}

int SnapToGrid(int edge, int gridSize) {
  if (gridSize <= 1) return edge;
  // Example, grid 8: edge 11 has remainder 3 and goes back to 8, edge 12 has remainder 4 and goes
  // on to 16, and edge -3 has remainder 5 and goes to 0.
  const int remainder = (edge % gridSize + gridSize) % gridSize;
  return remainder < gridSize / 2 ? edge - remainder : edge + gridSize - remainder;
}

SizingRect SnapRect(const SizingRect& rect, int gridSize, int originX, int originY, int minWidth,
                    int minHeight) {
  // The origin is added before the snap and taken off after it, so the grid lines are those of the
  // outer coordinates while the result stays in the rectangle's own. Example, grid 8, origin 0,
  // minimum 5: left 5 and width 2 snap to left 8 and right 8, a width of 0, so the right edge
  // becomes 8 + 8 = 16.
  const int left = SnapToGrid(rect.Left + originX, gridSize);
  const int top = SnapToGrid(rect.Top + originY, gridSize);
  int right = SnapToGrid(rect.Right() + originX, gridSize);
  int bottom = SnapToGrid(rect.Bottom() + originY, gridSize);
  if (right - left < minWidth) right = left + GridSteps(minWidth, gridSize);
  if (bottom - top < minHeight) bottom = top + GridSteps(minHeight, gridSize);
  return {left - originX, top - originY, right - left, bottom - top};
}

std::optional<KeyChange> KeyMoveOrResize(const SizingRect& rect, ArrowKey key, bool shift,
                                         TControlActions actions, TAlign align, int minWidth,
                                         int minHeight) {
  // Shift chooses resizing only when both actions are allowed; caSizeOnly always resizes and
  // caMoveOnly always moves, whatever Shift is.
  const bool resizing =
      actions == TControlActions::caSizeOnly || (actions != TControlActions::caMoveOnly && shift);
  SizingRect r = rect;
  // Shrinking stops at the minimum; a grow always adds one pixel.
  const auto widen = [&](int by) {
    if (by > 0 || r.Width + by >= minWidth)
      r.Width += by;
    else
      by = 0;
    // The change actually made goes back to the caller, 0 when a shrink was refused.
    return by;
  };
  const auto heighten = [&](int by) {
    if (by > 0 || r.Height + by >= minHeight)
      r.Height += by;
    else
      by = 0;
    return by;
  };
  switch (align) {
    case TAlign::alNone:
      if (!resizing) {
        // The move has no bounds here: left and top may go below 0 or past the parent.
        r.Left += key == ArrowKey::Left ? -1 : key == ArrowKey::Right ? 1 : 0;
        r.Top += key == ArrowKey::Up ? -1 : key == ArrowKey::Down ? 1 : 0;
      } else if (key == ArrowKey::Left || key == ArrowKey::Right) {
        widen(key == ArrowKey::Right ? 1 : -1);
      } else {
        heighten(key == ArrowKey::Down ? 1 : -1);
      }
      return KeyChange{r, resizing};
    case TAlign::alLeft:
      if (!resizing || (key != ArrowKey::Left && key != ArrowKey::Right)) return std::nullopt;
      widen(key == ArrowKey::Right ? 1 : -1);
      return KeyChange{r, true};
    case TAlign::alRight:
      if (!resizing || (key != ArrowKey::Left && key != ArrowKey::Right)) return std::nullopt;
      // A right-aligned target grows toward the left: the left edge moves back by the width
      // gained, so the right edge stays put. Example: left 100, width 50 and the Left key give
      // width 51 and left 99; a refused shrink moves nothing.
      r.Left -= widen(key == ArrowKey::Left ? 1 : -1);
      return KeyChange{r, true};
    case TAlign::alTop:
      if (!resizing || (key != ArrowKey::Up && key != ArrowKey::Down)) return std::nullopt;
      heighten(key == ArrowKey::Down ? 1 : -1);
      return KeyChange{r, true};
    case TAlign::alBottom:
      if (!resizing || (key != ArrowKey::Up && key != ArrowKey::Down)) return std::nullopt;
      // Likewise a bottom-aligned target keeps its bottom edge while Up grows it upward.
      r.Top -= heighten(key == ArrowKey::Up ? 1 : -1);
      return KeyChange{r, true};
    default:
      return std::nullopt;
  }
}

std::optional<bool> KeyReleaseReport(bool shift, TControlActions actions, TAlign align) {
  const bool resizing =
      actions == TControlActions::caSizeOnly || (actions != TControlActions::caMoveOnly && shift);
  // This uses the same resizing test as the key press. A client-aligned target reports nothing,
  // and an aligned one reports only when resizing.
  if (align == TAlign::alClient || (align != TAlign::alNone && !resizing)) return std::nullopt;
  return resizing;
}

}  // namespace zuriplan
