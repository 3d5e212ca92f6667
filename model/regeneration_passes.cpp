#include "model/regeneration_passes.h"

#include <algorithm>

#include "model/placement.h"
#include "model/regeneration_compare.h"
#include "model/regeneration_match.h"
#include "model/ring_walk.h"
#include "model/timetable_model.h"

namespace zuriplan {

namespace {

bool IsRealLine(const Session& s) { return IsReal(s.Assignment, kAssignmentCapacity); }

bool IsConnectionNumber(int number) { return number > 0 && number < kConnectionCapacity; }

// Reports the share done when it reaches the next even per cent.
class ProgressMeter {
 public:
  ProgressMeter(const PassProgress& progress, int total) : progress_(progress), total_(total) {}
  void At(int done) {
    const int percent = total_ > 0 ? done * 100 / total_ : 100;
    if (percent / 2 == last_ / 2) return;
    last_ = percent;
    progress_(percent);
  }

 private:
  const PassProgress& progress_;
  int total_;
  int last_ = -2;
};

// Position k of a split ring links back to the previous position, the first to the last.
int32_t SplitNextMember(const RingMatch& match, int k) {
  return k == 0 ? match.Rebuilt.back() : match.Rebuilt[k - 1];
}

// The placement a rebuilt session takes from a saved one in every layout.
void GivePlacement(Session& to, const Session& from) {
  to.StartCell = from.StartCell;
  to.Flags = from.Flags;
  to.ChosenTeacher = from.ChosenTeacher;
  to.SavedTeacher = from.SavedTeacher;
  to.ChosenRoom = from.ChosenRoom;
  to.SavedRoom = from.SavedRoom;
  to.OverrideTeacher = from.OverrideTeacher;
  to.OverrideGroup = from.OverrideGroup;
  to.OverrideRoom = from.OverrideRoom;
}

// The unit layout of the current format, with the connection grid cell it stands in.
void GiveUnitLayout(TimetableModel& model, Session& to, const Session& from) {
  to.BlockId = from.BlockId;
  to.UnitIndex = from.UnitIndex;
  to.BlockUnits = from.BlockUnits;
  to.UnitShift = from.UnitShift;
  if (!IsConnectionNumber(to.ConnectionNumber)) return;
  if (ConnectionGridCell* cell =
          model.ConnectionCellAt(to.ConnectionNumber, to.GridRow, to.GridColumn)) {
    cell->UnitIndex = to.UnitIndex;
    cell->BlockUnits = to.BlockUnits;
  }
}

// Gives rebuilt position k the data of its saved member; returns whether the saved member counts
// as carried over (a start cell outside the week in use does not). A saved session of the old
// layout spans its whole block: the rebuilt unit keeps its own layout and starts its own unit
// length further on.
bool GiveData(TimetableModel& model, const RingMatch& match, int k, const Session& from,
              char formatLetter) {
  Session& to = model.Sessions[match.Rebuilt[k]];
  const bool oldLayout = HasOldSessionLayout(formatLetter);
  to.RegenerationMark = 1;
  if (!oldLayout) {
    to.Split = from.Split;
    if (from.Split != 0) to.NextMember = SplitNextMember(match, k);
  }
  if (!IsRealLine(to)) return true;

  GivePlacement(to, from);
  const int step = model.Parameters.Step();
  if (!oldLayout)
    GiveUnitLayout(model, to, from);
  else if (from.Length > step && to.StartCell >= 0)
    to.StartCell += to.UnitIndex * step;
  if (!IsReal(to.StartCell, model.Parameters.CellsInUse())) {
    to.StartCell = kFreeCell;
    return false;
  }
  return true;
}

// The first saved session that the flexible session l may take over, or -1.
int FlexibleSource(const Session& l, const SolutionSnapshot& saved,
                   const std::vector<uint8_t>& taken) {
  for (int s = 0; s < static_cast<int>(saved.Sessions.size()); ++s) {
    const Session& from = saved.Sessions[s];
    if (taken[s] == 0 && from.FlexConnectionNumber == l.FlexConnectionNumber &&
        from.GridRow == l.GridRow && from.GridColumn == l.GridColumn && from.Subject == l.Subject &&
        from.Group == l.Group && from.Teacher == l.Teacher)
      return s;
  }
  return -1;
}

// Writes the placed members of the ring; a clash or a start outside the week unplaces it whole.
void WriteRing(TimetableModel& model, const std::vector<int>& members) {
  const int step = model.Parameters.Step();
  for (const int m : members) {
    const Session& member = model.Sessions[m];
    if (!IsRealLine(member) || member.StartCell < 0) continue;
    const int ringCell = member.StartCell - step * (member.UnitShift + member.UnitIndex);
    int clashes = 0;
    if (PlaceSession(model, m, ringCell, true, clashes) != 1) {
      RemoveRing(model, m);
      return;
    }
  }
}

void FreeEveryCell(ResourceTable& table) {
  for (OccupancyGrid& grid : table.Grids) grid.fill(kFreeCell);
}

}  // namespace

void CarryOverRings(TimetableModel& model, SolutionSnapshot& saved, int mode, char formatLetter,
                    const PassProgress& progress) {
  const int count = static_cast<int>(saved.Sessions.size());
  // The old layout had no empty members: an unplaced saved session has nothing to give.
  const bool oldLayout = HasOldSessionLayout(formatLetter);
  ProgressMeter meter(progress, count);
  for (int t = 0; t < count;) {
    meter.At(t);
    const Session& first = saved.Sessions[t];
    if (first.RegenerationMark == 1 || ((oldLayout || IsRealLine(first)) && first.StartCell < 0)) {
      ++t;
      continue;
    }
    const int size = std::clamp(first.NextMember - t + 1, 1, count - t);
    const RingMatch match = MatchRing(model, saved.Sessions, t, size, mode, formatLetter);
    if (mode == 1 ? match.Value == kAllSame : match.Value > 0) {
      for (int k = 0; k < static_cast<int>(match.Rebuilt.size()); ++k) {
        if (match.Rebuilt[k] < 0) continue;
        Session& from = saved.Sessions[t + match.SavedPosition[k]];
        if (GiveData(model, match, k, from, formatLetter)) from.RegenerationMark = 1;
      }
    }
    t += size;
  }
}

void CarryOverFlexibleSessions(TimetableModel& model, SolutionSnapshot& saved) {
  std::vector<uint8_t> taken(saved.Sessions.size(), 0);
  const int sessions = SessionsInUse(model);
  for (int i = 0; i < sessions; ++i) {
    Session& l = model.Sessions[i];
    if (!IsConnectionNumber(l.FlexConnectionNumber)) continue;
    const int s = FlexibleSource(l, saved, taken);
    if (s < 0) continue;
    taken[s] = 1;
    const Session rebuilt = l;
    l = saved.Sessions[s];
    l.NextMember = rebuilt.NextMember;
    l.RegenerationMark = 0;
    // The rebuilt session already names its current line; a look-up by abbreviations could
    // pick another line of the same subject, group and teacher outside the connection.
    l.Assignment = rebuilt.Assignment;
    l.Room = rebuilt.Room;
    if (!IsReal(l.StartCell, model.Parameters.CellsInUse())) l.StartCell = kFreeCell;
  }
}

void SettlePlacement(TimetableModel& model, const PassProgress& progress) {
  FreeEveryCell(model.Groups);
  FreeEveryCell(model.Teachers);
  FreeEveryCell(model.Rooms);
  const int sessions = SessionsInUse(model);
  std::vector<uint8_t> visited(sessions, 0);
  std::vector<int> members;
  ProgressMeter meter(progress, sessions);
  for (int i = 0; i < sessions; ++i) {
    meter.At(i);
    if (visited[i] != 0) continue;
    members.clear();
    ForEachRingMember(model, i, [&](int member) {
      visited[member] = 1;
      members.push_back(member);
      return true;
    });
    WriteRing(model, members);
  }
  for (int i = 0; i < sessions; ++i)
    if (model.Sessions[i].StartCell < 0) model.Sessions[i].StartCell = kFreeCell;
}

}  // namespace zuriplan
