/*
 * Checks Factorial and MakePermutation, which writes the k-th arrangement of n items, for n from 1
 * to 20, into the first n entries of a PermutationOrder. k of 0 keeps list order, and each k below
 * n! gives a different arrangement. An n out of range leaves the order untouched.
 */
#include "model/permutation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace zuriplan {
namespace {

// Only the first n entries form the arrangement; the rest are ignored.
std::vector<int> Arrangement(int n, uint64_t k) {
  PermutationOrder order{};
  MakePermutation(n, k, order);
  return {order.begin(), order.begin() + n};
}

// 20! is the largest factorial that fits in 64 bits; an n below 1 gives 1.
TEST(Factorial, CoversEveryLevelSizeIn64Bits) {
  const struct {
    int n;
    uint64_t expected;
  } cases[] = {
      {-1, 1}, {0, 1}, {1, 1}, {2, 2}, {5, 120}, {13, 6227020800ull}, {20, 2432902008176640000ull}};
  for (const auto& c : cases) EXPECT_EQ(Factorial(c.n), c.expected) << "n = " << c.n;
}

TEST(MakePermutation, StartsWithTheListOrderAndGivesEveryArrangementOnce) {
  EXPECT_EQ(Arrangement(3, 0), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Arrangement(1, 0), (std::vector<int>{0}));
  for (int n = 2; n <= 5; ++n) {
    std::set<std::vector<int>> seen;
    for (uint64_t k = 0; k < Factorial(n); ++k) {
      std::vector<int> order = Arrangement(n, k);
      std::vector<int> sorted = order;
      std::sort(sorted.begin(), sorted.end());
      for (int i = 0; i < n; ++i) ASSERT_EQ(sorted[i], i) << "n " << n << " k " << k;
      seen.insert(order);
    }
    EXPECT_EQ(seen.size(), Factorial(n)) << "n = " << n;
  }
}

TEST(MakePermutation, LastArrangementOfTwentyReversesAndLargeKStaysInRange) {
  std::vector<int> reversed(20);
  for (int i = 0; i < 20; ++i) reversed[i] = 19 - i;
  EXPECT_EQ(Arrangement(20, Factorial(20) - 1), reversed);
  EXPECT_EQ(Arrangement(2, 1), (std::vector<int>{1, 0}));
  // A k at or past n! still yields a valid arrangement, here the reversed one.
  EXPECT_EQ(Arrangement(2, 7), (std::vector<int>{1, 0}));
  EXPECT_EQ(Arrangement(3, 1000), (std::vector<int>{2, 1, 0}));
}

TEST(MakePermutation, WritesNothingForAnItemCountOutOfRange) {
  for (const int n : {0, -3, 21}) {
    PermutationOrder order;
    // Any write would replace a 7.
    order.fill(7);
    MakePermutation(n, 0, order);
    EXPECT_TRUE(std::all_of(order.begin(), order.end(), [](uint8_t v) { return v == 7; }));
  }
}

}  // namespace
}  // namespace zuriplan
