/*
 * Exercises the print of one entity's timetable. Each test edits the fixture's model or cell
 * layout, gets the printed PageModel from Single (or All for the all-entity print) and inspects
 * its texts, frame heights, lines and detail bands. Only, PutGuardTextAt and FramesOfHeight build
 * the selections, cell texts and frame counts those checks need. The last test turns the pages
 * into rows with TableRows. LessonExportsTest writes the pages with the file export filters, reads
 * them back with outside readers, and compares them against the lessons it placed.
 */
#include "printing/single_timetable_report.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/placement.h"
#include "model/resource_comments.h"
#include "platform/report/export_filters.h"
#include "platform/report/export_rows.h"
#include "tests/printing/timetable_print_fixture.h"
#include "tests/report/report_test_support.h"

namespace zuriplan::testing {
namespace {

class SingleTimetablePrintTest : public TimetablePrintFixture {
 protected:
  // Wraps the list in commas so every abbreviation is delimited on both sides: "ZZ,T8" becomes
  // ",ZZ,T8,".
  static PrintSelection Only(const std::string& list) {
    PrintSelection selection;
    selection.Abbreviations = "," + list + ",";
    return selection;
  }
  // A teacher's free cell holding the two lines "Guardia" and "Patio".
  void PutGuardTextAt(int teacher, int cell) {
    // Always writes CellTexts[0], so a second call moves the one text rather than adding another.
    // The text belongs to the teacher alone.
    CellText& text = model.CellTexts[0];
    text.CellPosition = static_cast<int16_t>(cell);
    text.OwnerTeacher = teacher;
    text.OwnerGroup = text.OwnerRoom = kNone;
    SetFieldText(text.Lines[0], "Guardia");
    SetFieldText(text.Lines[1], "Patio");
  }
  // Compares within 0.01 because the frame heights are computed doubles.
  int FramesOfHeight(const PageModel& pages, double height) {
    int count = 0;
    for (const PageRectangle& frame : FramesOf(pages))
      if (std::abs(frame.Bounds.Height - height) < 0.01) ++count;
    return count;
  }
};

TEST_F(SingleTimetablePrintTest, ATwoHourSessionIsOneFrameTwoRowsHighOrTwoFramedRows) {
  // Teacher 1's session fills hours 2 and 3 of the first day. Five days of six hours give 30
  // cells: the session's two share one frame, and the other 28 have one frame each.
  Placed(1, Cell(0, 2), 2);
  PageModel pages = Single(ResourceKind::Teacher, Only("T1"));
  ASSERT_EQ(pages.Pages.size(), 1u);
  EXPECT_EQ(CountText(pages, "S1"), 1);
  EXPECT_EQ(FramesOfHeight(pages, 2 * single.CellHeight - 2), 1);
  EXPECT_EQ(FramesOfHeight(pages, single.CellHeight - 2), 5 * 6 - 2);
  EXPECT_TRUE(FindText(pages, "Horario - Profesor"));
  EXPECT_TRUE(FindText(pages, "Teacher 1"));

  // Repeating the items in every cell splits the session into two framed rows, each showing S1, so
  // all 30 frames are one row high.
  layout.RepeatInEveryCell = 1;
  pages = Single(ResourceKind::Teacher, Only("T1"));
  EXPECT_EQ(CountText(pages, "S1"), 2);
  EXPECT_EQ(FramesOfHeight(pages, 2 * single.CellHeight - 2), 0);
  EXPECT_EQ(FramesOfHeight(pages, single.CellHeight - 2), 5 * 6);
}

TEST_F(SingleTimetablePrintTest, FreeHoursShowTheirLettersAndCellTextsTheirLines) {
  // Of the 30 cells, the unavailable one shows x and the guard text's cell shows its lines, which
  // leaves 28 dots. The session's cell keeps its dot on its own line.
  model.Teachers[1].Availability[Cell(0, 1)] = 'x';
  Placed(1, Cell(1, 1));
  PutGuardTextAt(1, Cell(2, 3));
  const PageModel pages = Single(ResourceKind::Teacher, Only("T1"));
  EXPECT_EQ(CountText(pages, "x"), 1);
  EXPECT_EQ(CountText(pages, "."), 5 * 6 - 2) << "the session's own line shows its letter";
  const std::optional<PageText> first = FindText(pages, "Guardia");
  const std::optional<PageText> second = FindText(pages, "Patio");
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  // The guard text's second line sits exactly one layout line below its first.
  EXPECT_DOUBLE_EQ(second->Bounds.Top - first->Bounds.Top, layout.LineHeight);
}

TEST_F(SingleTimetablePrintTest, HalfHoursShowTheirOwnLetters) {
  // With half hours, each of the 30 hours has two letters, 60 in all, and one of them is the x.
  model.Parameters.HalfHourMode = 1;
  model.Teachers[1].Availability[Cell(0, 1, 1)] = 'x';
  const PageModel pages = Single(ResourceKind::Teacher, Only("T1"));
  EXPECT_EQ(CountText(pages, "x"), 1);
  EXPECT_EQ(CountText(pages, "."), 2 * 5 * 6 - 1);
}

TEST_F(SingleTimetablePrintTest, CutLinesOnlyWithinTheHoursAndWithDrawLines) {
  // A cut draws a line only with DrawLines and only within the six hours. Cut 6 gives one line;
  // cuts 3 and 9 give one, because 9 is past the last hour; no cuts give none; cuts 2 and 4 give
  // none without DrawLines and two with it.
  const struct {
    std::array<int32_t, 6> Cuts;
    uint8_t DrawLines;
    int Lines;
  } cases[] = {{{6, 0, 0, 0, 0, 0}, 1, 1},
               {{3, 9, 0, 0, 0, 0}, 1, 1},
               {{}, 1, 0},
               {{2, 4, 0, 0, 0, 0}, 0, 0},
               {{2, 4, 0, 0, 0, 0}, 1, 2}};
  for (const auto& c : cases) {
    model.Parameters.Cuts = c.Cuts;
    layout.DrawLines = c.DrawLines;
    const PageModel pages = Single(ResourceKind::Teacher, Only("T1"));
    EXPECT_EQ(CountLines(pages), c.Lines) << c.Cuts[0] << " " << c.Cuts[1];
  }
  // A cut after hour 6 puts the line under the last row, so its offset from the detail band's top
  // includes six cell heights, within 1.5.
  model.Parameters.Cuts = {6, 0, 0, 0, 0, 0};
  const PageModel pages = Single(ResourceKind::Teacher, Only("T1"));
  const auto& items = pages.Pages[0].Items;
  const auto line = std::find_if(items.begin(), items.end(), [](const PageItem& item) {
    return std::holds_alternative<PageLine>(item);
  });
  ASSERT_NE(line, items.end());
  const double bandTop = DetailBands(pages).at(0).Bounds.Top;
  const double lineTextHeight = measure.TextHeight(layout.OtherTextsFont) + 2;
  EXPECT_NEAR(std::get<PageLine>(*line).Y1 - bandTop,
              lineTextHeight * 1.5 + 70 + 6 * single.CellHeight, 1.5)
      << "under the last row";
}

TEST_F(SingleTimetablePrintTest, HoursOutsideTheDayAreClampedAndWrittenBack) {
  // Both bounds lie outside the day's 1 to 6. The print clamps them, stores the clamped values
  // back into layout, and shows all 30 dots.
  layout.FirstHour = 0;
  layout.LastHour = 9;
  const PageModel pages = Single(ResourceKind::Teacher, Only("T1"));
  EXPECT_EQ(layout.FirstHour, 1);
  EXPECT_EQ(layout.LastHour, 6);
  EXPECT_EQ(CountText(pages, "."), 5 * 6);
}

TEST_F(SingleTimetablePrintTest, OnePerSheetAgainstPageColumns) {
  // A line width of 20 makes the timetables narrow enough to sit side by side, in more than one
  // page column.
  layout.LineWidth = 20;
  PageModel pages = Single(ResourceKind::Teacher);
  EXPECT_GT(single.PageColumns, 1);
  const int sidewaysPages = static_cast<int>(pages.Pages.size());
  // One per sheet forces a single column, so each of the eight printed teachers takes a page; the
  // side-by-side print needed fewer pages.
  layout.OnePerSheet = 1;
  pages = Single(ResourceKind::Teacher);
  EXPECT_EQ(single.PageColumns, 1);
  EXPECT_EQ(pages.Pages.size(), 8u);
  EXPECT_LT(sidewaysPages, 8);
}

TEST_F(SingleTimetablePrintTest, SubjectListOncePerLineAndABlankComment) {
  for (int line : {1, 2}) SetFieldText(model.Assignments[line].TeacherAbbrev, "T1");
  Placed(1, Cell(0, 1));
  Placed(1, Cell(1, 1));
  const int other = AddSession(2, 2, 2, 2);
  model.Sessions[other].OverrideTeacher = 1;
  layout.SubjectList = 1;
  layout.Comments = 1;
  const PageModel pages = Single(ResourceKind::Teacher, Only("T1"));
  // The subject list names each subject once, however many sessions it has, including the unplaced
  // one. It lists groups but no teacher names.
  EXPECT_EQ(CountText(pages, "Subject 1"), 1);
  EXPECT_EQ(CountText(pages, "Subject 2"), 1) << "an unplaced session with its teacher set by hand";
  EXPECT_EQ(CountText(pages, "G2"), 1);
  EXPECT_EQ(CountText(pages, "Teacher 2"), 0) << "no teacher names in a teacher's list";
  // With no comment set, single.Comment holds one line made of a single space.
  EXPECT_EQ(single.Comment, std::vector<std::string>{" "}) << "the empty comment";
  // A comment set with trailing spaces is then found once as Tutor.
  ASSERT_EQ(SetResourceComment(model, ResourceKind::Teacher, 1, "Tutor  "), 1);
  EXPECT_EQ(CountText(Single(ResourceKind::Teacher, Only("T1")), "Tutor"), 1);
}

TEST_F(SingleTimetablePrintTest, ARunFromAHiddenHourPrintsInTheFirstRow) {
  // The session runs through hours 2 and 3 and the print starts at hour 3, so its items show in
  // the first printed row instead of vanishing with hour 2.
  Placed(1, Cell(0, 2), 2);
  layout.FirstHour = 3;
  const PageModel pages = Single(ResourceKind::Teacher, Only("T1"));
  EXPECT_EQ(CountText(pages, "S1"), 1);
}

TEST_F(SingleTimetablePrintTest, AnUnknownAbbreviationPrintsNothingButCounts) {
  // Teacher 8 is in both the model and the table; ZZ is only in the table, after the fixture's
  // rows.
  SetFieldText(model.Teachers[8].Abbrev, "T8");
  SetFieldText(model.Teachers[8].Name, "Teacher 8");
  model.Teachers[8].Id = 8;
  model.Teachers.Count = 9;
  AddRow(dataMod.TablaProf, {{"ABREV", "ZZ"}, {"NOMBRE", "Nobody"}});
  AddRow(dataMod.TablaProf, {{"ABREV", "T8"}, {"NOMBRE", "Teacher 8"}});
  // ZZ prints no band but still advances the record number, so only T8 prints, headed Nº 10.
  const PageModel pages = Single(ResourceKind::Teacher, Only("ZZ,T8"));
  EXPECT_EQ(DetailBands(pages).size(), 1u);
  EXPECT_EQ(CountText(pages, "Nobody"), 0);
  EXPECT_EQ(CountText(pages, "Nº 10"), 1);
}

TEST_F(SingleTimetablePrintTest, SelectionByRangeCurrentAndDepartment) {
  PrintSelection range;
  // From 2 to 3 selects two teachers, CurrentOnly selects the record named by Single's third
  // argument, and a department selects that department's teacher.
  range.From = 2;
  range.To = 3;
  EXPECT_EQ(DetailBands(Single(ResourceKind::Teacher, range)).size(), 2u);
  PrintSelection current;
  current.CurrentOnly = true;
  const PageModel pages = Single(ResourceKind::Teacher, current, "T5");
  EXPECT_EQ(CountText(pages, "Teacher 5"), 1);
  EXPECT_EQ(DetailBands(pages).size(), 1u);
  PrintSelection department;
  department.Department = "DEPT 4";
  EXPECT_EQ(CountText(Single(ResourceKind::Teacher, department), "Teacher 4"), 1);
}

TEST_F(SingleTimetablePrintTest, GroupAndRoomPrintsShowTheirOwnTexts) {
  // The layout is reset to the group view's defaults for six hours, and then to the room view's.
  layout = {};
  DefaultViewCellLayout(layout, CellLayoutView::OneGroup, 6);
  Placed(1, Cell(0, 1));
  PageModel pages = Single(ResourceKind::Group, Only("G1"));
  EXPECT_EQ(CountText(pages, "M - ESO - 1 - B"), 1);
  EXPECT_TRUE(FindText(pages, "Horario - Grupo"));
  EXPECT_EQ(CountText(pages, "S1"), 1);

  DefaultViewCellLayout(layout, CellLayoutView::OneRoom, 6);
  pages = Single(ResourceKind::Room, Only("R1"));
  // The room's name prints on each part of its page, as many times as single.PartCount, and the
  // group heading is absent.
  EXPECT_EQ(CountText(pages, "Room 1"), single.PartCount) << "on every part";
  EXPECT_EQ(CountText(pages, "M - ESO - 1 - B"), 0);
  EXPECT_TRUE(FindText(pages, "Horario - Aula"));
}

TEST_F(SingleTimetablePrintTest, JoinGroupsWritesASessionOfTheSecondHalfHour) {
  model.Parameters.HalfHourMode = 1;
  // The session starts in the second half of hour 2 of the first day; with JoinGroups its items
  // are still written, once.
  Placed(1, Cell(0, 2, 1));
  layout.JoinGroups = 1;
  const PageModel pages = Single(ResourceKind::Teacher, Only("T1"));
  EXPECT_EQ(CountText(pages, "S1"), 1);
}

TEST_F(SingleTimetablePrintTest, DraftAndColourGiveWhiteBandsAndBlackTexts) {
  Placed(1, Cell(0, 1));
  const SubjectName& subject = model.SubjectNames[1];
  // The background must differ from white so that the bands counted below cannot be confused with
  // white fills.
  ASSERT_NE(subject.BackgroundColour, kReportWhite);
  // The rectangles filled with the subject's background: its line bands.
  const auto subjectBands = [&](const PageModel& pages) {
    int count = 0;
    for (const PageItem& item : pages.Pages.at(0).Items)
      if (const auto* rect = std::get_if<PageRectangle>(&item);
          rect && rect->Brush.Colour == subject.BackgroundColour && rect->Brush.Style != kFillClear)
        ++count;
    return count;
  };
  // Checked for the single and all-entity prints alike. In colour the item takes the subject's
  // font colour and one band; a draft prints black, with no band and dotted frames.
  layout.InColour = 1;
  for (const bool all : {false, true}) {
    SCOPED_TRACE(all ? "all-entity print" : "single print");
    layout.Draft = 0;
    PageModel pages = all ? All(ResourceKind::Teacher) : Single(ResourceKind::Teacher, Only("T1"));
    ASSERT_TRUE(FindText(pages, "S1"));
    EXPECT_EQ(FindText(pages, "S1")->Font.Colour, subject.FontColour);
    EXPECT_EQ(subjectBands(pages), 1);
    layout.Draft = 1;
    pages = all ? All(ResourceKind::Teacher) : Single(ResourceKind::Teacher, Only("T1"));
    EXPECT_EQ(FindText(pages, "S1")->Font.Colour, kReportBlack);
    EXPECT_EQ(subjectBands(pages), 0) << "a draft has no band colour";
    for (const PageRectangle& frame : FramesOf(pages)) EXPECT_EQ(frame.Pen.Style, PenStyle::Dotted);
  }
}

// The rows the table exports write of a print: each record's timetable a table of its own, one
// row per hour under the day names, one cell per day holding the hour's lines; two timetables
// side by side on a page stay apart.
TEST_F(SingleTimetablePrintTest, TheTableExportsGiveEachTimetableARowPerHourAndACellPerDay) {
  // A seventh hour, so each table below has seven hour rows under its row of day names.
  model.Parameters.HoursPerDay = 7;
  layout.LastHour = 7;
  Placed(1, Cell(1, 4));  // Day2, hour 4
  PutGuardTextAt(2, Cell(4, 7));
  layout.LineCount = 2;
  layout.LineWidth = 20;  // narrow cells: two timetables across the page
  PrintSelection both;
  both.Abbreviations = ",T1,T2,";
  const PageModel pages = Single(ResourceKind::Teacher, both);
  // Narrow two-line cells put T1 and T2 side by side on one page, yet each record's rows still
  // come out as a table of its own.
  ASSERT_GT(single.PageColumns, 1);
  ASSERT_EQ(pages.Pages.size(), 1u) << "side by side";
  const std::vector<ExportRow> rows = TableRows(pages, TableCells::AsPrinted);
  // Each record's table: the rows after its record's row ("Nº n", the abbreviation, the name).
  std::vector<std::vector<std::vector<std::string>>> tables;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].Cells.empty() || !rows[r].Cells[0].Text.starts_with("Nº ")) continue;
    tables.emplace_back();
    // Takes at most the eight rows after the record's row: the day names and the seven hours.
    for (std::size_t t = r + 1; t < std::min(rows.size(), r + 9); ++t)
      tables.back().push_back(CellTexts(rows[t]));
  }
  ASSERT_EQ(tables.size(), 2u);
  for (const auto& table : tables) {
    ASSERT_EQ(table.size(), 8u);
    // The day names as the page prints them: shortened to the narrow cells.
    EXPECT_EQ(table[0], (std::vector<std::string>{"", "Da", "Da", "Da", "Da", "Da"}));
    for (int hour = 1; hour <= 7; ++hour) {
      ASSERT_EQ(table[hour].size(), 6u);
      EXPECT_EQ(table[hour][0], std::to_string(hour));
    }
  }
  // A free hour shows its letter; the lesson its items and the letter on its first line.
  EXPECT_EQ(tables[0][1][1], ".");
  EXPECT_NE(tables[0][4][2].find("S1"), std::string::npos) << tables[0][4][2];
  EXPECT_EQ(tables[0][4][2].find('\n'), std::string::npos) << "one session, one line";
  EXPECT_EQ(tables[1][7][5], "Guardia\nPatio");
  EXPECT_EQ(tables[1][4][2], ".");
}

// Group G1's timetable with lessons of several hours, exported and read back by independent
// readers: the formats that merge cells show every hour a lesson takes as taken (the block's one
// cell, or the lesson's items where a lesson reaches into part of an hour) and every free hour
// blank; CSV writes what the print shows, the items once unless "RepeatInEveryCell" is on.
class LessonExportsTest : public SingleTimetablePrintTest {
 protected:
  struct Lesson {
    // Line is the assignment line, whose subject shows as S followed by Line. Day counts from 0,
    // Hour from 1, and Half is 0 or 1. Units counts hours in whole-hour mode and half hours in
    // half-hour mode.
    int Line, Day, Hour, Half, Units;
  };

  void CheckExports(bool halves, const std::vector<Lesson>& lessons) {
    model.Parameters.HalfHourMode = halves ? 1 : 0;
    DefaultViewCellLayout(layout, CellLayoutView::OneGroup, 6);  // no "Pref": a free hour is blank
    // The subject ("S1"...) of each day and hour, "" for a free one, and whether it begins there.
    std::vector<std::vector<std::string>> taken(5, std::vector<std::string>(7));
    std::vector<std::vector<bool>> begins(5, std::vector<bool>(7));
    for (const Lesson& lesson : lessons) {
      const int first = AddBlock(lesson.Line, 1, lesson.Line, lesson.Line, lesson.Units);
      // Each block must be placed (PlaceRing returns 0), or the expectations below would describe
      // a timetable that was never built.
      ASSERT_EQ(PlaceRing(model, first, Cell(lesson.Day, lesson.Hour, lesson.Half)), 0);
      // from counts half hours from 0. For example, hour 3 second half gives 5, and four half-hour
      // units cover 5 to 8, which are hours 3, 4, 4 and 5 by h / 2 + 1.
      const int from = 2 * (lesson.Hour - 1) + lesson.Half;
      for (int h = from; h < from + (halves ? 1 : 2) * lesson.Units; ++h)
        taken[lesson.Day][h / 2 + 1] = "S" + std::to_string(lesson.Line);
      // Only the starting hour is marked, since CSV without repeating shows the subject only
      // there.
      begins[lesson.Day][lesson.Hour] = true;
    }
    const std::vector<ExportFilter> filters = FileExportFilters();
    const auto writer = [&](const std::string& extension) {
      return std::find_if(filters.begin(), filters.end(),
                          [&](const ExportFilter& f) { return f.Extension == extension; })
          ->Write;
    };
    std::vector<std::pair<std::string, std::string>> formats = {{"csv", ".csv"},
                                                                {"html-merged", ".htm"}};
    // RTF and XLSX are checked only where their readers are installed.
    if (HasCommand("unrtf")) formats.push_back({"rtf-merged", ".rtf"});
    if (CommandSucceeds("/usr/bin/python3 -c 'import openpyxl'"))
      formats.push_back({"xlsx-merged", ".xlsx"});
    for (const int repeat : {0, 1}) {
      layout.RepeatInEveryCell = repeat;
      const PageModel pages = Single(ResourceKind::Group, Only("G1"));
      for (const auto& [format, extension] : formats) {
        SCOPED_TRACE(format + (repeat ? " repeated in every cell" : ""));
        const std::filesystem::path path = dir / ("horario" + extension);
        ASSERT_TRUE(writer(extension)(pages, path));
        const auto rows = ReadBack(format.c_str(), path);
        const auto record =
            std::find_if(rows.begin(), rows.end(), [](const std::vector<std::string>& row) {
              return !row.empty() && row[0].starts_with("Nº ");
            });
        // The record's row is followed by the day names and then the six hours, so hour h is
        // record[1 + h].
        ASSERT_GE(rows.end() - record, 8) << "the record's row, the days and six hours";
        for (int hour = 1; hour <= 6; ++hour) {
          const std::vector<std::string>& row = record[1 + hour];
          ASSERT_EQ(row.size(), 6u) << "hour " << hour;
          EXPECT_EQ(row[0], std::to_string(hour));
          for (int day = 0; day < 5; ++day) {
            const std::string& subject = taken[day][hour];
            // A merged format shows the subject in every hour the lesson reaches. CSV shows it
            // only in the starting hour, unless RepeatInEveryCell is on.
            const bool shown =
                !subject.empty() && (format != "csv" || repeat == 1 || begins[day][hour]);
            if (shown) {
              EXPECT_NE(row[day + 1].find(subject), std::string::npos)
                  << "day " << day + 1 << " hour " << hour;
            } else {
              EXPECT_EQ(row[day + 1], "") << "day " << day + 1 << " hour " << hour;
            }
          }
        }
      }
    }
    // The print of all groups writes each hour of a lesson in a cell of its own, and so do the
    // exports.
    const std::vector<ExportRow> rows = TableRows(All(ResourceKind::Group), TableCells::AsPrinted);
    const auto g1 = std::find_if(rows.begin(), rows.end(), [](const ExportRow& row) {
      return !row.Cells.empty() && row.Cells[0].Text == "G1";
    });
    ASSERT_NE(g1, rows.end());
    // One cell for the group's name, then one per hour of 5 days of 6 hours: day index 1, hour 3
    // is cell 1 + 6 + 2 = 9.
    ASSERT_EQ(g1->Cells.size(), 1u + 5 * 6);
    for (int day = 0; day < 5; ++day) {
      for (int hour = 1; hour <= 6; ++hour) {
        const std::string& cell = g1->Cells[1 + day * 6 + hour - 1].Text;
        if (taken[day][hour].empty()) {
          EXPECT_EQ(cell, "") << "all groups, day " << day + 1 << " hour " << hour;
        } else {
          EXPECT_NE(cell.find(taken[day][hour]), std::string::npos)
              << "all groups, day " << day + 1 << " hour " << hour;
        }
      }
    }
  }
};

TEST_F(LessonExportsTest, WholeHoursTwoAndThreeHourLessons) {
  // Two hours from hour 2 of the first day, and three hours from hour 3 of the second day.
  CheckExports(false, {{1, 0, 2, 0, 2}, {2, 1, 3, 0, 3}});
}

// An hour and a half from hour 2 (into the first half of hour 3), two hours from the second half
// of hour 3 (through hour 4 into the first half of hour 5), and two hours from hour 1.
TEST_F(LessonExportsTest, HalfHoursLessonsThatEndOrBeginInTheMiddleOfAnHour) {
  CheckExports(true, {{1, 0, 2, 0, 3}, {2, 1, 3, 1, 4}, {3, 2, 1, 0, 4}});
}

}  // namespace
}  // namespace zuriplan::testing
