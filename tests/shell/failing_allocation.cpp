#include "tests/shell/failing_allocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> largeAllocationsFail{false};
// The one failure to come: blocks from this size on count, and this many of them are granted
// first; -1 when no failure is to come.
std::atomic<std::size_t> failingFrom{0};
std::atomic<int> grantedBeforeFailure{-1};

bool FailsNow(std::size_t size) {
  if (largeAllocationsFail && size >= zuriplan::testing::LargeAllocationsFail::kLargeBlock)
    return true;
  if (grantedBeforeFailure < 0 || size < failingFrom) return false;
  return grantedBeforeFailure.fetch_sub(1) == 0;
}

}  // namespace

// Blocks come from malloc() and go back to free(): every replaced new has its deletes here, so
// that the pair also holds where the sanitizer tells operator delete from free().
void* operator new(std::size_t size) {
  if (FailsNow(size)) throw std::bad_alloc();
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }

void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace zuriplan::testing {

LargeAllocationsFail::LargeAllocationsFail() { largeAllocationsFail = true; }

LargeAllocationsFail::~LargeAllocationsFail() { largeAllocationsFail = false; }

OneAllocationFails::OneAllocationFails(std::size_t from, int granted) {
  failingFrom = from;
  grantedBeforeFailure = granted;
}

OneAllocationFails::~OneAllocationFails() { grantedBeforeFailure = -1; }

}  // namespace zuriplan::testing
