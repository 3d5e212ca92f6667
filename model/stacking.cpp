#include "model/stacking.h"

#include <algorithm>
#include <bitset>
#include <string_view>

#include "model/connection_fields.h"
#include "model/connection_grid_cells.h"
#include "model/messages.h"
#include "model/organising_status.h"
#include "platform/host/host.h"

namespace zuriplan {
namespace {

constexpr std::string_view kStackingMemoryTag = "EN APILA";
// Marks a session entry that the line's connected sessions take, in working copies of both.
constexpr uint8_t kConsumedEntry = '*';

using PatternLengths = uint8_t[kMaxPatternEntries + 1];

// A session as the emptied solution holds it.
Session UnplacedSession() {
  Session session = EmptySession();
  session.StartCell = kFreeCell;
  return session;
}

// The line's building letter, or else the first letter of its declared room's building.
char BuildingOf(const TimetableModel& model, const Assignment& line) {
  if (line.Building != 0 || !IsReal(line.Room, model.Rooms.Capacity())) return line.Building;
  return model.Rooms[line.Room].Department[0];
}

// What every session of a line takes from it.
Session LineSession(const TimetableModel& model, int32_t slot) {
  const Assignment& line = model.Assignments[slot];
  const AssignmentExtra* extra = model.AssignmentExtraAt(slot);
  Session session = UnplacedSession();
  session.Assignment = slot;
  session.Subject = line.Subject;
  session.Group = line.Group;
  session.Teacher = line.Teacher;
  session.Room = line.Room;
  session.TeacherAssignmentLine = extra != nullptr ? extra->TeacherAssignmentLine : kNone;
  session.Pupils = line.Pupils;
  session.Kind = line.Kind;
  session.Building = BuildingOf(model, line);
  return session;
}

// Each session entry that one of the connected entries matches in length is laid by the
// connection's grid; each connected entry matches at most one.
void MarkConnectedEntries(PatternLengths& lengths, PatternLengths& connected) {
  for (int o = 0; o < kMaxPatternEntries; ++o) {
    if (lengths[o] == 0) continue;
    uint8_t* const match = std::find(connected, connected + kMaxPatternEntries, lengths[o]);
    if (match == connected + kMaxPatternEntries) continue;
    *match = kConsumedEntry;
    lengths[o] = kConsumedEntry;
  }
}

bool ColumnHoldsLine(const Connection& connection, int column) {
  for (int row = 0; row < connection.Rows; ++row)
    if (HoldsLine(GridCell(connection, row, column))) return true;
  return false;
}

// The first column after the run of columns from `first` on that share its mark.
int RunEnd(const Connection& connection, int first) {
  const uint8_t mark = GridCell(connection, connection.Rows, first).Length;
  int end = first + 1;
  while (end < connection.Columns && GridCell(connection, connection.Rows, end).Length == mark)
    ++end;
  return end;
}

// The session table as it is built: the count of sessions so far, never past the capacity.
class SessionStack {
 public:
  explicit SessionStack(TimetableModel& model)
      : model_(model),
        capacity_(std::min(kSessionCapacity, static_cast<int>(model.Sessions.size()))) {}

  int Count() const { return count_; }

  // The sessions of connection k's grid; trigger is the line whose turn stacks them.
  bool StackConnection(int k, const Assignment& trigger) {
    const Connection& connection = model_.Connections[k];
    if (connection.Grid.empty()) return true;
    for (int first = 0; first < connection.Columns;) {
      if (!ColumnHoldsLine(connection, first)) {
        ++first;
        continue;
      }
      const int end = RunEnd(connection, first);
      int previous = count_ + connection.Rows * (end - first) - 1;
      for (int column = first; column < end; ++column) {
        for (int row = 0; row < connection.Rows; ++row) {
          const ConnectionGridCell& cell = GridCell(connection, row, column);
          Session session = HoldsLine(cell) ? CellSession(cell) : FillerSession(trigger);
          session.NextMember = previous;
          session.GridRow = static_cast<uint8_t>(row);
          session.GridColumn = static_cast<uint8_t>(column);
          previous = count_;
          if (!Push(session)) return false;
        }
      }
      first = end;
    }
    return true;
  }

  // The line's sessions that its connection does not lay: a ring per entry, one member per unit.
  bool StackOwnSessions(int32_t slot) {
    const AssignmentExtra* extra = model_.AssignmentExtraAt(slot);
    if (extra == nullptr) return true;
    PatternLengths lengths;
    PatternLengths connected;
    std::copy(std::begin(extra->SessionLengths), std::end(extra->SessionLengths), lengths);
    std::copy(std::begin(extra->ConnectedLengths), std::end(extra->ConnectedLengths), connected);
    MarkConnectedEntries(lengths, connected);
    const int step = UnitStep(model_.Parameters);
    int running = 0;
    for (int e = 0; e < kMaxPatternEntries && lengths[e] != 0; ++e) {
      if (lengths[e] == kConsumedEntry) continue;
      const int length = lengths[e];
      // A half hour left over in whole-hour mode still takes a unit of its own.
      const int units = (length + step - 1) / step;
      const bool block = length > step;
      if (block) ++model_.BlockCounter;
      const int first = count_;
      for (int unit = 0; unit < units; ++unit) {
        Session session = LineSession(model_, slot);
        session.NextMember = unit == 0 ? first + units - 1 : count_ - 1;
        session.Length = static_cast<int8_t>(step);
        session.UnitShift = 0;
        session.UnitIndex = static_cast<int16_t>(unit);
        session.BlockUnits = static_cast<int16_t>(units);
        session.BlockId = static_cast<int16_t>(block ? model_.BlockCounter : kNone);
        session.GridRow = 0;
        session.GridColumn = static_cast<uint8_t>(running++);
        if (!Push(session)) return false;
      }
    }
    return true;
  }

  // Back to the emptied solution.
  void Empty() {
    std::fill(model_.Sessions.begin(), model_.Sessions.begin() + count_, EmptySession());
    count_ = 0;
  }

 private:
  bool Push(const Session& session) {
    if (count_ >= capacity_) return false;
    model_.Sessions[count_++] = session;
    return true;
  }

  Session CellSession(const ConnectionGridCell& cell) const {
    const Assignment& line = model_.Assignments[cell.Assignment];
    Session session = LineSession(model_, cell.Assignment);
    session.Length = static_cast<int8_t>(cell.Length);
    session.ConnectionNumber = static_cast<int16_t>(ConnectionNumberOf(line));
    session.FlexConnectionNumber = static_cast<int16_t>(FlexConnectionNumberOf(line));
    session.ConnectionLevel = static_cast<int16_t>(ConnectionLevelOf(line));
    session.UnitShift = cell.UnitShift;
    session.UnitIndex = cell.UnitIndex;
    session.BlockUnits = cell.BlockUnits;
    session.BlockId = cell.BlockId;
    return session;
  }

  // A member of no line that holds an empty cell's place in its ring; it is never placed.
  static Session FillerSession(const Assignment& trigger) {
    Session session = UnplacedSession();
    session.ConnectionNumber = static_cast<int16_t>(ConnectionNumberOf(trigger));
    session.FlexConnectionNumber = static_cast<int16_t>(FlexConnectionNumberOf(trigger));
    return session;
  }

  TimetableModel& model_;
  const int capacity_;
  int count_ = 0;
};

// The connection whose grid holds the line's connected sessions: its flexible one first.
int32_t ConnectionToStack(const Assignment& line) {
  const int32_t flexible = FlexConnectionNumberOf(line);
  return flexible != kNone ? flexible : ConnectionNumberOf(line);
}

bool StackAll(TimetableModel& model, const std::vector<PriorityEntry>& list, SessionStack& stack) {
  std::bitset<kConnectionCapacity> stacked;
  const int lines = LineSlotsInUse(model);
  for (const PriorityEntry& entry : list) {
    if (!IsReal(entry.Line, lines) || !IsUsedLine(model.Assignments[entry.Line])) continue;
    const Assignment& line = model.Assignments[entry.Line];
    if (const int32_t k = ConnectionToStack(line); k != kNone && !stacked[k]) {
      stacked[k] = true;
      if (!stack.StackConnection(k, line)) return false;
    }
    if (!stack.StackOwnSessions(entry.Line)) return false;
  }
  return true;
}

void FreeCellsInUse(ResourceTable& table, int cells) {
  const int slots = std::clamp(table.Count, 0, table.Capacity());
  for (int i = 0; i < slots; ++i)
    if (IsReal(table[i].Id, table.Capacity()))
      std::fill(table.Grids[i].begin(), table.Grids[i].begin() + cells, kFreeCell);
}

}  // namespace

int StackSessions(TimetableModel& model, OrganisingTables& tables, Host& host,
                  const Messages& messages) {
  const OrganisingStatus status(host, messages, 3);
  model.LastSession = 0;
  ++model.OrganisingStamp;
  SessionStack stack(model);
  const bool fitted = StackAll(model, tables.PriorityList, stack);
  std::vector<PriorityEntry>().swap(tables.PriorityList);
  if (!fitted) {
    stack.Empty();
    model.Flags.SolutionPresent = 0;
    ShowOutOfMemory(host, messages, kStackingMemoryTag);
    return 0;
  }
  model.LastSession = stack.Count() - 1;
  ResetOccupancy(model);
  model.Flags.SolutionPresent = 1;
  return 1;
}

void ResetOccupancy(TimetableModel& model) {
  const int cells = std::clamp(model.Parameters.CellsInUse(), 0, kWeekCells);
  FreeCellsInUse(model.Groups, cells);
  FreeCellsInUse(model.Teachers, cells);
  FreeCellsInUse(model.Rooms, cells);
}

}  // namespace zuriplan
