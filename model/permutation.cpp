/*
 * Builds the k-th arrangement in lexicographic order. At each position it divides k by the number
 * of arrangements of the items after it, takes the item at that index from a shrinking pool, then
 * keeps the remainder.
 */
#include "model/permutation.h"

#include <algorithm>
#include <limits>

namespace zuriplan {

uint64_t Factorial(int n) {
  if (n > kMaxPermutationItems) return std::numeric_limits<uint64_t>::max();
  uint64_t result = 1;
  for (int i = 2; i <= n; ++i) result *= static_cast<uint64_t>(i);
  return result;
}

void MakePermutation(int n, uint64_t k, PermutationOrder& order) {
  if (n < 1 || n > kMaxPermutationItems) return;
  k = std::min(k, Factorial(n) - 1);
  PermutationOrder pool{};
  for (int i = 0; i < n; ++i) pool[i] = static_cast<uint8_t>(i);
  for (int position = 0; position < n; ++position) {
    const int remaining = n - position;
    const uint64_t arrangementsAfter = Factorial(remaining - 1);
    // For n = 3 and k = 3, the first pick is 3 / 2 = 1, giving item 1 and leaving pool {0, 2} and
    // k = 1. The second pick is 1 / 1 = 1, giving item 2. The result is 1, 2, 0.
    const int pick = static_cast<int>(k / arrangementsAfter);
    order[position] = pool[pick];
    std::copy(pool.begin() + pick + 1, pool.begin() + remaining, pool.begin() + pick);
    k %= arrangementsAfter;
  }
}

}  // namespace zuriplan
