#include "model/shell_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace zuriplan {
namespace {

// Sorts keys with a parallel table of tags through the callbacks, as callers sort their records.
TEST(ShellSort, SortsRandomArraysThroughTheCallbacks) {
  std::mt19937 random(20240611);
  for (int n : {0, 1, 2, 3, 7, 64, 101, 1000}) {
    std::vector<int> keys(n), tags(n);
    std::uniform_int_distribution<int> key(0, n / 3 + 1);  // plenty of equal keys
    for (int i = 0; i < n; ++i) keys[i] = key(random), tags[i] = keys[i] * 10;
    std::vector<int> expected = keys;
    std::sort(expected.begin(), expected.end());

    bool inRange = true;
    auto touch = [&](int i, int j) { inRange = inRange && i >= 0 && j >= 0 && i < n && j < n; };
    ShellSort(
        n,
        [&](int i, int j) {
          touch(i, j);
          return keys[i] - keys[j];
        },
        [&](int i, int j) {
          touch(i, j);
          std::swap(keys[i], keys[j]);
          std::swap(tags[i], tags[j]);
        });

    EXPECT_TRUE(inRange) << n;
    EXPECT_EQ(keys, expected) << n;
    for (int i = 0; i < n; ++i) EXPECT_EQ(tags[i], keys[i] * 10) << n;
  }
}

}  // namespace
}  // namespace zuriplan
