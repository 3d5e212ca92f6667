/*
 * Checks TakeSelection, which turns the print dialog's entries into a PrintSelection, and
 * SelectsTimetable, which decides whether one timetable prints. It also checks SetPageCodes' item
 * codes for orientation and paper. The selection tests run one table of cases, each of which
 * describes a timetable and gives its expected answer.
 */
#include "printing/print_selection.h"

#include <gtest/gtest.h>

#include <string>

namespace zuriplan {
namespace {

// Entries follow the dialog's fields: two items, the current-only flag, range start, range end,
// abbreviation list and department. The four fields after it describe the timetable being tested.
struct SelectionCase {
  const char* Name;
  SelectionEntries Entries;
  bool TeacherPage;
  long RunningNumber;
  const char* Abbrev;
  const char* Department;
  bool IsCurrent;
  bool Selected;
};

// The checks run in this order: current-only, then the range, then the list, then the department.
// The range applies when both ends read as numbers above zero: with 2 to 3, number 3 prints and 4
// does not. A range whose end reads as 0 falls through to the next test. The list matches whole
// comma-separated entries, and a blank after a comma becomes part of the next entry. The
// department is compared ignoring case and trailing blanks, and only on teacher pages.
TEST(SelectsTimetable, TheFirstTestThatIsSetDecides) {
  // One case a line, the entries in the order of the print dialog's fields.
  // clang-format off
  const SelectionCase cases[] = {
      {"nothing set prints all", {}, true, 7, "AB", "", false, true},
      {"5 to 3 selects none", {0, 0, false, "5", "3", "", ""}, true, 4, "AB", "", false, false},
      {"5 to 3 selects none, not even 3", {0, 0, false, "5", "3", "", ""}, true, 3, "AB", "", false, false},
      {"3 to 0 falls through to all", {0, 0, false, "3", "0", "", ""}, true, 1, "AB", "", false, true},
      {"3 to 0 falls through to the list", {0, 0, false, "3", "", "CD", ""}, true, 3, "AB", "", false, false},
      {"a range beats a list: inside", {0, 0, false, "2", "3", "CD", ""}, true, 3, "AB", "", false, true},
      {"a range beats a list: outside", {0, 0, false, "2", "3", "AB", ""}, true, 4, "AB", "", false, false},
      {"number text read as atol", {0, 0, false, " 2x", "+3", "", ""}, true, 2, "AB", "", false, true},
      {"the list selects its abbreviation", {0, 0, false, "", "", "AB,CD", ""}, true, 9, "CD", "", false, true},
      {"never a prefix", {0, 0, false, "", "", "AB", ""}, true, 1, "A", "", false, false},
      {"never a longer one", {0, 0, false, "", "", "AB", ""}, true, 1, "ABC", "", false, false},
      {"a blank after the comma keeps CD out", {0, 0, false, "", "", "AB, CD", ""}, true, 1, "CD", "", false, false},
      {"AB of that list is in", {0, 0, false, "", "", "AB, CD  ", ""}, true, 1, "AB", "", false, true},
      {"the list beats the department", {0, 0, false, "", "", "AB", "Lengua"}, true, 1, "CD", "Lengua", false, false},
      {"the department ignores case", {0, 0, false, "", "", "", "lengua "}, true, 1, "CD", "LENGUA", false, true},
      {"the department folds Spanish case", {0, 0, false, "", "", "", "EDUCACIÓN FÍSICA"}, true, 1, "CD",
       "Educaci\xF3n F\xEDsica", false, true},
      {"another department", {0, 0, false, "", "", "", "Lengua"}, true, 1, "CD", "Historia", false, false},
      {"no department off the teacher page", {0, 0, false, "", "", "", "Lengua"}, false, 1, "G1", "", false, true},
      {"current-only first: current", {0, 0, true, "2", "3", "XY", ""}, true, 9, "AB", "", true, true},
      {"current-only first: not current", {0, 0, true, "", "", "", ""}, true, 1, "AB", "", false, false},
  };
  // clang-format on
  for (const SelectionCase& c : cases) {
    // A fresh selection is taken for each case, so no case depends on another.
    const PrintSelection selection = TakeSelection(c.Entries, c.TeacherPage);
    EXPECT_EQ(SelectsTimetable(selection, {c.RunningNumber, c.Abbrev, c.Department, c.IsCurrent}),
              c.Selected)
        << c.Name;
  }
}

// The list is framed with commas and its trailing blanks are dropped, giving ",AB,CD,". A list of
// blanks alone gives "". The 150-character department loses only its trailing blanks. The letter Ñ
// comes out as a single byte.
TEST(TakeSelection, FramesTheListAndKeepsTheDepartmentWhole) {
  const std::string longDepartment(150, 'D');
  const PrintSelection selection =
      TakeSelection({1, 1, false, "", "", "AB,CD   ", longDepartment + "  "}, true);
  EXPECT_EQ(selection.Abbreviations, ",AB,CD,");
  EXPECT_EQ(selection.Department, longDepartment);
  EXPECT_EQ(TakeSelection({0, 0, false, "", "", "   ", ""}, true).Abbreviations, "");
  EXPECT_EQ(TakeSelection({0, 0, false, "", "", "Ñ", ""}, true).Abbreviations, ",\xD1,");
}

// Item 1 gives landscape and A3, and item 0 gives portrait and A4. Both are checked on the same
// page to show that each call overwrites the last.
TEST(SetPageCodes, ItemOneIsLandscapeAndA3) {
  PageSetup page;
  SetPageCodes(page, 1, 1);
  EXPECT_EQ(page.Orientation, PageOrientation::Landscape);
  EXPECT_EQ(page.PaperSize, kPaperA3);
  SetPageCodes(page, 0, 0);
  EXPECT_EQ(page.Orientation, PageOrientation::Portrait);
  EXPECT_EQ(page.PaperSize, kPaperA4);
}

}  // namespace
}  // namespace zuriplan
