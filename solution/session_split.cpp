/*
 * Breaks a session into one-unit sessions without moving them. An unconnected session's ring is
 * taken apart into self-rings, while a connected one has every session of its connection reset and
 * relinked as one ring per grid column. Each refusal returns false before anything is changed.
 */
#include "solution/session_split.h"

#include <vector>

#include "model/ring_walk.h"

namespace zuriplan {
namespace {

void MakeSingleUnit(Session& session) {
  session.UnitIndex = 0;
  session.BlockUnits = 1;
  session.BlockId = static_cast<int16_t>(kNone);
  session.Split = 1;
  session.UnitShift = 0;
}

}  // namespace

bool SplitSession(TimetableModel& model, int s) {
  const int sessions = SessionsInUse(model);
  if (!IsReal(s, sessions) || model.Sessions[s].Assignment == kNone) return false;
  const int k = model.Sessions[s].ConnectionNumber;
  if (k < 1 || k >= kConnectionCapacity) {
    if (model.Sessions[s].FlexConnectionNumber >= 1 &&
        model.Sessions[s].FlexConnectionNumber < kConnectionCapacity)
      return false;
    // Members are collected before relinking so that the ring walk never follows a NextMember
    // already pointed at itself.
    std::vector<int> members;
    ForEachRingMember(model, s, [&](int member) {
      members.push_back(member);
      return true;
    });
    for (int member : members) {
      MakeSingleUnit(model.Sessions[member]);
      model.Sessions[member].NextMember = member;
    }
    model.Flags.SolutionModified = 1;
    return true;
  }
  const int rows =
      IsReal(k, static_cast<int64_t>(model.Connections.size())) ? model.Connections[k].Rows : 0;
  if (rows < 1) return false;
  // The sessions of one grid column are consecutive, row 0 first: each column closes into a ring.
  for (int c = 0; c < sessions; ++c) {
    Session& session = model.Sessions[c];
    if (session.ConnectionNumber != k) continue;
    MakeSingleUnit(session);
    // Each session links to the row above it, and row 0 links to the last row. With 3 rows at
    // indices 6, 7 and 8, the ring is 8→7→6→8.
    const int next = session.GridRow == 0 ? c + rows - 1 : c - 1;
    session.NextMember = IsReal(next, sessions) ? next : c;
    if (ConnectionGridCell* cell = model.ConnectionCellAt(k, session.GridRow, session.GridColumn);
        cell != nullptr && session.GridRow < rows) {
      cell->UnitIndex = 0;
      cell->BlockUnits = 1;
    }
  }
  model.Flags.SolutionModified = 1;
  return true;
}

}  // namespace zuriplan
