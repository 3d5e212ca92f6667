// How the organiser reads the connection fields of a line and the shape of every connection
// grid. Connection numbers and levels index tables and grid rows, so a value outside its range
// counts as none, whatever a record read from a file holds.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "model/records.h"
#include "model/timetable_model.h"

namespace zuriplan {

inline constexpr int32_t kMaxConnectionNumber = 999;
inline constexpr int32_t kMaxConnectionLevel = 9;
inline constexpr int kMaxConnectionMembers = 100;  // a member list counts at most this many

inline int32_t InRangeOrNone(int32_t value, int32_t highest) {
  return value >= 1 && value <= highest ? value : kNone;
}

// "NCON", "NCONFLEX" (1..999) and "NIVELCON" (1..9), or kNone.
inline int32_t ConnectionNumberOf(const Assignment& line) {
  return InRangeOrNone(line.ConnectionNumber, kMaxConnectionNumber);
}
inline int32_t FlexConnectionNumberOf(const Assignment& line) {
  return InRangeOrNone(line.FlexConnectionNumber, kMaxConnectionNumber);
}
inline int32_t ConnectionLevelOf(const Assignment& line) {
  return InRangeOrNone(line.ConnectionLevel, kMaxConnectionLevel);
}

// A slot that holds a line: free slots never join a connection.
inline bool IsUsedLine(const Assignment& line) { return IsReal(line.Id, kAssignmentCapacity); }

// Line slots below AssignmentCount, never past the table.
inline int LineSlotsInUse(const TimetableModel& model) {
  return std::clamp(model.AssignmentCount, 0, static_cast<int32_t>(model.Assignments.size()));
}

// The member lines of a connection: the entries of its list before the first that is no line
// (the list ends with -1), at most kMaxConnectionMembers.
inline std::span<const int32_t> ConnectionMembers(const Connection& connection) {
  const std::size_t limit =
      std::min(connection.Members.size(), static_cast<std::size_t>(kMaxConnectionMembers));
  std::size_t count = 0;
  while (count < limit && IsReal(connection.Members[count], kAssignmentCapacity)) ++count;
  return {connection.Members.data(), count};
}

// Cells of one session unit: 2 in whole-hour mode, 1 in half-hour mode.
inline int UnitStep(const GeneralParameters& parameters) {
  return parameters.HalfHourMode != 0 ? 1 : 2;
}

// Columns of every connection grid: one per unit of the week.
inline int GridColumns(const GeneralParameters& parameters) {
  return std::clamp(parameters.DaysPerWeek, 0, kMaxDays) *
         std::clamp(parameters.HoursPerDay, 0, kMaxHours) * (2 / UnitStep(parameters));
}

}  // namespace zuriplan
