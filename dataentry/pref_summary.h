// The preference summary: per day and hour, how many half-hours are usable and how many
// forbidden over the lines, groups, teachers or rooms that match four abbreviation patterns, laid
// out as the summary tab's grid shows it and the summary report prints it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/settings.h"
#include "model/timetable_model.h"

namespace zuriplan {

class Host;
class Messages;

// The four patterns as the look-up boxes hold them (UTF-8): subject, group, teacher, room.
struct PrefSummaryPatterns {
  std::string Subject;
  std::string Group;
  std::string Teacher;
  std::string Room;
};

inline constexpr int kPrefSummaryHeadingRows = 3;

// The grid's texts, row-major; its columns are the hour column and two per day.
struct PrefSummaryGrid {
  int Rows = 0;
  int Columns = 0;
  std::vector<std::string> Cells;  // UTF-8
  // Without half hours the second half of every day is not shown (width 0).
  bool SecondHalvesShown = true;

  const std::string& Cell(int row, int column) const {
    return Cells[static_cast<std::size_t>(row * Columns + column)];
  }
};

// A pattern as the count reads it: its first 4 characters, trimmed at both ends (Windows-1252).
std::string SummaryPattern(const std::string& typed);

// Counts over the kind the button's Tag names (1 lines, 2 groups, 3 teachers, 4 rooms) and lays
// the figures out: row 0 the day names over each day's first column, row 1 "Hora" and with half
// hours "1ª/2" and "2ª/2", row 2 ".p/xz" over both halves, then one row per hour with "%2d" of
// the hour and "%d/%d" of usable/forbidden half-hours in each half.
PrefSummaryGrid BuildPrefSummary(const TimetableModel& model, Host& host, const Messages& messages,
                                 const Settings& settings, const PrefSummaryPatterns& patterns,
                                 int tag);

}  // namespace zuriplan
