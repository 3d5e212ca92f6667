// The placement report: the lines that tell the user what a manual change would do, whether it is
// blocked, and the move log of the change in the scratch row of the combination table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "solution/displacement_list.h"
#include "solution/editing_context.h"

namespace zuriplan {

inline constexpr int kReportLines = 100;
inline constexpr int kReportLineBytes = 99;  // Windows-1252 bytes kept of a line

struct PlacementReport {
  std::vector<std::string> Lines;  // UTF-8
  bool Blocked = false;            // set by every BuildPlacementReport to its blocked result
};

// Appends a line cut to 99 Windows-1252 bytes; a line past the 100th is dropped.
void AddReportLine(PlacementReport& report, std::string_view text);

// Writes the lines for putting the working session (its ring at cell) or, with no working session
// and a held cell text copy, that text at cell; logs the moves and fills list through the
// placement checks. Sets blocked when the change is impossible and warning when a line warns;
// never clears either. May be called several times on one report.
void BuildPlacementReport(EditingContext& context, PlacementReport& report, int cell, bool& blocked,
                          bool& warning, DisplacementList& list);

// Fills the model's DisplacedList with the assignment lines of the sessions the logged change
// takes out and does not put back, and makes the scratch row the combination shown.
void BuildDisplacedList(TimetableModel& model, int& currentCombination);

// Whether a placed cell text gives way to text at the same cell: they share a real owner.
bool SharesOwner(const CellText& placed, const CellText& text);

}  // namespace zuriplan
