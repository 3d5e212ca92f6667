// A shell sort of items that only the callbacks know: callers sort parallel tables, grid rows or
// list entries in place without building an array of keys.
#pragma once

namespace zuriplan {

// Sorts n items ascending by compare(i, j) (negative, 0 or positive, like strcmp), exchanging
// them through swap(i, j). Halving gaps down to 1; ties keep no particular order. Allocates
// nothing.
template <class Compare, class Swap>
void ShellSort(int n, Compare&& compare, Swap&& swap) {
  for (int gap = n / 2; gap >= 1; gap /= 2) {
    for (int i = 1; i <= n - gap; ++i) {
      for (int b = i; b > 0 && compare(b - 1, b - 1 + gap) > 0; b -= gap) swap(b - 1, b - 1 + gap);
    }
  }
}

}  // namespace zuriplan
