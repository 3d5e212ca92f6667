// Makes memory run out for large blocks while an object of this class lives, as it may at
// start-up on a small machine. Only blocks of at least kLargeBlock bytes fail, so that the
// window's widgets are still made.
#pragma once

#include <cstddef>

namespace zuriplan::testing {

class LargeAllocationsFail {
 public:
  static constexpr std::size_t kLargeBlock = 900 * 1024;
  LargeAllocationsFail();
  ~LargeAllocationsFail();
  LargeAllocationsFail(const LargeAllocationsFail&) = delete;
  LargeAllocationsFail& operator=(const LargeAllocationsFail&) = delete;
};

// While it lives, one allocation fails: the one after `granted` allocations of at least `from`
// bytes. Everything after it succeeds again, so that the failure can be reported.
class OneAllocationFails {
 public:
  OneAllocationFails(std::size_t from, int granted);
  ~OneAllocationFails();
  OneAllocationFails(const OneAllocationFails&) = delete;
  OneAllocationFails& operator=(const OneAllocationFails&) = delete;
};

}  // namespace zuriplan::testing
