#include "model/flexible_grid.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <span>
#include <vector>

#include "model/connected_units.h"
#include "model/connection_clash.h"
#include "model/connection_fields.h"
#include "model/connection_grid_cells.h"
#include "model/connection_marks.h"
#include "model/permutation.h"

namespace zuriplan {
namespace {

constexpr int kLevelMemberLimit = kMaxPermutationItems;
constexpr uint64_t kOrderLimit = 100;
constexpr int kLastAttempt = 3;

struct LevelMembers {
  std::array<int32_t, kLevelMemberLimit> Lines{};
  int Count = 0;
};
using MembersPerLevel = std::array<LevelMembers, kMaxConnectionLevel + 1>;
using FailedMembers = std::array<bool, kLevelMemberLimit>;

struct FlexibleBuild {
  TimetableModel& Model;
  int K;
  Connection& Grid;
  int Step;
  int Need;                          // columns the widest level needs side by side
  std::vector<ConnectedUnit> Units;  // one member's units, reused
};

void RecordUnarranged(TimetableModel& model, int k, int level, int32_t line) {
  model.UnarrangedMembers.push_back({k, level, line});
}

int HighestLevel(const TimetableModel& model, std::span<const int32_t> members) {
  int highest = 0;
  for (const int32_t member : members) {
    const int32_t level = ConnectionLevelOf(model.Assignments[member]);
    if (level != kNone) highest = std::max(highest, level);
  }
  return highest;
}

int NeededColumns(const TimetableModel& model, std::span<const int32_t> members, int step) {
  std::array<int, kMaxConnectionLevel + 1> halfHours{};
  for (const int32_t member : members) {
    const int32_t level = ConnectionLevelOf(model.Assignments[member]);
    if (level == kNone) continue;
    for (const uint8_t entry : model.AssignmentExtras[member].ConnectedLengths)
      if (IsSessionEntry(entry)) halfHours[level] += entry;
  }
  return *std::max_element(halfHours.begin(), halfHours.end()) / step;
}

// The members of each level in list order. A level takes at most 20 (the orders tried are
// arrangements of them); the others are recorded as unarranged rather than dropped unseen.
MembersPerLevel GroupByLevel(TimetableModel& model, int k, std::span<const int32_t> members) {
  MembersPerLevel levels;
  for (const int32_t member : members) {
    const int32_t level = ConnectionLevelOf(model.Assignments[member]);
    if (level == kNone) continue;
    LevelMembers& group = levels[level];
    if (group.Count < kLevelMemberLimit)
      group.Lines[group.Count++] = member;
    else
      RecordUnarranged(model, k, level, member);
  }
  return levels;
}

// Another row of the column holds a line of ordinary connection `number`.
bool NumberInColumn(const FlexibleBuild& build, int row, int column, int32_t number) {
  for (int other = 0; other < build.Grid.Rows; ++other) {
    const ConnectionGridCell& cell = GridCell(build.Grid, other, column);
    if (other != row && HoldsLine(cell) &&
        ConnectionNumberOf(build.Model.Assignments[cell.Assignment]) == number)
      return true;
  }
  return false;
}

bool NumberLaidElsewhere(const FlexibleBuild& build, int row, int32_t number) {
  for (int column = 0; column < build.Grid.Columns; ++column)
    if (NumberInColumn(build, row, column, number)) return true;
  return false;
}

// A line whose ordinary connection is already laid in other rows goes only where that
// connection is, since its lines are taught together; and no line goes where it clashes.
bool Qualifies(const FlexibleBuild& build, int row, int32_t line, int32_t linkedNumber,
               int column) {
  if (HoldsLine(GridCell(build.Grid, row, column))) return false;
  if (linkedNumber != kNone && !NumberInColumn(build, row, column, linkedNumber)) return false;
  return ConnectionClash(build.Model, build.K, line, column) == 0;
}

// One session (a whole block, or a single unit) goes to the first columns from the left that
// all qualify.
bool LaySession(FlexibleBuild& build, int row, int32_t line, std::span<const ConnectedUnit> units,
                int32_t linkedNumber) {
  const int size = static_cast<int>(units.size());
  for (int first = 0; first + size <= build.Grid.Columns; ++first) {
    bool fits = true;
    for (int i = 0; i < size && fits; ++i)
      fits = Qualifies(build, row, line, linkedNumber, first + i);
    if (!fits) continue;
    for (int i = 0; i < size; ++i)
      LayUnit(GridCell(build.Grid, row, first + i), line, build.Step, units[i]);
    return true;
  }
  return false;
}

// False when a session of the member found no columns; its later sessions are not laid.
bool LayMember(FlexibleBuild& build, int row, int32_t line) {
  build.Units.clear();
  ForEachConnectedUnit(
      build.Model.AssignmentExtras[line].ConnectedLengths, build.Step, build.Model.BlockCounter,
      [&](const ConnectedUnit& unit) { build.Units.push_back(unit); }, [](bool) {});
  const int32_t number = ConnectionNumberOf(build.Model.Assignments[line]);
  const int32_t linkedNumber =
      number != kNone && NumberLaidElsewhere(build, row, number) ? number : kNone;
  const std::span<const ConnectedUnit> units(build.Units);
  for (std::size_t first = 0; first < units.size();) {
    std::size_t end = first + 1;
    while (end < units.size() && units[end].UnitIndex > 0) ++end;
    if (!LaySession(build, row, line, units.subspan(first, end - first), linkedNumber))
      return false;
    first = end;
  }
  return true;
}

// Lays the level's members into the row in the given order; true when every one was laid whole.
bool LayRow(FlexibleBuild& build, int row, const LevelMembers& members,
            const PermutationOrder& order, FailedMembers& failed) {
  failed.fill(false);
  bool allLaid = true;
  for (int i = 0; i < members.Count; ++i) {
    const int member = order[i];
    const int32_t line = members.Lines[member];
    build.Model.AssignmentExtras[line].InArrangement = 1;
    if (!LayMember(build, row, line)) {
      failed[member] = true;
      allLaid = false;
    }
  }
  return allLaid;
}

void TakeRowBack(FlexibleBuild& build, int row, const LevelMembers& members) {
  ClearGridRow(build.Grid, row);
  for (int i = 0; i < members.Count; ++i)
    build.Model.AssignmentExtras[members.Lines[i]].InArrangement = 0;
}

PermutationOrder ListOrder() {
  PermutationOrder order;
  std::iota(order.begin(), order.end(), 0);
  return order;
}

// Tries the orders of the level's members, list order first. The first attempt wants every member
// laid within the columns needed, the second every member laid, the third takes what it gets; a
// grid narrower than needed goes to the third at once. After 100 orders of one attempt the level
// is given up and its row stays empty.
void ArrangeLevel(FlexibleBuild& build, int row, int level, const LevelMembers& members) {
  const int32_t counterBefore = build.Model.BlockCounter;
  const uint64_t orders = Factorial(members.Count);
  PermutationOrder order = ListOrder();
  uint64_t orderNumber = 0;
  int attempt = build.Grid.Columns < build.Need ? kLastAttempt : 1;
  FailedMembers failed;
  for (;;) {
    const bool allLaid = LayRow(build, row, members, order, failed);
    if (attempt >= kLastAttempt ||
        (allLaid && (attempt == 2 || LastUsedColumn(build.Grid, row) < build.Need))) {
      for (int i = 0; i < members.Count; ++i)
        if (failed[i]) RecordUnarranged(build.Model, build.K, level, members.Lines[i]);
      return;
    }
    TakeRowBack(build, row, members);
    // A rejected order gives its block numbers back, so that trying orders never uses them up.
    build.Model.BlockCounter = counterBefore;
    if (orderNumber + 1 < orders) {
      if (++orderNumber >= kOrderLimit) {
        for (int i = 0; i < members.Count; ++i)
          RecordUnarranged(build.Model, build.K, level, members.Lines[i]);
        return;
      }
      MakePermutation(members.Count, orderNumber, order);
    } else {
      orderNumber = 0;
      order = ListOrder();
      ++attempt;
    }
  }
}

}  // namespace

bool LayFlexibleGrid(TimetableModel& model, int k) {
  Connection& connection = model.Connections[k];
  const auto members = ConnectionMembers(connection);
  for (const int32_t member : members) model.AssignmentExtras[member].InArrangement = 0;
  const int highest = HighestLevel(model, members);
  if (highest == 0) return false;
  const int step = UnitStep(model.Parameters);
  // A row per level up to the highest one, and the mark row after the rows filled.
  AllocateConnectionGrid(connection, highest + 1, GridColumns(model.Parameters));
  FlexibleBuild build{model, k, connection, step, NeededColumns(model, members, step), {}};
  const MembersPerLevel levels = GroupByLevel(model, k, members);
  int row = 0;
  for (int level = 1; level <= kMaxConnectionLevel; ++level) {
    if (levels[level].Count == 0) continue;
    ArrangeLevel(build, row, level, levels[level]);
    ++row;
  }
  connection.Rows = row;
  connection.Grid.resize(static_cast<std::size_t>(row + 1) * connection.Columns);
  MarkConnectionRuns(connection);
  return true;
}

void ForgetUnarrangedMembers(TimetableModel& model, int k) {
  std::erase_if(model.UnarrangedMembers,
                [k](const UnarrangedMember& record) { return record.Connection == k; });
}

}  // namespace zuriplan
