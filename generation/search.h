// The displacement search: put a ring at its candidate cells in order and, where it displaces up
// to nine other rings, search new places for them, down to the depth of the try. A failed branch
// is undone exactly; in advanced generation every success at the root is recorded as a
// combination instead of ending the search.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "generation/search_tree.h"
#include "generation/tree_rings.h"
#include "model/records.h"

namespace zuriplan {

class GenerationContext;
class RingPlacementDriver;
class TimetableModel;
struct ConditionLevels;

// The deepest recursion a try may reach: the search power is at most 6.
inline constexpr int kMaxSearchLevels = 6;

// Sets the moved flag on the real members of the ring of session / clears every flag above the
// fixed and marked ones.
void MarkMoved(TimetableModel& model, int session);
void UnmarkMoved(TimetableModel& model, int session);

class SearchEngine {
 public:
  SearchEngine(GenerationContext& run, RingPlacementDriver& driver);

  // Prepares a try of the given depth for the ring of session and returns its root array; null
  // when no array was left (the out-of-memory message is shown and the run stops).
  SearchNodeArray* PrepareTry(int session, int oldCell, int depth);

  // 1 when every non-empty node of nodes is placed, 0 otherwise (the model then as before).
  int SearchPlacement(SearchNodeArray& nodes, int depth, const ConditionLevels& levels);

  // Whether ring shares a ring with any node of the tree below nodes.
  bool InSearchPath(const SearchNodeArray& nodes, int ring) const;

  void RemoveSubtree(SearchNodeArray& nodes);
  void RestoreSubtree(SearchNodeArray& nodes);
  void UndoSubtree(SearchNodeArray& nodes);
  void FreeSearchNodes(SearchNodeArray* nodes);

  // Runs one prepared try and frees its tree; 0 also when no root could be had.
  int Try(int session, int oldCell, int depth, const ConditionLevels& levels);

  // Whether a node array was refused since the last ResetOutOfMemory: the ring then fails.
  bool RanOutOfMemory() const { return outOfMemory_; }
  void ResetOutOfMemory() { outOfMemory_ = false; }

 private:
  // The root array records each success instead of keeping it (advanced generation).
  bool RecordsAtRoot(int depth) const;
  void RecordCombination(SearchNodeArray& nodes);
  int DisplaceAndSearch(SearchNode& node, SearchNodeArray& nodes, int cell, int depth,
                        const ConditionLevels& levels, const int32_t* conflicts);
  void OutOfMemory(const char* tag);
  // MarkMoved, remembering the ring so that the next try clears only what was marked.
  void MarkMovedRing(int ring);
  void ClearMovedFlags();
  void FreeRoomCells();

  GenerationContext& run_;
  RingPlacementDriver& driver_;
  SearchNodePool pool_;
  std::array<std::array<int32_t, kWeekCells>, kMaxSearchLevels + 1> candidates_{};
  SearchNodeArray* root_ = nullptr;
  // The rings of the tree under root_, kept as nodes join and leave it.
  TreeRings treeRings_;
  int rootDepth_ = 0;
  bool outOfMemory_ = false;
  // The rings marked moved since every session's flags were last cleared; past the capacity,
  // or once the sessions were organised anew, the next try clears every session again.
  std::vector<int32_t> markedRings_;
  bool markedOverflow_ = true;
  uint32_t clearedStamp_ = 0;
  bool roomsSwept_ = false;
  uint32_t sweptStamp_ = 0;
};

}  // namespace zuriplan
