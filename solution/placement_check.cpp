#include "solution/placement_check.h"

#include "generation/cut_pattern.h"
#include "generation/week_geometry.h"
#include "model/effective_resources.h"
#include "model/ring_walk.h"
#include "solution/placement_room_choice.h"

namespace zuriplan {
namespace {

// The cells one unit judges: its own cell C and extent L, the ring's day and the unit's.
struct UnitCells {
  int Unit = 2;
  int Span = 0;  // L
  int Cell = 0;  // C
  int RingDay = 0;
  int Day = 0;
  int Slot = 0;
  int D = 0;  // cells of a day
};

UnitCells UnitCellsOf(const WeekGeometry& week, const Session& s, int ringCell) {
  UnitCells u;
  u.Unit = week.Unit;
  u.D = week.D;
  u.Span = SessionSpan(s, week.Unit);
  u.Cell = ringCell + (s.UnitShift + s.UnitIndex) * week.Unit;
  u.RingDay = ringCell / week.D;
  u.Day = u.Cell / week.D;
  u.Slot = u.Cell % week.D;
  return u;
}

// The session standing in a grid cell, -1 for a free cell or one outside the grid.
int Occupant(const TimetableModel& model, const OccupancyGrid* grid, int cell) {
  if (grid == nullptr || !IsReal(cell, kWeekCells)) return -1;
  const int32_t held = (*grid)[cell];
  return model.SessionAt(held) != nullptr ? held : -1;
}

bool Determined(int32_t declared) { return declared != kOpen; }

// The timetable in which the same subject is looked for: the group's, else a determined teacher's,
// else a determined room's.
const OccupancyGrid* SubjectTimetable(const TimetableModel& model, const Session& s) {
  if (const OccupancyGrid* grid = GridOf(model.Groups, EffectiveGroup(s))) return grid;
  if (Determined(s.Teacher))
    if (const OccupancyGrid* grid = GridOf(model.Teachers, EffectiveTeacher(s))) return grid;
  if (Determined(s.Room)) return GridOf(model.Rooms, EffectiveRoom(s));
  return nullptr;
}

// Whether a ring of the day holds the subject of s for the same declared group; two 'B' sessions
// of it may share a day.
bool SameSubjectThatDay(const TimetableModel& model, const Session& s, const OccupancyGrid& grid,
                        int dayStart, int d) {
  for (int cell = dayStart; cell < dayStart + d; ++cell) {
    const int occupant = Occupant(model, &grid, cell);
    if (occupant < 0) continue;
    bool hit = false;
    ForEachRingMember(model, occupant, [&](int member) {
      const Session& m = model.Sessions[member];
      hit = m.Subject == s.Subject && m.Group == s.Group && !(s.Kind == 'B' && m.Kind == 'B');
      return !hit;
    });
    if (hit) return true;
  }
  return false;
}

bool CrossesCut(const GeneralParameters& parameters, const UnitCells& u) {
  const CutPattern cuts = CutPatternOf(parameters);
  // A session that fits no band cannot avoid a cut; an irregular pattern has no bands.
  if (!cuts.Regular || !cuts.FitsSomeBand(u.Span, u.D)) return false;
  for (int i = 0; i < cuts.Count; ++i)
    if (u.Slot < cuts.Cells[i] && cuts.Cells[i] < u.Slot + u.Span) return true;
  return false;
}

// Whether a session next to the unit in the grid stands in another building.
bool BuildingChange(const TimetableModel& model, const Session& s, const OccupancyGrid* grid,
                    const UnitCells& u) {
  const auto otherBuilding = [&](int cell) {
    const int occupant = Occupant(model, grid, cell);
    if (occupant < 0) return false;
    const char building = model.Sessions[occupant].Building;
    return building != 0 && building != s.Building;
  };
  if (u.Slot > 0 && otherBuilding(u.Cell - 1)) return true;
  const int after = u.Cell + s.BlockUnits * u.Unit;
  return after / u.D == u.Day && otherBuilding(after);
}

// The timetables whose occupants would leave: the group's, the teacher's as set by hand, declared
// or taken from the list, and the room's as set by hand or declared (never the chosen one).
struct OccupantTimetables {
  const OccupancyGrid* Group;
  const OccupancyGrid* Teacher;
  const OccupancyGrid* Room;
};

OccupantTimetables OccupantTimetablesOf(const TimetableModel& model, const Session& s) {
  const int32_t teacher =
      FirstRealResource(s.OverrideTeacher, s.Teacher, s.Teacher == kOpen ? s.ChosenTeacher : kNone);
  const int32_t room = FirstRealResource(s.OverrideRoom, Determined(s.Room) ? s.Room : kNone);
  return {GridOf(model.Groups, EffectiveGroup(s)), GridOf(model.Teachers, teacher),
          GridOf(model.Rooms, room)};
}

bool OverTeacherDayMaximum(const TimetableModel& model, const Session& s, const UnitCells& u,
                           int displacedLength) {
  const int32_t teacher = EffectiveTeacher(s);
  const OccupancyGrid* grid = GridOf(model.Teachers, teacher);
  if (grid == nullptr) return false;
  int taken = 0;
  for (int cell = u.RingDay * u.D; cell < (u.RingDay + 1) * u.D; ++cell) {
    const int occupant = Occupant(model, grid, cell);
    if (occupant >= 0 && model.Sessions[occupant].Kind != 'G') ++taken;
  }
  return taken + u.Span - displacedLength > 2 * model.Teachers[teacher].MaxHours;
}

int Result(int flags, const DisplacementList& list) { return flags * 256 + list.Count(); }

}  // namespace

int CheckPlacement(EditingContext& context, int session, int ringCell, DisplacementList& list) {
  TimetableModel& model = context.Model;
  const WeekGeometry week = GeometryOf(model);
  const Session* found = model.SessionAt(session);
  if (found == nullptr || week.Empty() || !week.InWeek(ringCell)) return Result(kDoesNotFit, list);
  const Session& s = *found;
  const UnitCells u = UnitCellsOf(week, s, ringCell);
  int flags = 0;

  // No session runs past its day's end, whatever it has to be checked against.
  if (u.Slot + u.Span > u.D || u.Day > u.RingDay) flags |= kDoesNotFit;

  if (s.Kind != 'G') {
    const OccupancyGrid* timetable = SubjectTimetable(model, s);
    if (timetable == nullptr) return Result(flags, list);
    if (SameSubjectThatDay(model, s, *timetable, u.RingDay * u.D, u.D))
      flags |= kSameSubjectThatDay;
  }

  if (CrossesCut(model.Parameters, u)) flags |= kOverCut;

  if (s.Building != 0) {
    if (BuildingChange(model, s, GridOf(model.Teachers, EffectiveTeacher(s)), u))
      flags |= kTeacherBuildingChange;
    if (BuildingChange(model, s, GridOf(model.Groups, EffectiveGroup(s)), u))
      flags |= kGroupBuildingChange;
  }

  const OccupantTimetables timetables = OccupantTimetablesOf(model, s);
  const bool choosesRoom = !IsResource(s.OverrideRoom) && s.Room == kOpen;
  const int end = u.Cell + u.Span;
  int displacedLength = 0;
  for (int cell = u.Cell; cell < end; ++cell) {
    if (cell / u.D != u.RingDay) continue;
    for (const OccupancyGrid* grid : {timetables.Group, timetables.Teacher, timetables.Room}) {
      const int occupant = Occupant(model, grid, cell);
      if (occupant < 0) continue;
      const Session& o = model.Sessions[occupant];
      if (IsFixedOrMoved(o)) return (flags | kFixedDisplaced) * 256;
      if (list.Append(model, occupant) && grid == timetables.Teacher && o.Kind != 'G')
        displacedLength += o.Length;
    }
    if (choosesRoom && cell == end - 1)
      flags |= ChooseRoomAtPlacement(context, session, u.Cell, end);
  }

  if (Determined(s.Teacher) && s.Kind != 'G' && OverTeacherDayMaximum(model, s, u, displacedLength))
    flags |= kTeacherDayMaximum;
  return Result(flags, list);
}

int CheckCellTextPlacement(const TimetableModel& model, int cell, DisplacementList& list) {
  const CellText& text = model.Held.HeldCellTextCopy;
  const OccupancyGrid* grids[] = {GridOf(model.Groups, text.OwnerGroup),
                                  GridOf(model.Teachers, text.OwnerTeacher),
                                  GridOf(model.Rooms, text.OwnerRoom)};
  for (const OccupancyGrid* grid : grids) {
    const int occupant = Occupant(model, grid, cell);
    if (occupant < 0) continue;
    if (IsFixedOrMoved(model.Sessions[occupant])) return kFixedDisplaced * 256;
    list.Append(model, occupant);
  }
  return list.Count();
}

}  // namespace zuriplan
