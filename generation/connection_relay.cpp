#include "generation/connection_relay.h"

#include <algorithm>
#include <vector>

#include "model/flexible_arrangement.h"
#include "model/ring_walk.h"
#include "model/timetable_model.h"

namespace zuriplan {

namespace {

constexpr int kMaxArrangements = 6;

struct ConnectionSpan {
  int Low = -1;
  int Count = 0;
};

// Writes the connection's sessions back into its grid. Count 0 when the grid is missing or holds a
// multi-unit block, which is never re-laid.
ConnectionSpan WriteSessionsToGrid(TimetableModel& model, int k) {
  ConnectionSpan span;
  const int sessions = SessionsInUse(model);
  for (int j = 0; j < sessions; ++j) {
    const Session& s = model.Sessions[j];
    if (s.FlexConnectionNumber != k) continue;
    if (span.Low < 0) span.Low = j;
    ++span.Count;
    ConnectionGridCell* cell = model.ConnectionCellAt(k, s.GridRow, s.GridColumn);
    if (cell == nullptr || s.BlockId != kNone) return ConnectionSpan{};
    cell->Assignment = s.Assignment;
    cell->Length = static_cast<uint8_t>(s.Length);
    cell->UnitIndex = s.UnitIndex;
    cell->BlockUnits = s.BlockUnits;
    cell->UnitShift = s.UnitShift;
    cell->BlockId = s.BlockId;
    cell->PlacedCell = s.StartCell;
    cell->BuiltSession = j;
  }
  return span;
}

int UsedColumns(const TimetableModel& model, int k) {
  const Connection& connection = model.Connections[k];
  int columns = 0;
  for (int row = 0; row < connection.Rows; ++row)
    for (int column = 0; column < connection.Columns; ++column) {
      const ConnectionGridCell* cell = model.ConnectionCellAt(k, row, column);
      if (cell != nullptr && IsReal(cell->Assignment, model.AssignmentCount))
        columns = std::max(columns, column + 1);
    }
  return columns;
}

// Lays the sessions low .. low + kept.size() - 1 out as the grid says, each column a ring. false
// when a placed session would change its record: the grids name sessions by index.
bool Rebuild(TimetableModel& model, int k, int low, const std::vector<Session>& kept) {
  const int rows = model.Connections[k].Rows;
  const int columns = UsedColumns(model, k);
  const int count = static_cast<int>(kept.size());
  int index = low;
  for (int column = 0; column < columns; ++column) {
    const int columnStart = index;
    for (int row = 0; row < rows && index < low + count; ++row, ++index) {
      const ConnectionGridCell* cell = model.ConnectionCellAt(k, row, column);
      const int source = cell->BuiltSession - low;
      if (source < 0 || source >= count) return false;
      const Session& previous = kept[index - low];
      if (previous.StartCell >= 0 && source != index - low) return false;
      Session& s = model.Sessions[index];
      s = kept[source];
      s.GridRow = static_cast<uint8_t>(row);
      s.GridColumn = static_cast<uint8_t>(column);
      s.NextMember =
          row == 0 ? columnStart + std::min(rows, low + count - columnStart) - 1 : index - 1;
    }
  }
  return true;
}

}  // namespace

int RelayConnection(TimetableModel& model, int session, bool placingAll) {
  if (!placingAll || !IsReal(session, SessionsInUse(model))) return 0;
  const int k = model.Sessions[session].FlexConnectionNumber;
  if (k == kNone || !IsReal(k, static_cast<int>(model.Connections.size()))) return 0;
  const ConnectionSpan span = WriteSessionsToGrid(model, k);
  if (span.Count == 0) return 0;
  const int rows = model.Connections[k].Rows;

  // The sessions are relaid in place: what was derived from their links and lines is out of date.
  ++model.OrganisingStamp;
  // A failing ring is rare: the copy is taken off the search's hot path.
  std::vector<Session> kept;
  for (int attempt = 0; attempt < kMaxArrangements && NextConnectionArrangement(model, k) == 1;
       ++attempt) {
    kept.assign(model.Sessions.begin() + span.Low, model.Sessions.begin() + span.Low + span.Count);
    if (!Rebuild(model, k, span.Low, kept)) {
      std::copy(kept.begin(), kept.end(), model.Sessions.begin() + span.Low);
      continue;
    }
    for (int r = 0; r < rows; ++r) {
      const int at = session - r - span.Low;
      if (at < 0 || at >= span.Count) break;
      const Session& now = model.Sessions[session - r];
      if (now.Assignment != kept[at].Assignment || now.UnitIndex != kept[at].UnitIndex) return 1;
    }
  }
  return 0;
}

}  // namespace zuriplan
