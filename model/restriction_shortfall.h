// How far an occupancy grid falls short of the counting, exclusion and bands rules of a
// restriction code. The generation engine calls these for every candidate cell: they allocate
// nothing.
//
// Rules: a counting rule (N, range) wants its range free of classes on at least N days; an
// exclusion pair wants not both of its two ranges occupied; a bands rule (n) wants at least n of
// the day's bands (DayBands) free. An occupied cell holds a value of 0 or more. A band count n
// above the number of bands is lowered to that number less 1.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "model/restriction_entry.h"
#include "model/timetable_model.h"

namespace zuriplan {

using ConstOccupancyCells = std::span<const int32_t, kWeekCells>;

// The ten entries of a code decoded for a day of cellsPerDay half-hours, for a caller that asks
// about the same code many times.
using DecodedRestrictionCode = std::array<RestrictionRule, kRestrictionEntries>;
DecodedRestrictionCode DecodeRestrictionCode(ConstRestrictionCode code, int cellsPerDay);

// The first rule that fails if cell is taken as well decides: for a counting rule whose kind is
// not below lowestKind, the days missing; for an exclusion pair on the cell's day, 2; for a bands
// rule on the cell's day, the bands missing. 0 when every rule holds. A cell outside the week
// adds nothing, and no exclusion pair or bands rule is then looked at.
int RestrictionShortfallAt(const TimetableModel& model, ConstOccupancyCells occupancy,
                           ConstRestrictionCode code, int cell, char lowestKind);
// The same for the code decoded for the model's week: its entries, or the first of them when
// every later one is unused.
int RestrictionShortfallAt(const TimetableModel& model, ConstOccupancyCells occupancy,
                           std::span<const RestrictionRule> rules, int cell, char lowestKind);

// The balance of all rules over the whole grid, never below 0: per counting rule N less its free
// days; per exclusion pair its occupied ranges (on every day of the week for an "@" pair); per
// bands rule, for each of the 7 days, n less the day's free bands (a day the rule does not name,
// or one beyond the week, counts as wholly free).
int RestrictionShortfall(const TimetableModel& model, ConstOccupancyCells occupancy,
                         ConstRestrictionCode code);

}  // namespace zuriplan
