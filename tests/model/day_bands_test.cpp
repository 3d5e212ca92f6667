/*
 * Checks that BuildDayBands turns the parameters' cuts and hours per day into sorted band bounds,
 * and that RebuildDayBands refreshes a model's bands after its parameters change.
 */
#include "model/day_bands.h"

#include <gtest/gtest.h>

#include <vector>

namespace zuriplan {
namespace {

// The expected bounds start at 0, keep each distinct cut above 0 and below the hours in ascending
// order, and end with the day's length, all doubled. For example, cuts 5 and 3 over 6 hours give
// 0, 6, 10, 12. Hours above 20 are treated as 20, so 25 hours end at 40.
TEST(BuildDayBands, UsesTheDistinctCutsInsideTheDayInOrder) {
  const struct {
    std::array<int32_t, 6> cuts;
    int32_t hours;
    std::vector<int32_t> bounds;
  } cases[] = {
      {{3, 5, 0, 0, 0, 0}, 6, {0, 6, 10, 12}},
      {{5, 3, 0, 0, 0, 0}, 6, {0, 6, 10, 12}},  // unordered
      {{3, 3, 5, 5, 3, 0}, 6, {0, 6, 10, 12}},  // repeated
      {{3, 6, 9, 20, 0, 0}, 6, {0, 6, 12}},     // at or beyond the end of the day
      {{-2, 3, 0, 0, 0, 0}, 6, {0, 6, 12}},     // negative
      {{0, 0, 0, 0, 0, 0}, 6, {0, 12}},         // no cut: one band over the day
      {{3, 0, 0, 0, 0, 0}, 8, {0, 6, 16}},      // 8 hours
      {{6, 5, 4, 3, 2, 1}, 20, {0, 2, 4, 6, 8, 10, 12, 40}},
      {{3, 0, 0, 0, 0, 0}, 25, {0, 6, 40}},  // hours held to 20
  };
  for (const auto& c : cases) {
    GeneralParameters parameters;
    parameters.Cuts = c.cuts;
    parameters.HoursPerDay = c.hours;
    const DayBands bands = BuildDayBands(parameters);
    ASSERT_EQ(bands.Count, static_cast<int32_t>(c.bounds.size()) - 1);
    // Every slot of the fixed array is checked, so slots past the last bound must hold -1 and not
    // leftover values.
    for (int i = 0; i < kDayBandBounds; ++i) {
      const int32_t expected = i < static_cast<int>(c.bounds.size()) ? c.bounds[i] : -1;
      EXPECT_EQ(bands.Bounds[i], expected) << "bound " << i << " of cuts " << c.cuts[0] << ","
                                           << c.cuts[1] << " and " << c.hours << " hours";
    }
  }
}

TEST(RebuildDayBands, FollowsTheModelsParameters) {
  TimetableModel model;
  EXPECT_EQ(model.Bands, BuildDayBands(model.Parameters))
      << "the default bands fit the default day";
  // Cut 2 over 5 hours gives bounds 0, 4, 10, so two bands with the last bound 10.
  model.Parameters.Cuts = {2, 0, 0, 0, 0, 0};
  model.Parameters.HoursPerDay = 5;
  RebuildDayBands(model);
  EXPECT_EQ(model.Bands.Count, 2);
  EXPECT_EQ(model.Bands.Bounds[2], 10);
}

}  // namespace
}  // namespace zuriplan
