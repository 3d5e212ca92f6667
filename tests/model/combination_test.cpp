/*
 * Checks that ClearCombinations resets rows to the empty state (every move field -1, every count,
 * penalty and score 0) and always sets Count back to 0.
 */
#include "model/combination.h"

#include <gtest/gtest.h>

namespace zuriplan {
namespace {

void Fill(Combination& row) {
  row.Moves[0] = {7, 12, 3};
  // Index 199 is filled as well as 0, and IsCleared walks every entry of Moves, so a clear that
  // stopped early would show.
  row.Moves[199] = {8, 14, -1};
  row.MoveCount = 2;
  row.Gaps = 1.5f;
  row.Score = 9.0f;
}

bool IsCleared(const Combination& row) {
  for (const auto& move : row.Moves)
    if (move.Session != -1 || move.Destination != -1 || move.Origin != -1) return false;
  return row.MoveCount == 0 && row.Gaps == 0 && row.NotDesired == 0 && row.Prohibited == 0 &&
         row.Shortfall == 0 && row.TeachersBelowMinimum == 0 && row.WeightingFailures == 0 &&
         row.Alternation == 0 && row.Score == 0;
}

TEST(ClearCombinations, AllRowsOrOnlyTheScratchRow) {
  CombinationTable table;
  ASSERT_EQ(table.Rows.size(), 201u);
  Fill(table.Rows[0]);
  Fill(table.Scratch());
  table.Count = 5;

  // A nonzero second argument clears only the scratch row and leaves row 0 filled; zero, further
  // down, clears every row.
  ClearCombinations(table, 1);
  EXPECT_TRUE(IsCleared(table.Scratch()));
  EXPECT_FALSE(IsCleared(table.Rows[0]));
  EXPECT_EQ(table.Count, 0);

  Fill(table.Scratch());
  table.Count = 3;
  ClearCombinations(table, 0);
  EXPECT_TRUE(IsCleared(table.Rows[0]));
  EXPECT_TRUE(IsCleared(table.Scratch()));
  EXPECT_EQ(table.Count, 0);
}

}  // namespace
}  // namespace zuriplan
