/*
 * Checks the text the solution pages copy to the clipboard: whole copies against fixture files,
 * the filters that pick which timetables go in, and single session lines item by item through
 * FormatClipboardCell. The fixture names teacher 1 P01, teacher 2 P02, subject 1 MAT and group 1
 * 1ºA, shows hours 1 and 2 with one line per cell, and lists every used resource as a view entity.
 * Copies are read back as lines, and the text before a line's first TAB tells which timetable it
 * belongs to.
 */
#include "solution/clipboard_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "model/cell_texts.h"
#include "tests/solution/timetable_fixture.h"

namespace zuriplan::testing {
namespace {

std::string Fixture(const std::string& name) {
  // Read in binary so line ends are compared byte for byte with the copied text.
  std::ifstream in(std::string(ZURIPLAN_FIXTURES) + "/clipboard/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops each '\n', and text ending in '\n' adds no empty last entry.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Teacher 1 is "P01" and teaches "MAT" to group "1ºA" on Monday at hour 1; a cell text
// "Guardia" stands in its timetable on Tuesday at hour 2.
class ClipboardTextTest : public TimetableFixture {
 protected:
  void SetUp() override {
    TimetableFixture::SetUp();
    SetFieldText(model.Teachers[1].Abbrev, "P01");
    SetFieldText(model.Teachers[2].Abbrev, "P02");
    SetFieldText(model.SubjectNames[1].Abbrev, "MAT");
    SetFieldText(model.Groups[1].Abbrev,
                 "1\xBA"
                 "A");
    layout.FirstHour = 1;
    layout.LastHour = 2;
    layout.LineCount = 1;
    SetCode(layout, 0, "As4");
    SetCode(layout, 1, "Gr");
    // Every used resource is listed in order, so view position i shows resource i.
    for (int i = 0; i < kUsedResources; ++i) entities.Entries[i] = i;
    entities.Count = kUsedResources;
  }

  void PlaceExample() {
    Placed(1, Cell(0, 1));
    // Teacher 2 shares the cell, so the copy of P01's timetable shows whether it is kept out.
    Placed(2, Cell(0, 1));  // P02's, left out of P01's timetable
    const int text = AllocCellText(model);
    ASSERT_GE(text, 0);
    CellText& guardia = model.CellTexts[text];
    guardia.CellPosition = static_cast<int16_t>(Cell(1, 2));
    guardia.OwnerTeacher = 1;
    SetFieldText(guardia.Lines[0], "Guardia");
  }

  // shown is the view position of the entity on screen; -1 means none is shown.
  TimetableView View(SolutionView kind, int shown = 1) {
    return TimetableView{model, options, layout, kind, shown, entities};
  }
  std::string Single(const ClipboardSelection& selection,
                     SolutionView kind = SolutionView::Teacher) {
    return SingleTimetablesText(View(kind), selection).value_or("<none>");
  }
  std::string All(const ClipboardSelection& selection,
                  SolutionView kind = SolutionView::AllTeachers) {
    return AllTimetablesText(View(kind), selection).value_or("<none>");
  }

  CellLayout layout;
  ViewEntityList entities;
};

TEST_F(ClipboardTextTest, SingleCopiesMatchTheFixtures) {
  PlaceExample();
  ClipboardSelection selection;
  selection.OnlyCurrent = true;
  EXPECT_EQ(Single(selection), Fixture("single_markers.txt"));

  // Showing two lines per cell and both heading kinds gives the second fixture from the same
  // placed example.
  layout.LineCount = 2;
  selection.DayHeadings = selection.HourHeadings = true;
  EXPECT_EQ(Single(selection), Fixture("single_headings.txt"));
}

TEST_F(ClipboardTextTest, AllEntityCopyWithHalfHoursSplitsTheLinesAndLabelsOnce) {
  model.Parameters.HalfHourMode = 1;
  PlaceExample();
  const int second = AddBlock(4, 4, 1, 4, 1);  // on Wednesday's second half-hour of hour 1
  ASSERT_EQ(PlaceRing(model, second, Cell(2, 1, 1)), 0);
  layout.LineCount = 3;
  ClipboardSelection selection;
  selection.Abbrevs = "P01";
  selection.DayHeadings = selection.HourHeadings = true;
  EXPECT_EQ(All(selection), Fixture("all_half_hours.txt"));
}

TEST_F(ClipboardTextTest, DayHeadingLineOpensWithTabWithoutHourHeadings) {
  ClipboardSelection selection;
  selection.OnlyCurrent = true;
  selection.Markers = false;
  selection.DayHeadings = true;
  // Without hour headings the first column is empty, yet the day line still starts with a TAB to
  // keep each day over its column.
  EXPECT_EQ(Lines(Single(selection)).front(), "\tDay1\tDay2\tDay3\tDay4\tDay5");
  EXPECT_EQ(Lines(Single(selection))[1], "\t\t\t\t");  // a free hour: one cell part a day
}

// Which timetables a selection copies, told by their identifier line (single) or label (all).
TEST_F(ClipboardTextTest, FiltersPickTheTimetables) {
  SetFieldText(model.Groups[0].Abbrev, "1A");
  SetFieldText(model.Groups[1].Abbrev, "2B");
  SetFieldText(model.Groups[2].Abbrev, "1A1");
  // Teachers 1 and 3 lose their ids, so they are unused slots, left out of the single copy's
  // numbering but counted in the all-entity copy's.
  model.Teachers[1].Id = kNone;
  model.Teachers[3].Id = kNone;
  struct Case {
    SolutionView View;
    std::string Abbrevs;
    int From, To;
    std::string Department;
    std::vector<std::string> Copied;
  };
  // Abbreviations match whole and case-sensitive: "1a" picks none, "1A" does not pick "1A1", a
  // blank after a comma stays in " 2B" so it matches nothing, and only trailing blanks of the list
  // are dropped. From 3 to 5 over used slots 0 2 4 5 6 7 gives slots 4, 5, 6; in the all-entity
  // copy it gives slots 2, 3, 4, of which 3 is unused. Departments match without regard to case or
  // trailing blanks.
  const std::vector<Case> cases = {
      {SolutionView::Group, "1A,2B", 0, 0, "", {"1A", "2B"}},
      {SolutionView::Group, "1A, 2B", 0, 0, "", {"1A"}},
      {SolutionView::Group, "1a", 0, 0, "", {}},
      {SolutionView::Group, "1A,2B   ", 0, 0, "", {"1A", "2B"}},
      // Used slots 0 2 4 5 6 7 are numbered 1 to 6 in the single copy.
      {SolutionView::Teacher, "", 3, 5, "", {"T4", "T5", "T6"}},
      {SolutionView::Teacher, "", 3, 0, "", {"T0", "P02", "T4", "T5", "T6", "T7"}},
      // Every slot is numbered in the all-entity copy.
      {SolutionView::AllTeachers, "", 3, 5, "", {"Teacher 2", "Teacher 4"}},
      {SolutionView::AllTeachers, "", 0, 0, "dept 5  ", {"Teacher 5"}},
      {SolutionView::Teacher, "", 0, 0, "DEPT 6", {"T6"}},
      {SolutionView::Group, "", 7, 7, "Dept 1", {"G6"}},  // groups have no department
  };
  for (const Case& c : cases) {
    ClipboardSelection selection;
    selection.Abbrevs = c.Abbrevs;
    selection.From = c.From;
    selection.To = c.To;
    selection.Department = c.Department;
    selection.Markers = false;
    selection.Identifier = true;
    // With one hour shown, a single copy gives each timetable an identifier line and one hour
    // line.
    layout.LastHour = 1;
    std::vector<std::string> copied;
    if (ShowsAll(c.View)) {
      for (const std::string& line : Lines(All(selection, c.View)))
        copied.push_back(line.substr(0, line.find('\t')));
    } else {
      const std::vector<std::string> lines = Lines(Single(selection, c.View));
      // Stepping by two over pairs leaves out the closing line the single copy ends with.
      for (size_t i = 0; i + 1 < lines.size(); i += 2)
        copied.push_back(lines[i].substr(0, lines[i].find('\t')));
    }
    EXPECT_EQ(copied, c.Copied) << c.Abbrevs << " " << c.From << ".." << c.To << " "
                                << c.Department;
  }
}

TEST_F(ClipboardTextTest, OnlyCurrentWithoutShownEntityCopiesNothing) {
  ClipboardSelection selection;
  selection.OnlyCurrent = true;
  // With no entity shown, a current-only copy gives no text at all, unlike an empty copy.
  EXPECT_FALSE(SingleTimetablesText(View(SolutionView::Teacher, -1), selection));
  EXPECT_FALSE(AllTimetablesText(View(SolutionView::AllTeachers, -1), selection));
  selection.OnlyCurrent = false;
  selection.Abbrevs = "nobody";
  // A filter matching no one still gives the single copy's closing line, while the all-entity copy
  // is empty.
  EXPECT_EQ(Single(selection), "\t\t\t\t\n");  // only the closing line
  EXPECT_EQ(All(selection), "");
}

// One session line in teacher 0's timetable, item by item.
TEST_F(ClipboardTextTest, SessionLineCutsPadsAndSkipsMissingItems) {
  // A 50-character subject name lets a width of 40 show the cut.
  SetFieldText(model.SubjectNames[0].Name, std::string(50, 'n'));
  struct Case {
    std::vector<const char*> Codes;
    bool WithoutRoom;
    std::string Expected;
  };
  // The digits after an item's letters are its width: As40 keeps 40 of the 50 characters and As4
  // pads S0 to four. Items follow each other and the line ends in a TAB; a room-less session
  // writes no room item.
  const std::vector<Case> cases = {
      {{"As40"}, false, std::string(40, 'n') + "\t"},
      {{"As4", "Au4"}, false, "S0   R0  \t"},
      {{"Au4", "Au40"}, true, "\t"},  // no room: the line keeps its column with a lone TAB
      {{"Au4", "As4"}, true, "S0  \t"},
      {{"Con", "NAI", "Edif"}, false, "    20  N \t"},  // no connection: blanks of its width
      {{"Hora", "Dura", "Pref"}, false, "01:00 [60m]  .\t"},
      {{"Tur", "Niv", "Cur", "Gru"}, false, "M ESO   1   A \t"},
      {{"P"}, false, "\t"},  // one-letter codes are no items
  };
  for (const Case& c : cases) {
    layout = CellLayout{};
    for (size_t i = 0; i < c.Codes.size(); ++i) SetCode(layout, static_cast<int>(i), c.Codes[i]);
    // The assignment and its block both lose the room in the room-less cases.
    model.Assignments[0].Room = c.WithoutRoom ? kNone : 0;
    model.LastSession = -1;
    ClearSolution(model, 1);
    const int s = AddBlock(0, 0, 0, c.WithoutRoom ? kNone : 0, 1);
    ASSERT_EQ(PlaceRing(model, s, Cell(0, 1)), 0);
    std::string out;
    EXPECT_EQ(FormatClipboardCell(View(SolutionView::Teacher, 0), s, 0, 0, 0, 0, out), 1);
    EXPECT_EQ(out, c.Expected) << c.Codes.front();
  }
}

TEST_F(ClipboardTextTest, LinesPastTheRingOrJoinedGroupsWriteNothing) {
  const int s = AddBlock(0, 0, 0, 0, 1);
  std::string out;
  // Both -1 cases point past the one-session ring added above, and a missing session gives -2.
  EXPECT_EQ(FormatClipboardCell(View(SolutionView::Teacher, 0), s, 0, 0, 0, 1, out), -1);
  EXPECT_EQ(FormatClipboardCell(View(SolutionView::Teacher, 0), s, 1, 0, 0, 0, out), -1);
  EXPECT_EQ(FormatClipboardCell(View(SolutionView::Teacher, 0), -1, 0, 0, 0, 0, out), -2);
  // With groups joined, the line past the ring gives -2 instead of -1, and out still holds
  // nothing.
  layout.JoinGroups = 1;
  EXPECT_EQ(FormatClipboardCell(View(SolutionView::Teacher, 0), s, 0, 0, 0, 1, out), -2);
  EXPECT_EQ(out, "");
  // The first line still writes, so joining groups changes only the lines past the ring.
  EXPECT_EQ(FormatClipboardCell(View(SolutionView::Teacher, 0), s, 0, 0, 0, 0, out), 1);
}

TEST_F(ClipboardTextTest, LongTextIsCopiedWhole) {
  // Ten slots of 40-wide items in each of 30 cells for 12 teachers push the copy past 100000
  // characters.
  for (int slot = 0; slot < 10; ++slot) SetCode(layout, slot, slot % 2 ? "As40" : "Pr40");
  layout.LastHour = 6;
  constexpr int kTeachers = 12;
  for (int t = 0; t < kTeachers; ++t) {
    model.Teachers[t].Id = t;
    SetFieldText(model.Teachers[t].Name, "Teacher " + std::to_string(t));
    for (int d = 0; d < 5; ++d)
      for (int h = 1; h <= 6; ++h)
        ASSERT_EQ(PlaceRing(model, AddBlock(0, kNone, t, kNone, 1), Cell(d, h)), 0);
  }
  model.Teachers.Count = kTeachers;
  // An empty selection copies every teacher, one line each.
  const std::string text = All({});
  EXPECT_GT(text.size(), 100000u);
  const std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(lines.size(), static_cast<size_t>(kTeachers));
  EXPECT_EQ(lines.back().substr(0, 11), "Teacher 11\t");
  // Every field has a fixed width, so "Teacher 11" being one character longer than "Teacher 0"
  // makes the lines differ by exactly one.
  EXPECT_EQ(lines.back().size(), lines.front().size() + 1);
}

}  // namespace
}  // namespace zuriplan::testing
