// Which rings the nodes of a live search tree hold, counted by their ring id in the ring index,
// so that "is this ring already in the search path?", asked for every ring a candidate cell would
// displace, is one look-up instead of a visit of every node. The ids are those of the index the
// tree was started with: a node whose ring the index does not name, or an index that changed or
// went while the tree lived, makes the tally answer "unknown", and the caller walks the tree.
#pragma once

#include <cstdint>
#include <vector>

namespace zuriplan {

struct RingIndex;

class TreeRings {
 public:
  enum class Answer { No, Yes, Unknown };

  // Sized at the session capacity: ring ids are session slots.
  TreeRings();

  // A new tree, of no nodes, whose rings are named by index (null: none can be).
  void Start(const RingIndex* index);
  // A node holding ring joins or leaves the tree; index is the one in force now.
  void Add(const RingIndex* index, int32_t ring);
  void Remove(const RingIndex* index, int32_t ring);
  // Whether some node of the tree holds ring's ring.
  Answer Holds(const RingIndex* index, int32_t ring) const;

 private:
  // The ring id of ring under index, or -1 when the tally cannot name it.
  int32_t IdOf(const RingIndex* index, int32_t ring) const;
  void Change(const RingIndex* index, int32_t ring, int step);

  std::vector<int32_t> counts_;  // nodes per ring id
  int32_t unnamed_ = 0;          // nodes whose ring has no id
  int32_t nodes_ = 0;            // nodes in all
  uint32_t stamp_ = 0;           // the stamp of the index the ids come from
  bool trusted_ = false;         // the counts mirror the tree
  bool dirty_ = false;           // some count may be left over from an untrusted tree
};

}  // namespace zuriplan
