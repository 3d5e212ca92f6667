#include "generation/search.h"

#include <algorithm>
#include <span>

#include "generation/candidate_cells.h"
#include "generation/combination_recording.h"
#include "generation/conflicts.h"
#include "generation/generation_context.h"
#include "generation/ring_evaluation.h"
#include "generation/ring_placement.h"
#include "model/placement.h"
#include "model/ring_walk.h"
#include "model/rings.h"

namespace zuriplan {

namespace {

// Enough arrays for any tree a search of depth 5 builds in practice; running out takes the
// out-of-memory path.
constexpr int kPooledNodeArrays = 4096;
// Rings marked moved between two tries that are cleared one by one; more clear every session.
constexpr int kTrackedMarkedRings = 1024;

bool RealMember(const TimetableModel& model, int member) {
  return IsReal(model.Sessions[member].Assignment, model.AssignmentCount);
}

template <class Visit>
void ForEachRealMember(TimetableModel& model, int session, Visit&& visit) {
  ForEachRingMember(model, session, [&](int member) {
    if (RealMember(model, member)) visit(model.Sessions[member]);
    return true;
  });
}

int32_t CandidateMemory(const TimetableModel& model) { return 2 * model.Parameters.CellsInUse(); }

// Whether some node of the tree, depth first, holds a ring for which holds(ring) is true.
template <class Holds>
bool AnyNodeOfTree(const SearchNodeArray& nodes, Holds&& holds) {
  for (const SearchNode& node : nodes.Nodes) {
    if (node.Ring != -1 && holds(node.Ring)) return true;
    if (node.Child != nullptr && AnyNodeOfTree(*node.Child, holds)) return true;
  }
  return false;
}

}  // namespace

void MarkMoved(TimetableModel& model, int session) {
  ForEachRealMember(model, session, [](Session& s) { s.Flags |= kMovedFlag; });
}

void UnmarkMoved(TimetableModel& model, int session) {
  ForEachRealMember(model, session,
                    [](Session& s) { s.Flags &= static_cast<uint8_t>(kFixedFlag | kMarkedFlag); });
}

SearchEngine::SearchEngine(GenerationContext& run, RingPlacementDriver& driver)
    : run_(run), driver_(driver), pool_(kPooledNodeArrays) {
  markedRings_.reserve(kTrackedMarkedRings);
}

void SearchEngine::MarkMovedRing(int ring) {
  MarkMoved(run_.Model, ring);
  if (static_cast<int>(markedRings_.size()) < kTrackedMarkedRings)
    markedRings_.push_back(ring);
  else
    markedOverflow_ = true;
}

// Flag 4 and every higher bit off every session. Only the engine marks sessions moved while a
// run lasts, so after a full clear it suffices to clear the rings it marked since.
void SearchEngine::ClearMovedFlags() {
  TimetableModel& model = run_.Model;
  constexpr auto kept = static_cast<uint8_t>(kFixedFlag | kMarkedFlag);
  if (markedOverflow_ || clearedStamp_ != model.OrganisingStamp) {
    const int sessions = SessionsInUse(model);
    for (int s = 0; s < sessions; ++s) model.Sessions[s].Flags &= kept;
    markedOverflow_ = false;
    clearedStamp_ = model.OrganisingStamp;
  } else {
    for (const int32_t ring : markedRings_)
      ForEachRealMember(model, ring, [](Session& s) { s.Flags &= kept; });
  }
  markedRings_.clear();
}

// Stops the run as a failure at either level: a search that lost part of its tree must not count
// as interrupted, which would report the ring as placed.
void SearchEngine::OutOfMemory(const char* tag) {
  driver_.ShowOutOfMemory(tag);
  outOfMemory_ = true;
  run_.Status.State = RunState::Stopped;
  driver_.SetCursor(kInterruptedCursor);
}

// Every negative cell of the rooms in use becomes -1. Within a run only removals write other
// negative cells, and they name their rooms in RoomsFreed; the first try, and any after the
// sessions were organised anew, goes over every room.
void SearchEngine::FreeRoomCells() {
  TimetableModel& model = run_.Model;
  const bool everyRoom = !roomsSwept_ || sweptStamp_ != model.OrganisingStamp;
  const int cells = std::clamp(model.Parameters.CellsInUse(), 0, kWeekCells);
  const int rooms = std::clamp(model.Rooms.Count, 0, static_cast<int>(model.Rooms.Grids.size()));
  for (int room = 0; room < rooms; ++room) {
    if (!everyRoom && (room >= kResourceCapacity || !model.RoomsFreed.test(room))) continue;
    OccupancyGrid& grid = model.Rooms.Grids[room];
    for (int c = 0; c < cells; ++c) grid[c] = std::max(grid[c], kFreeCell);
  }
  model.RoomsFreed.reset();
  roomsSwept_ = true;
  sweptStamp_ = model.OrganisingStamp;
}

SearchNodeArray* SearchEngine::PrepareTry(int session, int oldCell, int depth) {
  TimetableModel& model = run_.Model;
  ClearMovedFlags();
  FreeRoomCells();

  SearchNodeArray* root = pool_.Acquire();
  if (root == nullptr) {
    OutOfMemory("EN COLOCA 2");
    return nullptr;
  }
  run_.Status.MemoryCounter += kNodeArrayMemory;
  root->Nodes[0] = SearchNode{RingFirstMember(model, session), oldCell, -1, nullptr, nullptr};
  const RingIndex* index = CurrentRingIndex(model);
  treeRings_.Start(index);
  if (root->Nodes[0].Ring != -1) treeRings_.Add(index, root->Nodes[0].Ring);
  rootDepth_ = depth;
  root_ = root;
  return root;
}

int SearchEngine::Try(int session, int oldCell, int depth, const ConditionLevels& levels) {
  SearchNodeArray* root = PrepareTry(session, oldCell, depth);
  if (root == nullptr) return 0;
  const int placed = SearchPlacement(*root, depth, levels);
  FreeSearchNodes(root);
  root_ = nullptr;
  return placed;
}

bool SearchEngine::RecordsAtRoot(int depth) const {
  return run_.Parameters.AdvancedMode != 0 && depth == rootDepth_;
}

void SearchEngine::RecordCombination(SearchNodeArray& nodes) {
  if (RecordCombinationRow(run_, nodes))
    driver_.ShowCombinationsFound(run_.Model.Combinations.Count);
}

int SearchEngine::SearchPlacement(SearchNodeArray& nodes, int depth,
                                  const ConditionLevels& levels) {
  TimetableModel& model = run_.Model;
  if (run_.Status.State == RunState::Stopped && driver_.Cursor() != kInterruptedCursor)
    driver_.SetCursor(kInterruptedCursor);
  const int level = rootDepth_ - depth;
  if (level < 0 || level > kMaxSearchLevels) return 0;
  const int cellCount = model.Parameters.CellsInUse();
  const std::span<int32_t> candidates(candidates_[level].data(), cellCount);
  run_.Status.MemoryCounter += CandidateMemory(model);

  bool allPlaced = true;
  for (SearchNode& node : nodes.Nodes) {
    if (node.Ring == -1) continue;
    if (!allPlaced) break;  // the array fails as soon as one node fails
    OrderCandidateCells(run_, node.Ring, candidates);
    for (int32_t& c : candidates)
      if (c == node.Old) c = -1;

    bool placed = false;
    ConflictList conflicts;
    for (int32_t cell : candidates) {
      if (run_.Status.State != RunState::Running) break;
      if (cell < 0) continue;
      conflicts.Clear();
      int displaced = EvaluateRingAt(run_, node.Ring, cell, levels, conflicts);
      if (displaced >= 1 && displaced <= 10) {
        for (int p = 0; p < kSearchNodesPerArray && displaced <= 10; ++p)
          if (conflicts.Entries[p] != -1 && InSearchPath(*root_, conflicts.Entries[p]))
            displaced = kImpossibleCell;
      }
      if (displaced > 10 || (displaced > 0 && depth == 0)) continue;
      if (run_.Parameters.AdvancedMode != 0 && model.Combinations.Count >= kCombinationRows)
        continue;
      if (displaced == 0) {
        node.New = cell;
        PlaceRing(model, node.Ring, cell);
        if (RecordsAtRoot(depth)) {
          RecordCombination(nodes);
          RemoveRing(model, node.Ring);
          node.New = -1;
          continue;
        }
        MarkMovedRing(node.Ring);
        placed = true;
        break;
      }
      const int result =
          DisplaceAndSearch(node, nodes, cell, depth, levels, conflicts.Entries.data());
      if (result < 0) break;  // no array left: the run stops
      if (result == 1) {
        placed = true;
        break;
      }
    }
    allPlaced = placed;
  }

  run_.Status.MemoryCounter -= CandidateMemory(model);
  return allPlaced ? 1 : 0;
}

// Puts node's ring at cell after taking out the rings in conflicts and searches places for them:
// 1 success, 0 failure (everything undone), -1 when no node array was left.
int SearchEngine::DisplaceAndSearch(SearchNode& node, SearchNodeArray& nodes, int cell, int depth,
                                    const ConditionLevels& levels, const int32_t* conflicts) {
  TimetableModel& model = run_.Model;
  SearchNodeArray* child = pool_.Acquire();
  if (child == nullptr) {
    OutOfMemory("EN RECURRE 2");
    return -1;
  }
  run_.Status.MemoryCounter += kNodeArrayMemory;
  node.Child = child;
  const RingIndex* index = CurrentRingIndex(model);
  for (int p = 0; p < kSearchNodesPerArray; ++p) {
    SearchNode& displaced = child->Nodes[p];
    displaced = SearchNode{conflicts[p], -1, -1, nullptr, &nodes};
    if (displaced.Ring == -1) continue;
    treeRings_.Add(index, displaced.Ring);
    // The ring cell, not a member's start: a ring is put back where its cells were.
    displaced.Old = RingCell(model, displaced.Ring);
    RemoveRing(model, displaced.Ring);
    ForEachRealMember(model, displaced.Ring, [](Session& s) {
      s.SavedRoom = s.ChosenRoom;
      s.SavedTeacher = s.ChosenTeacher;
    });
  }
  PlaceRing(model, node.Ring, cell);
  MarkMovedRing(node.Ring);
  node.New = cell;
  int result = SearchPlacement(*child, depth - 1, levels);
  if (result == 1 && RecordsAtRoot(depth)) {
    RecordCombination(nodes);
    result = 0;
  }
  if (result == 1) return 1;
  RemoveRing(model, node.Ring);
  UnmarkMoved(model, node.Ring);
  UndoSubtree(*child);
  FreeSearchNodes(child);
  node.Child = nullptr;
  node.New = -1;
  return 0;
}

bool SearchEngine::InSearchPath(const SearchNodeArray& nodes, int ring) const {
  if (ring == -1) return false;
  const TimetableModel& model = run_.Model;
  // The ring's index once, instead of asking SameRing at every node.
  const RingIndex* index = CurrentRingIndex(model);
  if (&nodes == root_) {
    const TreeRings::Answer held = treeRings_.Holds(index, ring);
    if (held != TreeRings::Answer::Unknown) return held == TreeRings::Answer::Yes;
  }
  const int32_t ringId =
      index != nullptr && IsReal(ring, index->Sessions) ? index->Ring[ring] : kUnindexed;
  return AnyNodeOfTree(nodes, [&](int32_t nodeRing) {
    if (ringId != kUnindexed && IsReal(nodeRing, index->Sessions) &&
        index->Ring[nodeRing] != kUnindexed)
      return index->Ring[nodeRing] == ringId;
    return SameRing(model, nodeRing, ring) == 1;
  });
}

void SearchEngine::RemoveSubtree(SearchNodeArray& nodes) {
  for (SearchNode& node : nodes.Nodes) {
    if (node.Ring != -1 && node.New != -1) RemoveRing(run_.Model, node.Ring);
    if (node.Child != nullptr) RemoveSubtree(*node.Child);
  }
}

void SearchEngine::RestoreSubtree(SearchNodeArray& nodes) {
  TimetableModel& model = run_.Model;
  for (SearchNode& node : nodes.Nodes) {
    if (node.Ring != -1 && node.Old != -1) {
      ForEachRealMember(model, node.Ring, [](Session& s) {
        s.ChosenRoom = s.SavedRoom;
        s.ChosenTeacher = s.SavedTeacher;
      });
      PlaceRing(model, node.Ring, node.Old);
      UnmarkMoved(model, node.Ring);
    }
    if (node.Child != nullptr) RestoreSubtree(*node.Child);
  }
}

void SearchEngine::UndoSubtree(SearchNodeArray& nodes) {
  RemoveSubtree(nodes);
  RestoreSubtree(nodes);
}

void SearchEngine::FreeSearchNodes(SearchNodeArray* nodes) {
  if (nodes == nullptr) return;
  const RingIndex* index = CurrentRingIndex(run_.Model);
  for (SearchNode& node : nodes->Nodes) {
    FreeSearchNodes(node.Child);
    node.Child = nullptr;
    if (node.Ring != -1) treeRings_.Remove(index, node.Ring);
  }
  pool_.Release(nodes);
  run_.Status.MemoryCounter -= kNodeArrayMemory;
}

}  // namespace zuriplan
