// The rules of the preference editor's week grid: where a cell lives, the codes and their cycle,
// typed keys and the cursor's advance.
#include "dataentry/pref_week_grid.h"

#include <gtest/gtest.h>

namespace zuriplan::testing {
namespace {

TEST(PrefWeekGrid, CellIndexFollowsTheModelsDayHourHalfOrder) {
  struct Case {
    int Hour, Column, Hours, Index;
  };
  const Case cases[] = {
      {0, 0, 6, 0},      {0, 1, 6, 1},      // Monday's first hour, both halves
      {1, 0, 6, 2},      {0, 2, 6, 12},     // the next hour; Tuesday
      {5, 9, 6, 59},     {0, 0, 20, 0},     // the last cell of a 5 x 6 week
      {19, 13, 20, 279}, {4, 12, 20, 248},  // the last cell of a 7 x 20 week; Sunday
  };
  for (const Case& c : cases)
    EXPECT_EQ(PrefCellIndex(c.Hour, c.Column, c.Hours), c.Index)
        << c.Hour << "," << c.Column << " of " << c.Hours;
}

TEST(PrefWeekGrid, SpaceCyclesTheSevenCodesAndTheirColours) {
  struct Case {
    char Code, Next;
    uint32_t Background, Text;
  };
  const Case cases[] = {
      {'.', 'p', 0xC0C0C0, 0x000000}, {'p', 'x', 0x808080, 0xFFFFFF},
      {'x', 'z', 0x0000FF, 0xFFFFFF}, {'z', 'a', 0x800080, 0xFFFFFF},
      {'a', 'd', 0x00FFFF, 0x000000}, {'d', 'o', 0xFFFF00, 0x000000},
      {'o', '.', 0x800000, 0xFFFFFF}, {'?', 'p', 0xC0C0C0, 0x000000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextPrefCode(c.Code), c.Next) << c.Code;
    EXPECT_EQ(PrefColoursOf(c.Code).Background, c.Background) << c.Code;
    EXPECT_EQ(PrefColoursOf(c.Code).Text, c.Text) << c.Code;
  }
}

TEST(PrefWeekGrid, TypedKeysBecomeCodes) {
  const std::pair<char, char> cases[] = {{'P', 'p'}, {'X', 'x'}, {'Z', 'z'}, {'A', 'a'},
                                         {'D', 'd'}, {'O', 'o'}, {'o', 'o'}, {'.', '.'},
                                         {'q', '.'}, {'1', '.'}, {'B', '.'}};
  for (const auto& [key, code] : cases) EXPECT_EQ(TypedPrefCode(key), code) << key;
}

TEST(PrefWeekGrid, TheCursorAdvancesOverTheVisibleColumns) {
  struct Case {
    PrefGridCell At;
    bool HalfHours;
    PrefGridCell Next;
  };
  // A week of 5 days and 6 hours.
  const Case cases[] = {
      {{1, 1}, true, {1, 2}},  {{1, 10}, true, {2, 1}}, {{6, 10}, true, {6, 10}},
      {{1, 1}, false, {1, 3}}, {{1, 9}, false, {2, 1}}, {{6, 9}, false, {6, 9}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextPrefCell(c.At, 5, 6, c.HalfHours), c.Next)
        << c.At.Row << "," << c.At.Column << (c.HalfHours ? " halves" : " hours");
}

}  // namespace
}  // namespace zuriplan::testing
