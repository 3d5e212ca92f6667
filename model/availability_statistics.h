// Availability per day and hour over many lines or resources, for the data checks and the
// availability view: how many are usable or forbidden in each half of each hour.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>

#include "model/availability_grid.h"
#include "model/messages.h"
#include "model/timetable_model.h"
#include "platform/host/host.h"

namespace zuriplan {

struct AvailabilityTally {
  int32_t UsableFirst = 0;
  int32_t ForbiddenFirst = 0;
  int32_t UsableSecond = 0;
  int32_t ForbiddenSecond = 0;

  bool operator==(const AvailabilityTally&) const = default;
};

// One tally per day and hour, day-major: the record of day d and hour h is d x hours + h.
using AvailabilityTotals = std::array<AvailabilityTally, kMaxDays * kMaxHours>;

// The lines already counted by a statistics run, by slot.
using CountedLines = std::bitset<kAssignmentCapacity>;

// What CountAvailability counts over.
enum class AvailabilitySource { AssignmentLines = 0, Groups = 1, Teachers = 2, Rooms = 3 };

// Abbreviation patterns as MatchAbbrev reads them (case kept).
struct AbbrevPatterns {
  std::string_view Subject;
  std::string_view Group;
  std::string_view Teacher;
  std::string_view Room;
};

// Adds the grid's usable and forbidden half-hours to the totals.
void TallyGrid(const TimetableModel& model, ConstGridCells grid, AvailabilityTotals& totals);

// Fills grid with the combined availability of the line (MergeMode::Prohibitions on a free grid),
// or of its whole connection, and marks the lines it covers as counted: the line itself, or each
// line of the connection whose teacher, group and room match the patterns.
void MergedAssignmentGrid(const TimetableModel& model, int line, const AbbrevPatterns& patterns,
                          GridCells grid, CountedLines& counted);

// Zeroes the totals, then tallies every matching assignment line (a connection once) or every
// used group, teacher or room whose abbreviation matches its pattern. Shows "STrabajando" in the
// status line while it counts.
void CountAvailability(const TimetableModel& model, Host& host, const Messages& messages,
                       const AbbrevPatterns& patterns, AvailabilitySource source,
                       AvailabilityTotals& totals);

}  // namespace zuriplan
