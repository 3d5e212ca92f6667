#include "tests/shell/failing_allocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> largeAllocationsFail{false};

}  // namespace

// Blocks come from malloc() and go back to free(): every replaced new has its deletes here, so
// that the pair also holds where the sanitizer tells operator delete from free().
void* operator new(std::size_t size) {
  if (largeAllocationsFail && size >= zuriplan::testing::LargeAllocationsFail::kLargeBlock)
    throw std::bad_alloc();
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }

void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace zuriplan::testing {

LargeAllocationsFail::LargeAllocationsFail() { largeAllocationsFail = true; }

LargeAllocationsFail::~LargeAllocationsFail() { largeAllocationsFail = false; }

}  // namespace zuriplan::testing
