// What the sizing handles decide without a window: the zone and cursor of a point on the frame,
// the rectangle of a mouse drag, the snap to the grid, the arrow-key moves and resizes, and the
// order in which Tab walks a form's controls.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace zuriplan {

enum class TControlActions { caSizeMove = 0, caSizeOnly = 1, caMoveOnly = 2 };
enum class TMouseOp { moNone = 0, moResizing = 1, moMoving = 2 };
enum class TSizingBorder {
  sbNone = 0,
  sbLeft,
  sbTopLeft,
  sbTop,
  sbTopRight,
  sbRight,
  sbBottomRight,
  sbBottom,
  sbBottomLeft
};
// The side of its parent a control sticks to; an aligned control is sized only on its free edge.
enum class TAlign { alNone = 0, alTop, alBottom, alLeft, alRight, alClient };
enum class SizingCursor { Default, Move, SizeWE, SizeNS, SizeNWSE, SizeNESW };
enum class ArrowKey { Left, Up, Right, Down };

inline constexpr int kSizingBorderWidth = 4;

struct SizingRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
  bool operator==(const SizingRect&) const = default;
};

struct SizingZone {
  TSizingBorder Border = TSizingBorder::sbNone;
  SizingCursor Cursor = SizingCursor::Default;

  bool operator==(const SizingZone&) const = default;
};

// The zone and cursor at (x, y) of handles width x height over a target; overChild says the point
// lies over a visible child of the target. None where the target's alignment allows no zone:
// the zone and cursor then stay as they were.
std::optional<SizingZone> ZoneAt(int x, int y, int width, int height, TControlActions actions,
                                 TAlign align, bool overChild);

// The rectangle a drag gives, in the parent's coordinates: grab is where the press fell inside
// the handles, mouse where the mouse is now. The moved edges stay inside the parent, and the
// size never below the minimum.
struct DragLimits {
  int ParentWidth = 0;
  int ParentHeight = 0;
  int MinWidth = 5;
  int MinHeight = 5;
};
SizingRect DraggedRect(TMouseOp op, TSizingBorder zone, const SizingRect& start, int grabX,
                       int grabY, int mouseX, int mouseY, const DragLimits& limits);

// An edge put on the nearest grid line, half the grid going forward; the distance from the line
// before it is a floor remainder, so edges left of or above the origin snap alike.
int SnapToGrid(int edge, int gridSize);

// Every edge snapped, with originX/originY the rectangle's origin in the coordinates whose grid
// counts; a rectangle the snap would make smaller than the minimum keeps the minimum, rounded
// up to whole grid steps.
SizingRect SnapRect(const SizingRect& rect, int gridSize, int originX, int originY, int minWidth,
                    int minHeight);

// An arrow key on the target: Shift resizes (the right or bottom edge, never below the minimum),
// no Shift moves by one pixel; caMoveOnly always moves and caSizeOnly always resizes. An aligned
// target only resizes, on its free edge, and a client-aligned one not at all. None when the key
// does nothing.
struct KeyChange {
  SizingRect Rect;
  bool Resizing = false;
};
std::optional<KeyChange> KeyMoveOrResize(const SizingRect& rect, ArrowKey key, bool shift,
                                         TControlActions actions, TAlign align, int minWidth,
                                         int minHeight);
// Whether a key's release reports a resize (true), a move (false) or nothing.
std::optional<bool> KeyReleaseReport(bool shift, TControlActions actions, TAlign align);

// --- The tab walk. A tree offers Form(), Parent(node) and Children(node): the visible child
// controls in the order of the parent's control list. The walk is a pre-order cycle through the
// form's controls; the form itself is never a stop.

template <class Tree, class Node>
Node NextTabTarget(const Tree& tree, Node control) {
  const std::vector<Node> own = tree.Children(control);
  if (!own.empty()) return own.front();
  for (Node node = control; node != tree.Form();) {
    const Node parent = tree.Parent(node);
    const std::vector<Node> siblings = tree.Children(parent);
    const auto at = std::find(siblings.begin(), siblings.end(), node);
    if (at != siblings.end() && at + 1 != siblings.end()) return *(at + 1);
    node = parent;
  }
  const std::vector<Node> top = tree.Children(tree.Form());
  return top.empty() ? tree.Form() : top.front();
}

template <class Tree, class Node>
Node DeepestLastControl(const Tree& tree, Node control) {
  for (std::vector<Node> children = tree.Children(control); !children.empty();
       children = tree.Children(control))
    control = children.back();
  return control;
}

template <class Tree, class Node>
Node PreviousTabTarget(const Tree& tree, Node control) {
  if (control != tree.Form()) {
    const Node parent = tree.Parent(control);
    const std::vector<Node> siblings = tree.Children(parent);
    const auto at = std::find(siblings.begin(), siblings.end(), control);
    if (at != siblings.end() && at != siblings.begin()) return DeepestLastControl(tree, *(at - 1));
    if (parent != tree.Form()) return parent;
  }
  return DeepestLastControl(tree, tree.Form());
}

// The first control from the step after start on that accept takes, stepping over those it
// refuses; none when a whole round finds none.
template <class Tree, class Node, class Step, class Accept>
std::optional<Node> AcceptedTabTarget(const Tree& tree, Node start, Step step, Accept accept) {
  const Node first = step(tree, start);
  if (first == tree.Form()) return std::nullopt;
  Node candidate = first;
  while (!accept(candidate)) {
    candidate = step(tree, candidate);
    if (candidate == first) return std::nullopt;
  }
  return candidate;
}

}  // namespace zuriplan
