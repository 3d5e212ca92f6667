// What a timetable print keeps of its selection dialog, and which timetables it selects. Both
// timetable prints take their selection and test their records through here, so that the order
// of the tests is one.
#pragma once

#include <string>
#include <string_view>

#include "platform/report/report.h"

namespace zuriplan {

struct PrintSelection {
  int OrientationItem = 0;   // 1 landscape
  int PaperItem = 0;         // 1 A3
  bool CurrentOnly = false;  // the single print only
  long From = 0;
  long To = 0;
  // ",AB,CD," as typed between the commas, Windows-1252; empty when none was typed.
  std::string Abbreviations;
  // Windows-1252; taken only on the command's own teacher page.
  std::string Department;
};

// What the dialog holds when it closes with OK (texts UTF-8, as typed).
struct SelectionEntries {
  int OrientationItem = 0;
  int PaperItem = 0;
  bool CurrentOnly = false;
  std::string From;
  std::string To;
  std::string Abbreviations;
  std::string Department;
};

PrintSelection TakeSelection(const SelectionEntries& entries, bool ownTeacherPage);

// One timetable the print could print: its 1-based running number in the print's order, its
// "ABREV" and, for teachers, "DEPART" (Windows-1252).
struct TimetableCandidate {
  long RunningNumber = 0;
  std::string_view Abbrev;
  std::string_view Department;
  bool IsCurrent = false;
};

// The first test that is set decides: current-only, a full range, the list, the department;
// with none set every timetable prints.
bool SelectsTimetable(const PrintSelection& selection, const TimetableCandidate& timetable);

// Landscape exactly for orientation item 1, A3 exactly for paper item 1.
void SetPageCodes(PageSetup& page, int orientationItem, int paperItem);

}  // namespace zuriplan
