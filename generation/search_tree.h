// The tentative state of a displacement search: arrays of ten nodes, one per ring placed, each
// with the array of the rings its placement displaced. The arrays come from a pool filled once per
// run, so that a search allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace zuriplan {

struct SearchNodeArray;

struct SearchNode {
  int32_t Ring = -1;                  // first member of the ring this node places; -1 empty
  int32_t Old = -1;                   // the ring's cell before the search, -1 unplaced
  int32_t New = -1;                   // the ring's cell in the tentative state, -1 not placed
  SearchNodeArray* Child = nullptr;   // the rings this placement displaced
  SearchNodeArray* Parent = nullptr;  // the array holding the node that displaced this one
};

inline constexpr int kSearchNodesPerArray = 10;

struct SearchNodeArray {
  std::array<SearchNode, kSearchNodesPerArray> Nodes;
};

// What one node array adds to the run's memory counter.
inline constexpr int32_t kNodeArrayMemory = 200;

class SearchNodePool {
 public:
  explicit SearchNodePool(int capacity);

  // An array of empty nodes, or null when the pool is exhausted.
  SearchNodeArray* Acquire();
  void Release(SearchNodeArray* array);

 private:
  std::vector<SearchNodeArray> arrays_;
  std::vector<SearchNodeArray*> free_;
};

}  // namespace zuriplan
