#include "tests/shell/failing_allocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> largeAllocationsFail{false};

}  // namespace

// The library's operator delete frees with free(), so malloc() here keeps them a pair.
void* operator new(std::size_t size) {
  if (largeAllocationsFail && size >= zuriplan::testing::LargeAllocationsFail::kLargeBlock)
    throw std::bad_alloc();
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

namespace zuriplan::testing {

LargeAllocationsFail::LargeAllocationsFail() { largeAllocationsFail = true; }

LargeAllocationsFail::~LargeAllocationsFail() { largeAllocationsFail = false; }

}  // namespace zuriplan::testing
