// The random numbers of a generation run. The program seeds them from the clock; tests and the
// benchmarks give a seed, so that a run can be repeated.
#pragma once

#include <cstdint>
#include <random>

namespace zuriplan {

class RunRandom {
 public:
  void SeedRandom(uint32_t seed) { engine_.seed(seed); }

  // A number 0..n-1 (the generator's value modulo n); 0 when n is 0 or less.
  int RandomBelow(int n) {
    return n > 0 ? static_cast<int>(engine_() % static_cast<uint32_t>(n)) : 0;
  }

 private:
  std::mt19937 engine_;
};

}  // namespace zuriplan
