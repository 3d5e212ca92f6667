// Counts the heap allocations a benchmark program makes while counting is on, through a
// replaced global operator new. One source of the program includes it, and only one: the
// replacement is defined here.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace zuriplan::bench {

inline std::atomic<long long> allocations{0};
inline std::atomic<bool> counting{false};

// Counting is on for the scope's lifetime.
class CountingScope {
 public:
  CountingScope() { counting = true; }
  ~CountingScope() { counting = false; }
  CountingScope(const CountingScope&) = delete;
  CountingScope& operator=(const CountingScope&) = delete;
};

}  // namespace zuriplan::bench

// Out of line, so that the compiler pairs no inlined malloc with a free of its own.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (zuriplan::bench::counting.load(std::memory_order_relaxed)) ++zuriplan::bench::allocations;
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }
