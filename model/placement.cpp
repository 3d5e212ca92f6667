#include "model/placement.h"

#include <algorithm>
#include <bitset>
#include <initializer_list>

#include "model/ring_walk.h"
#include "model/rings.h"
#include "model/timetable_model.h"
#include "model/unplaced_tally.h"

namespace zuriplan {

namespace {

// Cells of the week in use, never past the grids.
int WeekCells(const GeneralParameters& parameters) {
  return std::clamp(parameters.CellsInUse(), 0, kWeekCells);
}

bool IsRealLine(const Session& s) { return IsReal(s.Assignment, kAssignmentCapacity); }

// The first candidate that names a record in use; kNone when none does.
int32_t FirstInUse(const ResourceTable& table, std::initializer_list<int32_t> candidates) {
  for (int32_t index : candidates)
    if (IsReal(index, table.Capacity()) && table[index].Id < kNone) return index;
  return kNone;
}

OccupancyGrid* GridInUse(TimetableModel& model, const Session& member, ResourceKind kind) {
  const int32_t resource = PlacedResource(model, member, kind);
  return resource == kNone ? nullptr : &model.Resources(kind).Grids[resource];
}

// Whether a grid cell may take member `index`: free, or already holding its ring. A group cell is
// free only when it holds -1; a teacher's or room's also when a removal left -2 in it.
bool CellTakes(const TimetableModel& model, int32_t cell, int index, bool anyNegativeFree) {
  if (cell < 0) return anyNegativeFree || cell == kFreeCell;
  return SameRing(model, cell, index) == 1;
}

// The grid cells a member placed at a ring cell covers, in the grids of its resources in use.
struct MemberCells {
  struct Target {
    OccupancyGrid* Grid;
    bool AnyNegativeFree;
  };
  Target Targets[3];
  MemberCellRange Range;
};

MemberCells CellsOf(TimetableModel& model, const Session& member, int ringCell) {
  return MemberCells{{{GridInUse(model, member, ResourceKind::Group), false},
                      {GridInUse(model, member, ResourceKind::Teacher), true},
                      {GridInUse(model, member, ResourceKind::Room), true}},
                     MemberCellsAt(model.Parameters, member, ringCell)};
}

// Calls visit(slot, anyNegativeFree) for each covered cell, group, teacher and room in turn,
// while it returns true; returns false when it stopped early.
template <class Visit>
bool ForEachCell(const MemberCells& cells, Visit&& visit) {
  for (int cell = cells.Range.First; cell < cells.Range.End; ++cell)
    for (const MemberCells::Target& target : cells.Targets)
      if (target.Grid != nullptr && !visit((*target.Grid)[cell], target.AnyNegativeFree))
        return false;
  return true;
}

// Frees, in every grid a member may have been written to, the cells that hold its ring. All the
// candidates are cleared, not only the first real one: placement passes over records not in use,
// and the grid it fell back to must not keep a stray cell.
// Returns the slots in which some cell was freed, one bit each.
std::bitset<kResourceCapacity> ClearRing(const TimetableModel& model, ResourceTable& table,
                                         std::initializer_list<int32_t> candidates,
                                         int32_t freeMark, int index, int cells) {
  std::bitset<kResourceCapacity> freed;
  // With the ring index, a cell of an indexed ring is told by its ring alone.
  const RingIndex* rings = CurrentRingIndex(model);
  const int32_t ring =
      rings != nullptr && IsReal(index, rings->Sessions) ? rings->Ring[index] : kUnindexed;
  const auto holdsRing = [&](int32_t occupant) {
    if (ring != kUnindexed && occupant < rings->Sessions && rings->Ring[occupant] != kUnindexed)
      return rings->Ring[occupant] == ring;
    return SameRing(model, occupant, index) == 1;
  };
  for (const int32_t* it = candidates.begin(); it != candidates.end(); ++it) {
    if (!IsReal(*it, table.Capacity()) || std::find(candidates.begin(), it, *it) != it) continue;
    OccupancyGrid& grid = table.Grids[*it];
    for (int cell = 0; cell < cells; ++cell)
      if (grid[cell] >= 0 && holdsRing(grid[cell])) {
        grid[cell] = freeMark;
        if (*it < kResourceCapacity) freed.set(static_cast<std::size_t>(*it));
      }
  }
  return freed;
}

}  // namespace

int32_t PlacedResource(const TimetableModel& model, const Session& member, ResourceKind kind) {
  const ResourceTable& table = model.Resources(kind);
  switch (kind) {
    case ResourceKind::Group:
      return FirstInUse(table, {member.OverrideGroup, member.Group});
    case ResourceKind::Teacher:
      return FirstInUse(table, {member.OverrideTeacher, member.Teacher, member.ChosenTeacher});
    case ResourceKind::Room:
      return FirstInUse(table, {member.OverrideRoom, member.Room, member.ChosenRoom});
  }
  return kNone;
}

MemberCellRange MemberCellsAt(const GeneralParameters& parameters, const Session& member,
                              int ringCell) {
  const int start = ringCell + parameters.Step() * (member.UnitShift + member.UnitIndex);
  // A unit that runs past the end of the day is cut there; a negative shift from a file must not
  // reach back into the previous day either.
  const int dayStart = ringCell - ringCell % parameters.CellsPerDay();
  const int dayEnd = std::min(dayStart + parameters.CellsPerDay(), kWeekCells);
  return MemberCellRange{start, std::max(start, dayStart), std::min(start + member.Length, dayEnd)};
}

int RingCellOf(const GeneralParameters& parameters, const Session& member) {
  return member.StartCell - parameters.Step() * (member.UnitShift + member.UnitIndex);
}

int RingCell(const TimetableModel& model, int session) {
  const int first = RingFirstMember(model, session);
  if (!IsReal(first, SessionsInUse(model))) return -1;
  const Session& member = model.Sessions[first];
  if (member.StartCell < 0) return -1;
  return RingCellOf(model.Parameters, member);
}

int PlaceSession(TimetableModel& model, int index, int ringCell, bool first, int& clashes) {
  const GeneralParameters& parameters = model.Parameters;
  if (!IsReal(index, SessionsInUse(model)) || !IsReal(ringCell, WeekCells(parameters))) return 0;

  Session& member = model.Sessions[index];
  const MemberCells cells = CellsOf(model, member, ringCell);
  // The first member is tested before anything is written, so that a refused ring leaves no
  // trace: a -1 turned into -2 would change which pool teachers count as free.
  const auto takes = [&](int32_t& slot, bool anyNegativeFree) {
    return CellTakes(model, slot, index, anyNegativeFree);
  };
  if (first && !ForEachCell(cells, takes)) {
    RemoveRing(model, index);
    return 0;
  }
  SetStartCell(model, index, cells.Range.Start);
  ForEachCell(cells, [&](int32_t& slot, bool anyNegativeFree) {
    if (takes(slot, anyNegativeFree))
      slot = index;
    else
      ++clashes;
    return true;
  });
  return 1;
}

int PlaceRing(TimetableModel& model, int s, int ringCell) {
  if (!IsReal(s, SessionsInUse(model)) || !IsReal(ringCell, WeekCells(model.Parameters))) return 0;
  int clashes = 0;
  bool first = true;
  ForEachRingMember(model, RingFirstMember(model, s), [&](int member) {
    if (!IsRealLine(model.Sessions[member])) return true;  // an empty member holds no cells
    const int written = PlaceSession(model, member, ringCell, first, clashes);
    first = false;
    return written == 1;
  });
  model.Flags.SolutionModified = 1;
  return clashes;
}

int RemoveSession(TimetableModel& model, int index, int cellSoFar) {
  if (!IsReal(index, SessionsInUse(model))) return cellSoFar;
  Session& member = model.Sessions[index];
  if (cellSoFar == kFreeCell) cellSoFar = member.StartCell;
  SetStartCell(model, index, kFreeCell);

  const int cells = WeekCells(model.Parameters);
  ClearRing(model, model.Groups, {member.OverrideGroup, member.Group}, kFreeCell, index, cells);
  ClearRing(model, model.Teachers, {member.OverrideTeacher, member.Teacher, member.ChosenTeacher},
            kFreedCell, index, cells);
  model.RoomsFreed |=
      ClearRing(model, model.Rooms, {member.OverrideRoom, member.Room, member.ChosenRoom},
                kFreedCell, index, cells);
  return cellSoFar;
}

int RemoveRing(TimetableModel& model, int s) {
  if (!IsReal(s, SessionsInUse(model))) return kFreeCell;
  int startCell = kFreeCell;
  ForEachRingMember(model, s, [&](int member) {
    if (IsRealLine(model.Sessions[member])) startCell = RemoveSession(model, member, startCell);
    return true;
  });
  model.Flags.SolutionModified = 1;
  return startCell;
}

int ApplyCombination(TimetableModel& model, int k) {
  if (!IsReal(k, static_cast<int64_t>(model.Combinations.Rows.size()))) return 0;
  const Combination& row = model.Combinations.Rows[k];
  const int moves = std::clamp(row.MoveCount, 0, kCombinationMoves);
  const int sessions = SessionsInUse(model);

  for (int i = moves - 1; i >= 0; --i) {
    const CombinationMove& move = row.Moves[i];
    if (IsReal(move.Session, sessions) && move.Origin >= 0) RemoveRing(model, move.Session);
  }
  int clashes = 0;
  for (int i = moves - 1; i >= 0; --i) {
    const CombinationMove& move = row.Moves[i];
    if (IsReal(move.Session, sessions) && move.Destination >= 0)
      clashes += PlaceRing(model, move.Session, move.Destination);
  }
  return clashes;
}

}  // namespace zuriplan
