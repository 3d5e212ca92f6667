/*
 * Turns the dialog's typed entries into a PrintSelection and tests candidate timetables against
 * it. From and To go through AtoL, the abbreviation list is converted to Windows-1252 and trimmed,
 * and the department is kept only on the teacher page.
 */
#include "printing/print_selection.h"

#include "model/text_helpers.h"
#include "platform/text/cp1252.h"
#include "platform/text/windows_case.h"

namespace zuriplan {

PrintSelection TakeSelection(const SelectionEntries& entries, bool ownTeacherPage) {
  PrintSelection selection;
  selection.OrientationItem = entries.OrientationItem;
  selection.PaperItem = entries.PaperItem;
  selection.CurrentOnly = entries.CurrentOnly;
  selection.From = AtoL(entries.From);
  selection.To = AtoL(entries.To);
  std::string list = Utf8ToCp1252(entries.Abbreviations);
  TrimRight(list);
  // Framing in commas makes "AB,CD" into ",AB,CD,", which contains ",AB," but not ",ABC,".
  if (!list.empty()) selection.Abbreviations = "," + list + ",";
  if (ownTeacherPage) {
    selection.Department = Utf8ToCp1252(entries.Department);
    TrimRight(selection.Department);
  }
  return selection;
}

bool SelectsTimetable(const PrintSelection& selection, const TimetableCandidate& timetable) {
  if (selection.CurrentOnly) return timetable.IsCurrent;
  // Both ends must be at least 1; a range with only From set falls through to the list.
  if (selection.From >= 1 && selection.To >= 1)
    return selection.From <= timetable.RunningNumber && timetable.RunningNumber <= selection.To;
  if (!selection.Abbreviations.empty()) {
    const std::string framed = "," + std::string(timetable.Abbrev) + ",";
    return selection.Abbreviations.find(framed) != std::string::npos;
  }
  // Department names are Spanish words: "EDUCACIÓN FÍSICA" selects "Educación Física".
  if (!selection.Department.empty())
    return WindowsUpper(timetable.Department) == WindowsUpper(selection.Department);
  return true;
}

void SetPageCodes(PageSetup& page, int orientationItem, int paperItem) {
  page.Orientation = orientationItem == 1 ? PageOrientation::Landscape : PageOrientation::Portrait;
  page.PaperSize = paperItem == 1 ? kPaperA3 : kPaperA4;
}

}  // namespace zuriplan
