// The plain text a solution frame copies to the clipboard: the timetables of its view's kind,
// cells separated by TAB, every line ended by a lone LF, in Windows-1252 bytes. The single copy
// can frame each timetable with the "VINICIO" and "VFIN" lines a word-processor macro looks for.
#pragma once

#include <optional>
#include <string>

#include "solution/timetable_view.h"

namespace zuriplan {

// What the selection dialog asks for. The all-entity copy ignores the markers and the identifier.
struct ClipboardSelection {
  bool OnlyCurrent = false;
  int From = 0;  // the range counts only when both bounds are at least 1
  int To = 0;
  std::string Abbrevs;     // comma-separated, compared exactly
  std::string Department;  // teacher copies only: empty means every teacher
  bool Markers = true;
  bool Identifier = false;
  bool DayHeadings = false;
  bool HourHeadings = false;
};

// The texts of the single and of the all-entity views of view's kind. Nothing when only the
// current timetable is asked for and the view shows none: the clipboard is then emptied.
std::optional<std::string> SingleTimetablesText(const TimetableView& view,
                                                const ClipboardSelection& selection);
std::optional<std::string> AllTimetablesText(const TimetableView& view,
                                             const ClipboardSelection& selection);

// Line `line` of the half-hour of the day where session stands in the entity's timetable,
// appended to out with TAB at its end: 1 when written, -1 when the session's ring has no member
// of the entity for that line, -2 when the half-hour takes no such line.
int FormatClipboardCell(const TimetableView& view, int session, int entity, int day, int halfHour,
                        int line, std::string& out);

}  // namespace zuriplan
