/*
 * Keeps per-ring-id node counts in step with a search tree through Add and Remove, each a step of
 * one, and answers Holds from those counts while they are trusted. A stamp mismatch or a count
 * falling below zero ends trust for the rest of the tree and marks the counts dirty, so the next
 * Start clears them all.
 */
#include "generation/tree_rings.h"

#include <algorithm>

#include "model/records.h"
#include "model/ring_index.h"

namespace zuriplan {

TreeRings::TreeRings() : counts_(kSessionCapacity, 0) {}

void TreeRings::Start(const RingIndex* index) {
  // A finished tree leaves every count at 0; one left unfinished or untracked may not.
  if (dirty_ || nodes_ != 0) std::fill(counts_.begin(), counts_.end(), 0);
  dirty_ = false;
  unnamed_ = 0;
  nodes_ = 0;
  trusted_ = index != nullptr;
  stamp_ = index != nullptr ? index->Stamp : 0;
}

int32_t TreeRings::IdOf(const RingIndex* index, int32_t ring) const {
  // A ring outside the index's sessions or its Ring table is tallied in unnamed_ instead.
  if (ring < 0 || ring >= index->Sessions || ring >= static_cast<int32_t>(index->Ring.size()))
    return kUnindexed;
  const int32_t id = index->Ring[ring];
  return id >= 0 && id < static_cast<int32_t>(counts_.size()) ? id : kUnindexed;
}

void TreeRings::Change(const RingIndex* index, int32_t ring, int step) {
  if (!trusted_) return;
  if (index == nullptr || index->Stamp != stamp_) {
    trusted_ = false;
    dirty_ = true;
    return;
  }
  const int32_t id = IdOf(index, ring);
  // While unnamed_ is nonzero, every Holds answers Unknown.
  int32_t& count = id == kUnindexed ? unnamed_ : counts_[id];
  count += step;
  nodes_ += step;
  if (count < 0) {  // a node the tally never saw join
    trusted_ = false;
    dirty_ = true;
  }
}

void TreeRings::Add(const RingIndex* index, int32_t ring) { Change(index, ring, 1); }

void TreeRings::Remove(const RingIndex* index, int32_t ring) { Change(index, ring, -1); }

TreeRings::Answer TreeRings::Holds(const RingIndex* index, int32_t ring) const {
  if (!trusted_ || unnamed_ != 0 || index == nullptr || index->Stamp != stamp_)
    return Answer::Unknown;
  const int32_t id = IdOf(index, ring);
  if (id == kUnindexed) return Answer::Unknown;
  return counts_[id] > 0 ? Answer::Yes : Answer::No;
}

}  // namespace zuriplan
