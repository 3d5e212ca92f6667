/*
 * Merges the availability marks and prohibitions of a line's teacher, group and room, plus the
 * line's own restriction code, into one grid, and counts the usable cells of a grid. In
 * Prohibitions mode a cell takes the source code only when that code is a prohibition code with a
 * higher byte value. In other modes MergedMark combines the marks. For a connected line, the merge
 * runs over every member of its connection.
 */
#include "model/availability.h"

#include <algorithm>

#include "model/restriction_code.h"

namespace zuriplan {
namespace {

// Mark A replaces free or D. Mark D replaces A. The desired code replaces free, not-desired, A or
// D. Any other source leaves the destination unchanged.
char MergedMark(char destination, char source) {
  switch (source) {
    case kMarkACode:
      return destination == kFreeCode || destination == kMarkDCode ? kMarkACode : destination;
    case kMarkDCode:
      return destination == kMarkACode ? kMarkDCode : destination;
    case kDesiredCode:
      return destination == kFreeCode || destination == kNotDesiredCode ||
                     destination == kMarkACode || destination == kMarkDCode
                 ? kDesiredCode
                 : destination;
    default:
      return destination;
  }
}

char MergedProhibition(char destination, char source) {
  // Bytes are compared as unsigned, so bytes of 0x80 and above rank highest instead of negative.
  const bool later = static_cast<unsigned char>(source) > static_cast<unsigned char>(destination);
  return IsProhibitionCode(source) && later ? source : destination;
}

void MergeResource(const TimetableModel& model, const ResourceTable& table, int32_t index,
                   GridCells grid, MergeMode mode) {
  // An index outside the table, such as kNone, merges nothing.
  if (!IsReal(index, table.Capacity())) return;
  const Resource& resource = table[index];
  MergeGrid(model, grid, resource.Availability, mode);
  MergeRestrictionCode(model, grid, resource.Restrictions, mode);
}

void MergeLine(const TimetableModel& model, const Assignment& line, GridCells grid,
               MergeMode mode) {
  MergeResource(model, model.Teachers, line.Teacher, grid, mode);
  MergeResource(model, model.Groups, line.Group, grid, mode);
  MergeResource(model, model.Rooms, line.Room, grid, mode);
  MergeRestrictionCode(model, grid, line.Restrictions, mode);
}

}  // namespace

bool IsConnectedLine(const Assignment& line) {
  return line.ConnectionNumber >= 1 && line.ConnectionNumber < kConnectionCapacity;
}

bool IsConnectionMember(const Assignment& member, const Assignment& line) {
  // A member whose Id is kNone never counts, even if its number matches.
  return member.Id != kNone && IsConnectedLine(line) &&
         member.ConnectionNumber == line.ConnectionNumber;
}

void MergeGrid(const TimetableModel& model, GridCells destination, ConstGridCells source,
               MergeMode mode) {
  // Only the cells in use are merged; the rest of destination keeps its contents.
  const int cells = ShapeOf(model).CellsInUse();
  for (int c = 0; c < cells; ++c)
    destination[c] = mode == MergeMode::Prohibitions ? MergedProhibition(destination[c], source[c])
                                                     : MergedMark(destination[c], source[c]);
}

void AssignmentAvailability(const TimetableModel& model, int line, GridCells grid, MergeMode mode) {
  const Assignment* own = model.AssignmentAt(line);
  if (!own) return;
  if (!IsConnectedLine(*own)) {
    MergeLine(model, *own, grid, mode);
    return;
  }
  // The loop is bounded by both AssignmentCount and the vector size. The line meets itself as one
  // of the members.
  const int lines =
      std::min<int>(model.AssignmentCount, static_cast<int>(model.Assignments.size()));
  for (int i = 0; i < lines; ++i)
    if (IsConnectionMember(model.Assignments[i], *own))
      MergeLine(model, model.Assignments[i], grid, mode);
}

int CountUsableCells(const TimetableModel& model, ConstGridCells grid) {
  const int cells = ShapeOf(model).CellsInUse();
  return static_cast<int>(std::count_if(grid.begin(), grid.begin() + cells, IsUsableCode));
}

int CountUsableCells(const TimetableModel& model, ConstGridCells grid, ConstRestrictionCode code) {
  const WeekShape shape = ShapeOf(model);
  AvailabilityGrid merged;
  // The merge works on a copy, so the caller's grid is left unchanged.
  std::copy(grid.begin(), grid.end(), merged.begin());
  MergeRestrictionCode(model, merged, code, MergeMode::Prohibitions);
  int usable = CountUsableCells(model, merged);

  for (int e = 0; e < kRestrictionEntries; ++e) {
    const RestrictionRule rule = DecodeRestrictionEntry(code, e, shape.CellsPerDay);
    if (!rule.IsCounting()) continue;
    // Example: a range 4..8 with Day 3 in a 5-day week reserves (8-4)*3 = 12 cells.
    const int reserved = (rule.To - rule.From) * std::min(rule.Day, shape.Days);
    // Cells of the range that are prohibited anyway were not counted as usable.
    int givenBack = 0;
    // Forbidden cells in the range are counted from the first day until they reach reserved. If 5
    // are found, usable drops by 12-5 = 7.
    for (int day = 0; day < shape.Days && givenBack < reserved; ++day) {
      const auto first = merged.begin() + shape.FirstCell(day);
      givenBack +=
          static_cast<int>(std::count_if(first + rule.From, first + rule.To, IsForbiddenCode));
    }
    usable -= reserved - std::min(givenBack, reserved);
  }
  return usable;
}

}  // namespace zuriplan
