/*
 * Counts, per day and hour, how many assignment lines or resources can or cannot take a class in
 * each half of the hour. CountAvailability zeroes the totals and then branches on the source. For
 * lines, TallyLines walks the used slots and skips any line that is empty, unmatched or already
 * counted. It builds each remaining line's merged grid with MergedAssignmentGrid and adds it with
 * TallyGrid, so a connection is tallied once, through the first matching member reached. For
 * groups, teachers or rooms, each used resource's own grid goes straight to TallyGrid.
 */
#include "model/availability_statistics.h"

#include <algorithm>

#include "model/abbrev_match.h"
#include "model/availability.h"
#include "model/working_status.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

bool Matches(std::string_view pattern, std::string_view abbrev) {
  return MatchAbbrev(pattern, abbrev, 0) == 1;
}

bool MatchesResources(const Assignment& line, const AbbrevPatterns& patterns) {
  return Matches(patterns.Group, FieldText(line.GroupAbbrev)) &&
         Matches(patterns.Teacher, FieldText(line.TeacherAbbrev)) &&
         Matches(patterns.Room, FieldText(line.RoomAbbrev));
}

int UsedLines(const TimetableModel& model) {
  // Bounds every walk by both the stated count and the vector's real size, so a count larger than
  // the storage cannot index past it.
  return std::min<int>(model.AssignmentCount, static_cast<int>(model.Assignments.size()));
}

// A code that is neither usable nor forbidden adds to neither count.
void Tally(char code, int32_t& usable, int32_t& forbidden) {
  if (IsUsableCode(code))
    ++usable;
  else if (IsForbiddenCode(code))
    ++forbidden;
}

void TallyLines(const TimetableModel& model, const AbbrevPatterns& patterns,
                AvailabilityTotals& totals) {
  CountedLines counted;
  AvailabilityGrid grid;
  for (int i = 0; i < UsedLines(model); ++i) {
    const Assignment& line = model.Assignments[i];
    if (line.Id == kNone || counted[i] ||
        !Matches(patterns.Subject, FieldText(line.SubjectAbbrev)) ||
        !MatchesResources(line, patterns))
      continue;
    // Marks this line and the matching members of its connection as counted, so the counted test
    // above skips those members later in the walk.
    MergedAssignmentGrid(model, i, patterns, grid, counted);
    TallyGrid(model, grid, totals);
  }
}

void TallyResources(const TimetableModel& model, const ResourceTable& table,
                    std::string_view pattern, AvailabilityTotals& totals) {
  const int used = std::min(table.Count, table.Capacity());
  for (int i = 0; i < used; ++i)
    if (table[i].Id != kNone && Matches(pattern, FieldText(table[i].Abbrev)))
      TallyGrid(model, table[i].Availability, totals);
}

}  // namespace

void TallyGrid(const TimetableModel& model, ConstGridCells grid, AvailabilityTotals& totals) {
  const WeekShape shape = ShapeOf(model);
  // Each hour is two half-hour cells. With 6 hours a day, CellsPerDay is 12, and day 2, hour 3
  // covers cells 24 + 6 = 30 and 31. Its tally is record 2 × 6 + 3 = 15.
  const int hours = shape.CellsPerDay / 2;
  for (int day = 0; day < shape.Days; ++day) {
    for (int hour = 0; hour < hours; ++hour) {
      const int cell = shape.FirstCell(day) + 2 * hour;
      AvailabilityTally& tally = totals[day * hours + hour];
      Tally(grid[cell], tally.UsableFirst, tally.ForbiddenFirst);
      Tally(grid[cell + 1], tally.UsableSecond, tally.ForbiddenSecond);
    }
  }
}

void MergedAssignmentGrid(const TimetableModel& model, int line, const AbbrevPatterns& patterns,
                          GridCells grid, CountedLines& counted) {
  // The grid is reset before anything else, so a line index that AssignmentAt rejects leaves an
  // all-free grid and marks nothing.
  std::fill(grid.begin(), grid.end(), kFreeCode);
  const Assignment* own = model.AssignmentAt(line);
  if (!own) return;
  AssignmentAvailability(model, line, grid, MergeMode::Prohibitions);
  // The line itself is marked whether or not it belongs to a connection.
  counted[line] = true;
  if (!IsConnectedLine(*own)) return;
  for (int i = 0; i < UsedLines(model); ++i) {
    const Assignment& member = model.Assignments[i];
    // The grid already holds every member of the connection. Only members whose teacher, group and
    // room match the patterns are marked.
    if (IsConnectionMember(member, *own) && MatchesResources(member, patterns)) counted[i] = true;
  }
}

void CountAvailability(const TimetableModel& model, Host& host, const Messages& messages,
                       const AbbrevPatterns& patterns, AvailabilitySource source,
                       AvailabilityTotals& totals) {
  const WorkingStatus working(host, messages);
  // TallyGrid only adds, so without this reset a second run would add to the first.
  totals.fill(AvailabilityTally{});
  switch (source) {
    case AvailabilitySource::AssignmentLines:
      TallyLines(model, patterns, totals);
      break;
    case AvailabilitySource::Groups:
      TallyResources(model, model.Groups, patterns.Group, totals);
      break;
    case AvailabilitySource::Teachers:
      TallyResources(model, model.Teachers, patterns.Teacher, totals);
      break;
    case AvailabilitySource::Rooms:
      TallyResources(model, model.Rooms, patterns.Room, totals);
      break;
  }
}

}  // namespace zuriplan
