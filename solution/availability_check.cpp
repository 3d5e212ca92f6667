/*
 * Checks whether a session can stand with its ring at a given cell and, when it cannot, returns a
 * negative code naming the cause. UnitCellsOf builds the session's effective group, teacher and
 * room as Owners, each with its restriction code merged into its availability codes. It also finds
 * the span of cells the session's unit covers. CheckAvailability scans that span for prohibitions,
 * by an owner or by the assignment's restriction code, then for owners with a restriction
 * shortfall, and last hands over to CheckNotDesired for not-desired marks.
 * CheckCellTextAvailability applies the same owner codes to the held cell text's owners at one
 * cell.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "generation/week_geometry.h"
#include "model/effective_resources.h"
#include "model/restriction_code.h"
#include "model/restriction_shortfall.h"
#include "solution/placement_check.h"

namespace zuriplan {
namespace {

// A resource's availability codes with its own restriction code applied, marks included; null
// record for an owner that names none.
struct Owner {
  // Stays null when the index names no real resource; every query below then answers false, so
  // that owner never decides a code.
  const Resource* Record = nullptr;
  const OccupancyGrid* Occupancy = nullptr;
  AvailabilityGrid Codes{};

  Owner(const TimetableModel& model, const ResourceTable& table, int32_t index) {
    // An index that is not a resource, or lies beyond the table's capacity, leaves the owner
    // empty.
    if (!IsResource(index) || !IsReal(index, table.Capacity())) return;
    Record = &table[index];
    Occupancy = &table.Grids[index];
    // The codes are copied before merging, so the record's own Availability is not changed by the
    // merge.
    Codes = std::to_array(Record->Availability);
    ApplyRestrictionCode(model, Codes, Record->Restrictions, MergeMode::Marks);
  }
  bool Has(int cell, char code) const { return Record != nullptr && Codes[cell] == code; }
  // Any code ordered at or above kProhibitedCode counts, not only kProhibitedCode itself.
  bool Prohibits(int cell) const { return Record != nullptr && Codes[cell] >= kProhibitedCode; }
  // A positive shortfall of the resource's restrictions at this cell, measured against its
  // occupancy grid, marks the cell as breaking a count.
  bool CountsBroken(const TimetableModel& model, int cell) const {
    return Record != nullptr && RestrictionShortfallAt(model, *Occupancy, Record->Restrictions,
                                                       cell, kNotDesiredCode) > 0;
  }
};

// Group, teacher and room in this order, as the codes count them.
using Owners = std::array<Owner, 3>;

// The first prohibiting owner decides, in group, teacher, room order: group -1, teacher -2, room
// -3. When teacher and room both prohibit, the result is -2.
int CellCode(const Owners& owners, int cell) {
  for (int k = 0; k < 3; ++k)
    if (owners[k].Prohibits(cell)) return -1 - k;
  return kAvailable;
}

// The same order gives -4 for the group, -5 for the teacher and -6 for the room.
int NotDesiredCode(const Owners& owners, int cell) {
  for (int k = 0; k < 3; ++k)
    if (owners[k].Has(cell, kNotDesiredCode)) return -4 - k;
  return kAvailable;
}

// The owners and the cells [First, End) the session's unit covers with its ring at ringCell.
struct UnitCells {
  Owners Of;
  int First = 0;
  int End = 0;
};

std::optional<UnitCells> UnitCellsOf(const TimetableModel& model, const Session& s, int ringCell) {
  const WeekGeometry week = GeometryOf(model);
  // A session that is not a real member, or an empty week geometry, yields nothing, and callers
  // then report kAvailable.
  if (!IsRealMember(s) || week.Empty()) return std::nullopt;
  UnitCells unit{{Owner(model, model.Groups, EffectiveGroup(s)),
                  Owner(model, model.Teachers, EffectiveTeacher(s)),
                  Owner(model, model.Rooms, EffectiveRoom(s))}};
  // The ring cell is shifted by whole units and clamped at 0. With the ring at 10, a 2-cell unit
  // and UnitShift + UnitIndex = 1, First is 12; a 4-cell span then gives End 16, capped at
  // kWeekCells.
  unit.First = std::max(ringCell + (s.UnitShift + s.UnitIndex) * week.Unit, 0);
  unit.End = std::min(unit.First + SessionSpan(s, week.Unit), kWeekCells);
  return unit;
}

}  // namespace

int CheckAvailability(const TimetableModel& model, int session, int ringCell) {
  const Session* s = model.SessionAt(session);
  const std::optional<UnitCells> unit = s ? UnitCellsOf(model, *s, ringCell) : std::nullopt;
  if (!unit) return kAvailable;
  // The assignment's restriction code is merged onto a free grid, so line holds only what that
  // code sets.
  AvailabilityGrid line = FreeGrid();
  MergeRestrictionCode(model, line, model.AssignmentAt(s->Assignment)->Restrictions,
                       MergeMode::Prohibitions);
  // At each cell, owner prohibitions (-1 to -3) come before the assignment's prohibition (-7) and
  // its not-desired mark (-8). The earliest cell with any of them decides.
  for (int cell = unit->First; cell < unit->End; ++cell) {
    if (const int code = CellCode(unit->Of, cell); code != kAvailable) return code;
    if (line[cell] >= kProhibitedCode) return -7;
    if (line[cell] == kNotDesiredCode) return -8;
  }
  // This pass runs only once every cell has passed the first one, so a prohibition anywhere
  // outranks a broken count: -10 group, -11 teacher, -12 room.
  for (int cell = unit->First; cell < unit->End; ++cell)
    for (int k = 0; k < 3; ++k)
      if (unit->Of[k].CountsBroken(model, cell)) return -10 - k;
  // Only now do the owners' not-desired marks count, giving -4 to -6.
  return CheckNotDesired(model, session, ringCell);
}

int CheckNotDesired(const TimetableModel& model, int session, int ringCell) {
  const Session* s = model.SessionAt(session);
  const std::optional<UnitCells> unit = s ? UnitCellsOf(model, *s, ringCell) : std::nullopt;
  if (!unit) return kAvailable;
  for (int cell = unit->First; cell < unit->End; ++cell)
    if (const int code = NotDesiredCode(unit->Of, cell); code != kAvailable) return code;
  return kAvailable;
}

int CheckCellTextAvailability(const TimetableModel& model, int cell) {
  // A cell outside the week is reported available; otherwise the owners come from the held cell
  // text's copy.
  if (!IsReal(cell, kWeekCells)) return kAvailable;
  const CellText& text = model.Held.HeldCellTextCopy;
  const Owners owners{Owner(model, model.Groups, text.OwnerGroup),
                      Owner(model, model.Teachers, text.OwnerTeacher),
                      Owner(model, model.Rooms, text.OwnerRoom)};
  if (const int code = CellCode(owners, cell); code != kAvailable) return code;
  return NotDesiredCode(owners, cell);
}

}  // namespace zuriplan
