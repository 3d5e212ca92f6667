#include "generation/conflicts.h"

#include <algorithm>
#include <array>

#include "generation/cut_pattern.h"
#include "generation/generation_context.h"
#include "generation/pool_teacher.h"
#include "generation/room_choice.h"
#include "generation/week_geometry.h"
#include "model/effective_resources.h"
#include "model/ring_walk.h"

namespace zuriplan {
namespace {

// Only the first ten entries are looked at: a list of ten makes the cell impossible anyway.
constexpr int kCheckedEntries = 10;

// The cells of the member being tested: from its own unit to the end of its block.
struct MemberCells {
  int Day0;  // the ring's day
  int Cell;  // first cell
  int CellInDay;
  int Span;
  int End() const { return Cell + Span; }
};

// The grid of a declared resource that no hand-set one replaces; the reference grid of the
// identical-part test starts from the group's, else the teacher's, else the room's.
const OccupancyGrid* DeclaredGrid(const ResourceTable& table, int32_t declared, int32_t override) {
  return IsResource(override) ? nullptr : GridOf(table, declared);
}

// The grid the member's cells go to for a teacher or room: set by hand, else declared, else the
// one chosen for an undetermined teacher or open list.
const OccupancyGrid* UsedGrid(const ResourceTable& table, int32_t override, int32_t declared,
                              int32_t chosen) {
  if (IsResource(override)) return GridOf(table, override);
  return GridOf(table, declared == kOpen ? chosen : declared);
}

// An identical part of an alike ring already at the cell: placing the ring there would only
// repeat it. The grid looked at is the last of group, teacher and room whose cell is taken.
bool IdenticalPartThere(const TimetableModel& model, int session, int cell) {
  const Session& s = model.Sessions[session];
  const OccupancyGrid* grid = DeclaredGrid(model.Groups, s.Group, s.OverrideGroup);
  if (grid == nullptr) grid = DeclaredGrid(model.Teachers, s.Teacher, s.OverrideTeacher);
  if (grid == nullptr) grid = DeclaredGrid(model.Rooms, s.Room, s.OverrideRoom);
  if (grid == nullptr) return false;
  for (const OccupancyGrid* own :
       {GridOf(model.Groups, IsResource(s.OverrideGroup) ? s.OverrideGroup : s.Group),
        UsedGrid(model.Teachers, s.OverrideTeacher, s.Teacher, s.ChosenTeacher),
        UsedGrid(model.Rooms, s.OverrideRoom, s.Room, s.ChosenRoom)})
    if (own != nullptr && (*own)[cell] >= 0) grid = own;
  const int32_t occupant = (*grid)[cell];
  return occupant >= 0 && RingsAlike(model, s.NextMember, model.Sessions[occupant].NextMember) &&
         model.Sessions[occupant].UnitIndex == s.UnitIndex;
}

// A set cut strictly inside the member's cells, when the cuts follow their pattern and the
// member fits between two of them at all.
bool CrossesCut(const CutPattern& cuts, const MemberCells& cells, int d) {
  if (!cuts.Regular || !cuts.FitsSomeBand(cells.Span, d)) return false;
  for (int i = 0; i < cuts.Count; ++i)
    if (cells.CellInDay < cuts.Cells[i] && cuts.Cells[i] < cells.CellInDay + cells.Span)
      return true;
  return false;
}

// A ring in the way: fixed or moved in this search it cannot go, otherwise it is displaced.
// Returns kFixedOrMovedInWay or 0.
int Displace(const TimetableModel& model, ConflictList& conflicts, int32_t occupant) {
  if (IsFixedOrMoved(model.Sessions[occupant])) return kFixedOrMovedInWay;
  AddConflict(model, conflicts, occupant);
  return 0;
}

// "Cambio de edificio solo en cortes": within the band of the day that holds the member, the
// teacher's classes in another building must go.
int BuildingChanges(const GenerationContext& run, const Session& s, const MemberCells& cells,
                    const CutPattern& cuts, const WeekGeometry& week, ConflictList& conflicts) {
  const TimetableModel& model = run.Model;
  const Assignment* line = model.AssignmentAt(s.Assignment);
  if (run.Parameters.BuildingChangeAtCuts == 0 || line == nullptr || line->Building == '\0' ||
      !IsResource(s.Teacher) || IsResource(s.OverrideTeacher) || !cuts.Regular)
    return 0;
  const OccupancyGrid& grid = model.Teachers.Grids[s.Teacher];
  const auto [first, end] = cuts.BandOf(cells.CellInDay, week.D);
  const int dayStart = week.DayStart(cells.Day0);
  for (int c = dayStart + first; c < dayStart + end; ++c) {
    const int32_t occupant = grid[c];
    if (occupant < 0) continue;
    const Session& other = model.Sessions[occupant];
    if (other.Teacher == s.Teacher && other.Building != '\0' && other.Building != line->Building)
      if (Displace(model, conflicts, occupant) != 0) return kFixedOrMovedInWay;
  }
  return 0;
}

// A subject meets a group once a day: a ring of the same subject and group already on the day
// goes, unless the member's kind is "B" or both are of kind "G".
int SameSubjectThatDay(const TimetableModel& model, const Session& s, const WeekGeometry& week,
                       int day, ConflictList& conflicts) {
  const OccupancyGrid* grid = GridOf(model.Groups, EffectiveGroup(s));
  if (grid == nullptr || s.Kind == 'B') return 0;
  const RingIndex* index = CurrentRingIndex(model);
  int32_t previous = kFreeCell;
  for (int c = week.DayStart(day); c < week.DayStart(day) + week.D; ++c) {
    const int32_t occupant = (*grid)[c];
    if (occupant < 0 || occupant == previous) continue;
    previous = occupant;
    const RingSummaryMatch summary = MatchRingSummary(index, occupant, s.Subject, s.Group);
    if (summary == RingSummaryMatch::None) continue;
    // Every member holds the subject and group: unless kinds "G" meet, the walk would stop at
    // its first step.
    if (summary == RingSummaryMatch::Every && s.Kind != 'G')
      return Displace(model, conflicts, occupant);
    int counting = -1;
    ForEachRingMember(model, occupant, [&](int member) {
      const Session& m = model.Sessions[member];
      if (m.Subject == s.Subject && m.Group == s.Group && !(s.Kind == 'G' && m.Kind == 'G'))
        counting = member;
      return counting < 0;
    });
    if (counting >= 0) return Displace(model, conflicts, counting);
  }
  return 0;
}

// The group, teacher and room cells of the member: every ring in the way is displaced. At the
// last cell an undetermined teacher and an open room list are chosen, but never for a member
// whose teacher or room is set by hand: the hand-set one is the one it takes.
int ResourcesInWay(GenerationContext& run, int session, const MemberCells& cells,
                   ConflictList& conflicts, int preferenceLevel) {
  TimetableModel& model = run.Model;
  Session& s = model.Sessions[session];
  const int last = cells.End() - 1;
  for (int c = cells.Cell; c < cells.End(); ++c) {
    if (const OccupancyGrid* grid = GridOf(model.Groups, EffectiveGroup(s));
        grid && (*grid)[c] >= 0)
      if (Displace(model, conflicts, (*grid)[c]) != 0) return kFixedOrMovedInWay;

    bool teacherInWay = false;
    if (const OccupancyGrid* grid = GridOf(model.Teachers, EffectiveTeacher(s));
        grid && (*grid)[c] >= 0) {
      teacherInWay = true;
      if (Displace(model, conflicts, (*grid)[c]) != 0) return kFixedOrMovedInWay;
    }
    if (!teacherInWay && c == last && s.Teacher == kOpen && s.ChosenTeacher == kNone &&
        !IsResource(s.OverrideTeacher))
      if (const int code = ChoosePoolTeacher(run, session, cells.Cell, cells.End(), conflicts))
        return code;

    bool roomInWay = false;
    if (const OccupancyGrid* grid = GridOf(model.Rooms, EffectiveRoom(s));
        grid && (*grid)[c] >= 0) {
      roomInWay = true;
      if (Displace(model, conflicts, (*grid)[c]) != 0) return kFixedOrMovedInWay;
    }
    if (!roomInWay && c == last && s.Room == kOpen && s.ChosenRoom == kNone &&
        !IsResource(s.OverrideRoom)) {
      const int32_t teacher = s.Teacher == kOpen ? s.ChosenTeacher : s.Teacher;
      if (ChooseOpenRoom(run, session, cells.Cell, cells.End(), teacher, preferenceLevel) == 0)
        return kNoOpenRoom;
    }
  }
  return 0;
}

// The teacher's cells of the day after the displacements, with the member's: above the daily
// maximum the cell is refused. Sessions of kind "G" do not count. The maximum is the one of the
// teacher who takes the session, a teacher set by hand first, not of the declared one: the cells
// counted are that teacher's, and a ring listed for displacement counts as gone whatever member
// its cells name.
bool TeacherDayFull(const TimetableModel& model, const Session& s, const MemberCells& cells,
                    const WeekGeometry& week, const ConflictList& conflicts) {
  const int32_t teacher = EffectiveTeacher(s);
  if (!IsResource(teacher) || s.Kind == 'G') return false;
  const OccupancyGrid& grid = model.Teachers.Grids[teacher];
  const int limit = 2 * model.Teachers[teacher].MaxHours;
  const int dayStart = week.DayStart(cells.Day0);
  // Every taken cell of the day counted, kinds and displacements aside, is a bound: a day that
  // stays within the maximum even so needs no closer look.
  const int occupied = static_cast<int>(std::count_if(
      grid.begin() + dayStart, grid.begin() + dayStart + week.D, [](int32_t c) { return c >= 0; }));
  if (cells.Span + occupied <= limit) return false;
  int taken = cells.Span;
  int32_t previous = kFreeCell;
  bool displaced = false;
  // The listed rings by their index, looked up once for the whole day.
  const RingIndex* index = CurrentRingIndex(model);
  std::array<int32_t, kConflictCapacity> listedRings;
  int listed = 0;
  if (index != nullptr)
    for (int i = 0; i < kConflictCapacity && conflicts.Entries[i] != -1; ++i)
      if (IsReal(conflicts.Entries[i], index->Sessions))
        listedRings[listed++] = index->Ring[conflicts.Entries[i]];
  const auto isListed = [&](int32_t occupant) {
    if (conflicts.Entries[0] == -1) return false;
    if (index == nullptr || !IsReal(occupant, index->Sessions) ||
        index->Ring[occupant] == kUnindexed)
      return conflicts.ListsRingOf(model, occupant);
    return std::find(listedRings.begin(), listedRings.begin() + listed, index->Ring[occupant]) !=
           listedRings.begin() + listed;
  };
  for (int c = dayStart; c < dayStart + week.D; ++c) {
    const int32_t occupant = grid[c];
    if (occupant < 0 || model.Sessions[occupant].Kind == 'G') continue;
    if (occupant != previous) displaced = isListed(occupant);
    previous = occupant;
    if (!displaced) ++taken;
  }
  return taken > limit;
}

}  // namespace

int ConflictList::Count() const {
  int count = 0;
  while (count < kConflictCapacity && Entries[count] != -1) ++count;
  return count;
}

bool ConflictList::ListsRingOf(const TimetableModel& model, int session, int entries) const {
  if (Entries[0] == -1 || entries <= 0) return false;
  // An indexed ring is listed when an entry shares its index: an entry outside it cannot be met
  // by the walk from session, whatever its own links.
  if (const RingIndex* index = CurrentRingIndex(model);
      index != nullptr && IsReal(session, index->Sessions) && index->Ring[session] != kUnindexed) {
    const int32_t ring = index->Ring[session];
    for (int i = 0; i < std::min(entries, kConflictCapacity) && Entries[i] != -1; ++i)
      if (IsReal(Entries[i], index->Sessions) && index->Ring[Entries[i]] == ring) return true;
    return false;
  }
  const int listed = std::min(Count(), entries);
  bool found = false;
  ForEachRingMember(model, session, [&](int member) {
    found =
        std::find(Entries.begin(), Entries.begin() + listed, member) != Entries.begin() + listed;
    return !found;
  });
  return found;
}

int AddConflict(const TimetableModel& model, ConflictList& conflicts, int session) {
  if (!IsReal(session, SessionsInUse(model))) return 0;
  // A ring listed twice would be taken out once and placed twice by the search: the grids would
  // keep its old cells.
  std::array<int32_t, kConflictCapacity>& entries = conflicts.Entries;
  int free = 0;
  if (const RingIndex* index = CurrentRingIndex(model);
      index != nullptr && IsReal(session, index->Sessions) && index->Ring[session] != kUnindexed) {
    // ListsRingOf's test and the search for the first free entry in one pass: both stop at it.
    const int32_t ring = index->Ring[session];
    for (; free < kConflictCapacity && entries[free] != -1; ++free)
      if (free < kCheckedEntries && IsReal(entries[free], index->Sessions) &&
          index->Ring[entries[free]] == ring)
        return 0;
  } else {
    if (conflicts.ListsRingOf(model, session, kCheckedEntries)) return 0;
    while (free < kConflictCapacity && entries[free] != -1) ++free;
  }
  if (free == kConflictCapacity) return 0;
  entries[free] = RingFirstMember(model, session);
  return 1;
}

int RingsAlike(const TimetableModel& model, int a, int b) {
  const int sessions = SessionsInUse(model);
  if (!IsReal(a, sessions) || !IsReal(b, sessions)) return 0;
  if (a == b) return 1;
  if (const RingIndex* index = CurrentRingIndex(model);
      index != nullptr && index->Ring[a] != kUnindexed && index->Ring[b] != kUnindexed) {
    // Members of one ring: each member finds itself in the other walk.
    if (index->Ring[a] == index->Ring[b]) return 1;
    // Two rings whose members each share one line and length: alike when they share the same.
    if (index->LineUniform[a] != 0 && index->LineUniform[b] != 0)
      return index->Line[a] == index->Line[b] && index->Length[a] == index->Length[b] ? 1 : 0;
  }
  bool alike = true;
  ForEachRingMember(model, a, [&](int x) {
    const Session& member = model.Sessions[x];
    bool matched = false;
    ForEachRingMember(model, b, [&](int y) {
      const Session& other = model.Sessions[y];
      matched = other.Assignment == member.Assignment && other.Length == member.Length;
      return !matched;
    });
    alike = matched;
    return alike;
  });
  return alike ? 1 : 0;
}

int FindConflicts(GenerationContext& run, int session, int ringCell, ConflictList& conflicts,
                  int preferenceLevel) {
  TimetableModel& model = run.Model;
  const WeekGeometry week = GeometryOf(model);
  if (!IsReal(session, SessionsInUse(model)) || !week.InWeek(ringCell)) return kOutsideDay;
  const Session& s = model.Sessions[session];
  MemberCells cells{week.DayOf(ringCell), ringCell + week.Unit * (s.UnitShift + s.UnitIndex), 0,
                    SessionSpan(s, week.Unit)};
  if (!week.InWeek(cells.Cell)) return kOutsideDay;
  cells.CellInDay = week.CellInDay(cells.Cell);

  if (s.Kind != 'G' && IdenticalPartThere(model, session, cells.Cell)) return kIdenticalPart;
  if (cells.CellInDay + cells.Span > week.D || week.DayOf(cells.Cell) != cells.Day0)
    return kOutsideDay;
  const CutPattern& cuts = run.Cuts();
  if (CrossesCut(cuts, cells, week.D)) return kOutsideDay;

  if (const int code = BuildingChanges(run, s, cells, cuts, week, conflicts)) return code;
  if (const int code = SameSubjectThatDay(model, s, week, cells.Day0, conflicts)) return code;
  if (const int code = ResourcesInWay(run, session, cells, conflicts, preferenceLevel)) return code;
  if (TeacherDayFull(model, s, cells, week, conflicts)) return kTeacherDayFull;
  return conflicts.Count();
}

}  // namespace zuriplan
