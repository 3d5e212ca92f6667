// Orders of the members of one level of a flexible connection: the k-th arrangement of n items.
#pragma once

#include <array>
#include <cstdint>

namespace zuriplan {

inline constexpr int kMaxPermutationItems = 20;  // 20! is the largest factorial in 64 bits

using PermutationOrder = std::array<uint8_t, kMaxPermutationItems>;

// n! for n up to 20; 1 for n <= 1; the largest 64-bit value above 20.
uint64_t Factorial(int n);

// Writes the k-th arrangement of 0 .. n - 1, in lexicographic order, into order[0 .. n - 1]:
// k = 0 keeps the items in order, k = n! - 1 (or any k beyond it) reverses them. n outside 1..20
// writes nothing.
void MakePermutation(int n, uint64_t k, PermutationOrder& order);

}  // namespace zuriplan
