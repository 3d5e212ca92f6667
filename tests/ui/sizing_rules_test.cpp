// The sizing handles' rules: snap, zones, drags, keys and the tab walk.
#include "platform/ui/sizing_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace zuriplan::testing {
namespace {

using B = TSizingBorder;
using C = SizingCursor;
using A = TControlActions;

TEST(SizingRules, SnapPutsAnEdgeOnTheNearestLineHalfTheGridGoingForward) {
  struct Case {
    int Edge, Grid, Expected;
  };
  for (const Case& c : std::initializer_list<Case>{
           {5, 2, 6},    // one past a line goes forward
           {4, 2, 4},    // on a line stays
           {11, 8, 8},   // three past goes back
           {12, 8, 16},  // four past goes forward
           {-3, 8, 0},   // left of the origin: five past -8 goes forward
           {-5, 8, -8},  // three past -8 goes back
           {-1, 2, 0},
           {7, 1, 7},  // no grid
       })
    EXPECT_EQ(SnapToGrid(c.Edge, c.Grid), c.Expected) << c.Edge << " on grid " << c.Grid;
}

TEST(SizingRules, SnapRectCountsTheGridFromTheOriginAndKeepsTheMinimum) {
  // The parent lies at (3, 3) of the form: the edges snap in the form's grid.
  EXPECT_EQ(SnapRect({10, 10, 20, 20}, 8, 3, 3, 5, 5), (SizingRect{13, 13, 16, 16}));
  // Both edges would fall on one line: the rectangle keeps the minimum in whole grid steps.
  EXPECT_EQ(SnapRect({5, 0, 2, 8}, 8, 0, 0, 5, 5), (SizingRect{8, 0, 8, 8}));
}

// Points on a 40 x 30 frame, named by where they lie.
struct Spot {
  const char* Name;
  int X, Y;
};
constexpr Spot kSpots[] = {
    {"inside", 20, 15},   {"left", 2, 15},        {"right", 38, 15},
    {"top", 20, 2},       {"bottom", 20, 28},     {"top-left", 2, 2},
    {"top-right", 38, 2}, {"bottom-left", 2, 28}, {"bottom-right", 38, 28},
};

using Expected = std::map<std::string, std::optional<SizingZone>>;

void ExpectZones(A actions, TAlign align, const Expected& expected) {
  for (const Spot& spot : kSpots) {
    const std::optional<SizingZone> zone = ZoneAt(spot.X, spot.Y, 40, 30, actions, align, false);
    EXPECT_EQ(zone, expected.at(spot.Name)) << spot.Name << " actions " << static_cast<int>(actions)
                                            << " align " << static_cast<int>(align);
  }
}

TEST(SizingRules, ZonesOfAnUnalignedTarget) {
  ExpectZones(A::caSizeMove, TAlign::alNone,
              {{"inside", SizingZone{B::sbNone, C::Move}},
               {"left", SizingZone{B::sbLeft, C::SizeWE}},
               {"right", SizingZone{B::sbRight, C::SizeWE}},
               {"top", SizingZone{B::sbTop, C::SizeNS}},
               {"bottom", SizingZone{B::sbBottom, C::SizeNS}},
               {"top-left", SizingZone{B::sbTopLeft, C::SizeNWSE}},
               {"top-right", SizingZone{B::sbTopRight, C::SizeNESW}},
               {"bottom-left", SizingZone{B::sbBottomLeft, C::SizeNESW}},
               {"bottom-right", SizingZone{B::sbBottomRight, C::SizeNWSE}}});
  // Size only: nothing on the left and top edges, no move inside.
  const SizingZone none{B::sbNone, C::Default};
  ExpectZones(A::caSizeOnly, TAlign::alNone,
              {{"inside", none},
               {"left", none},
               {"right", SizingZone{B::sbRight, C::SizeWE}},
               {"top", none},
               {"bottom", SizingZone{B::sbBottom, C::SizeNS}},
               {"top-left", none},
               {"top-right", none},
               {"bottom-left", none},
               {"bottom-right", SizingZone{B::sbBottomRight, C::SizeNWSE}}});
  // Move only: the border moves too.
  const SizingZone move{B::sbNone, C::Move};
  Expected moves;
  for (const Spot& spot : kSpots) moves[spot.Name] = move;
  ExpectZones(A::caMoveOnly, TAlign::alNone, moves);
  // Over a child of the target the inside shows the default cursor.
  EXPECT_EQ(ZoneAt(20, 15, 40, 30, A::caSizeMove, TAlign::alNone, true), none);
}

TEST(SizingRules, AnAlignedTargetHasOnlyItsFreeEdge) {
  const SizingZone none{B::sbNone, C::Default};
  Expected top;
  for (const Spot& spot : kSpots) top[spot.Name] = std::nullopt;  // kept as they were
  top["inside"] = none;
  Expected client = top;
  top["bottom"] = SizingZone{B::sbBottom, C::SizeNS};
  ExpectZones(A::caSizeMove, TAlign::alTop, top);
  ExpectZones(A::caSizeMove, TAlign::alClient, client);
  EXPECT_EQ(ZoneAt(2, 15, 40, 30, A::caSizeMove, TAlign::alRight, false),
            (SizingZone{B::sbLeft, C::SizeWE}));
  EXPECT_EQ(ZoneAt(20, 2, 40, 30, A::caMoveOnly, TAlign::alBottom, false), none);
}

TEST(SizingRules, DragsMoveOrSizeWithinTheParentAndNotBelowTheMinimum) {
  const DragLimits limits{100, 50, 5, 5};
  const SizingRect start{10, 10, 20, 10};
  // Moving keeps the size; the grab point follows the mouse; the parent holds the rectangle.
  EXPECT_EQ(DraggedRect(TMouseOp::moMoving, B::sbNone, start, 5, 5, 45, 25, limits),
            (SizingRect{40, 20, 20, 10}));
  EXPECT_EQ(DraggedRect(TMouseOp::moMoving, B::sbNone, start, 5, 5, 200, -30, limits),
            (SizingRect{80, 0, 20, 10}));
  // The bottom-right corner dragged far up-left stops at the minimum size.
  EXPECT_EQ(DraggedRect(TMouseOp::moResizing, B::sbBottomRight, start, 18, 8, 0, 0, limits),
            (SizingRect{10, 10, 5, 5}));
  // The left edge alone.
  EXPECT_EQ(DraggedRect(TMouseOp::moResizing, B::sbLeft, start, 2, 5, 6, 40, limits),
            (SizingRect{4, 10, 26, 10}));
  EXPECT_EQ(DraggedRect(TMouseOp::moResizing, B::sbTop, start, 10, 2, 10, 30, limits),
            (SizingRect{10, 15, 20, 5}));
}

TEST(SizingRules, KeysMoveAndResize) {
  const SizingRect five{10, 10, 5, 5};
  const auto key = [&](ArrowKey k, bool shift, A actions = A::caSizeMove,
                       TAlign align = TAlign::alNone) {
    return KeyMoveOrResize(five, k, shift, actions, align, 5, 5);
  };
  EXPECT_EQ(key(ArrowKey::Right, true)->Rect, (SizingRect{10, 10, 6, 5}));
  EXPECT_EQ(key(ArrowKey::Left, true)->Rect, five);
  EXPECT_EQ(key(ArrowKey::Down, true)->Rect, (SizingRect{10, 10, 5, 6}));
  EXPECT_EQ(key(ArrowKey::Left, false)->Rect, (SizingRect{9, 10, 5, 5}));
  EXPECT_FALSE(key(ArrowKey::Left, false)->Resizing);
  EXPECT_EQ(key(ArrowKey::Up, true, A::caMoveOnly)->Rect, (SizingRect{10, 9, 5, 5}));
  EXPECT_EQ(key(ArrowKey::Right, false, A::caSizeOnly)->Rect, (SizingRect{10, 10, 6, 5}));

  // Aligned targets grow and shrink on their free edge only, and only when resizing.
  const SizingRect bar{0, 0, 40, 20};
  const auto aligned = [&](ArrowKey k, TAlign align) {
    return KeyMoveOrResize(bar, k, true, A::caSizeMove, align, 5, 5);
  };
  EXPECT_EQ(aligned(ArrowKey::Down, TAlign::alTop)->Rect, (SizingRect{0, 0, 40, 21}));
  EXPECT_EQ(aligned(ArrowKey::Up, TAlign::alTop)->Rect, (SizingRect{0, 0, 40, 19}));
  EXPECT_FALSE(aligned(ArrowKey::Left, TAlign::alTop));
  EXPECT_EQ(aligned(ArrowKey::Up, TAlign::alBottom)->Rect, (SizingRect{0, -1, 40, 21}));
  EXPECT_EQ(aligned(ArrowKey::Left, TAlign::alRight)->Rect, (SizingRect{-1, 0, 41, 20}));
  EXPECT_EQ(aligned(ArrowKey::Right, TAlign::alRight)->Rect, (SizingRect{1, 0, 39, 20}));
  EXPECT_EQ(aligned(ArrowKey::Right, TAlign::alLeft)->Rect, (SizingRect{0, 0, 41, 20}));
  EXPECT_FALSE(aligned(ArrowKey::Down, TAlign::alClient));
  EXPECT_FALSE(KeyMoveOrResize(bar, ArrowKey::Down, false, A::caSizeMove, TAlign::alTop, 5, 5));

  EXPECT_EQ(KeyReleaseReport(true, A::caSizeMove, TAlign::alNone), true);
  EXPECT_EQ(KeyReleaseReport(false, A::caSizeMove, TAlign::alNone), false);
  EXPECT_EQ(KeyReleaseReport(false, A::caSizeMove, TAlign::alTop), std::nullopt);
  EXPECT_EQ(KeyReleaseReport(true, A::caSizeMove, TAlign::alClient), std::nullopt);
}

// A form (0) with controls 1, 2 (a panel holding 3 and 4, where 4 holds 5) and 6.
struct NumberTree {
  std::map<int, std::vector<int>> children{{0, {1, 2, 6}}, {2, {3, 4}}, {4, {5}}};
  int Form() const { return 0; }
  int Parent(int node) const {
    for (const auto& [parent, kids] : children)
      for (int kid : kids)
        if (kid == node) return parent;
    return 0;
  }
  std::vector<int> Children(int node) const {
    const auto found = children.find(node);
    return found == children.end() ? std::vector<int>{} : found->second;
  }
};

TEST(SizingRules, TabWalksNestedPanelsBothWaysAndStepsOverRefusedControls) {
  const NumberTree tree;
  std::vector<int> forward;
  for (int node = 0, i = 0; i < 7; ++i) forward.push_back(node = NextTabTarget(tree, node));
  EXPECT_EQ(forward, (std::vector<int>{1, 2, 3, 4, 5, 6, 1}));
  std::vector<int> backward;
  for (int node = 1, i = 0; i < 6; ++i) backward.push_back(node = PreviousTabTarget(tree, node));
  EXPECT_EQ(backward, (std::vector<int>{6, 5, 4, 3, 2, 1}));

  const auto next = [](const NumberTree& t, int n) { return NextTabTarget(t, n); };
  const auto previous = [](const NumberTree& t, int n) { return PreviousTabTarget(t, n); };
  const std::set<int> refused{2, 3};
  const auto accept = [&](int n) { return !refused.contains(n); };
  EXPECT_EQ(AcceptedTabTarget(tree, 1, next, accept), 4);
  EXPECT_EQ(AcceptedTabTarget(tree, 4, previous, accept), 1);
  EXPECT_EQ(AcceptedTabTarget(tree, 0, next, accept), 1);
  EXPECT_EQ(AcceptedTabTarget(tree, 1, next, [](int) { return false; }), std::nullopt);
  const NumberTree empty{{}};
  EXPECT_EQ(AcceptedTabTarget(empty, 0, next, accept), std::nullopt);
}

}  // namespace
}  // namespace zuriplan::testing
