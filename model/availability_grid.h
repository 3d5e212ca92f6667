// The availability grid of a resource: one code per half-hour cell of the week, saying whether
// the resource is free there, wants or does not want a class, or must not have one.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "model/records.h"
#include "model/timetable_model.h"

namespace zuriplan {

// The codes, in their character order, which decides the merges of "." < "p" < "x" < "z".
inline constexpr char kFreeCode = '.';
inline constexpr char kMarkACode = 'a';
inline constexpr char kMarkDCode = 'd';
inline constexpr char kDesiredCode = 'o';
inline constexpr char kNotDesiredCode = 'p';
inline constexpr char kProhibitedCode = 'x';
inline constexpr char kProhibitedHighestCode = 'z';

// A class may go into a usable cell, wanted or not.
constexpr bool IsUsableCode(char c) {
  return c == kFreeCode || c == kMarkACode || c == kMarkDCode || c == kDesiredCode ||
         c == kNotDesiredCode;
}
constexpr bool IsForbiddenCode(char c) {
  return c == kProhibitedCode || c == kProhibitedHighestCode;
}
constexpr bool IsGridCode(char c) { return IsUsableCode(c) || IsForbiddenCode(c); }
// The codes of which the later in character order wins a merge in MergeMode::Prohibitions.
constexpr bool IsProhibitionCode(char c) {
  return c == kFreeCode || c == kNotDesiredCode || IsForbiddenCode(c);
}

using AvailabilityGrid = std::array<char, kWeekCells>;
using GridCells = std::span<char, kWeekCells>;
using ConstGridCells = std::span<const char, kWeekCells>;

// What a merge carries: the codes ".", "p", "x" and "z", or the marks "a", "d" and "o".
enum class MergeMode { Prohibitions = 0, Marks = 1 };

// The week's shape held to the grid's 7 days of 20 hours, so that no parameter read from a file
// can lead a walk past the 280 cells.
struct WeekShape {
  int Days;
  int CellsPerDay;
  int CellsInUse() const { return Days * CellsPerDay; }
  int FirstCell(int day) const { return day * CellsPerDay; }
};

inline WeekShape ShapeOf(const TimetableModel& model) {
  return {std::clamp(model.Parameters.DaysPerWeek, 0, kMaxDays),
          2 * std::clamp(model.Parameters.HoursPerDay, 0, kMaxHours)};
}

inline AvailabilityGrid FreeGrid() {
  AvailabilityGrid grid;
  grid.fill(kFreeCode);
  return grid;
}

}  // namespace zuriplan
