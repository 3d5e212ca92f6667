// Which ring each session belongs to, so that the hot paths of a generation run answer "same
// ring?" and "first member?" with a look-up instead of a walk. The index mirrors the NextMember
// links as they stood when it was built, and is trusted only while a run holds it and the
// model's organising stamp is still the one it was built at: organising and the re-laying of a
// connection move the stamp on, and the run lets go when it ends, so code outside the engine
// that relinks sessions (file readers, manual splits, tests) always meets the walks.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zuriplan {

class TimetableModel;

struct RingIndex {
  // Per session slot: the ring it closes a cycle with (one member's index stands for the ring),
  // or kUnindexed for a session whose walk does not come round (a broken chain, or a chain
  // running into another ring): those keep walking, so the answers stay exactly the walks'.
  std::vector<int32_t> Ring;
  // Per session slot of an indexed ring: the ring's first member, or kUnindexed when the ring
  // has no real member (the first member is then whichever session is asked about).
  std::vector<int32_t> First;
  // Per session slot of an indexed ring: the subject and the declared group every member of the
  // ring shares, when Uniform is set; a ring of several subjects or groups is not summed up.
  std::vector<int32_t> Subject;
  std::vector<int32_t> Group;
  std::vector<uint8_t> Uniform;
  // Likewise the assignment line and length every member shares, when LineUniform is set.
  std::vector<int32_t> Line;
  std::vector<int32_t> Length;
  std::vector<uint8_t> LineUniform;
  // The sessions of each assignment line, in index order: those of line k are LineSessions
  // [LineStarts[k] .. LineStarts[k + 1]).
  std::vector<int32_t> LineStarts;
  std::vector<int32_t> LineSessions;
  int32_t Sessions = 0;     // the sessions in use it was built for
  int32_t LastSession = 0;  // the model's LastSession then, which fixes Sessions
  uint32_t Stamp = 0;       // the organising stamp it was built at
  bool Held = false;        // a run holds it
};

inline constexpr int32_t kUnindexed = -1;

// The sessions of line (0 .. assignment capacity - 1), in index order.
inline std::span<const int32_t> SessionsOfLine(const RingIndex& index, int32_t line) {
  return std::span<const int32_t>(index.LineSessions.data() + index.LineStarts[line],
                                  index.LineSessions.data() + index.LineStarts[line + 1]);
}

// Allocates the index at the session capacity (std::bad_alloc when memory runs out).
void AllocateRingIndex(RingIndex& index);

// Builds the index from the links as they are and holds it for the current stamp.
void RebuildRingIndex(TimetableModel& model);

// Lets the index go: every question walks again.
void ReleaseRingIndex(TimetableModel& model);

// CurrentRingIndex (model/ring_walk.h) gives the index when it may be trusted.

}  // namespace zuriplan
