/*
 * Lends node arrays out of one vector filled at construction, so arrays never move.
 */
#include "generation/search_tree.h"

namespace zuriplan {

SearchNodePool::SearchNodePool(int capacity) : arrays_(capacity) {
  free_.reserve(capacity);
  // Pushed in reverse, so the first Acquire returns arrays_[0].
  for (auto it = arrays_.rbegin(); it != arrays_.rend(); ++it) free_.push_back(&*it);
}

SearchNodeArray* SearchNodePool::Acquire() {
  if (free_.empty()) return nullptr;
  SearchNodeArray* array = free_.back();
  free_.pop_back();
  array->Nodes.fill(SearchNode{});
  return array;
}

void SearchNodePool::Release(SearchNodeArray* array) { free_.push_back(array); }

}  // namespace zuriplan
