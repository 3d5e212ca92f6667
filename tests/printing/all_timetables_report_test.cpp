/*
 * Tests of the all-entity timetable print, which puts every selected room or teacher in a row and
 * cuts the week's hour columns into strips, one strip per page, each strip headed by the days it
 * spans. The fixture's All builds the pages and leaves the strip metrics in `all`, while
 * `entities` and a print selection choose the rows. The tests check the strip geometry, row
 * selection and order, and half-hour cells with their frames. They also cover draft and colour
 * styling and the table export that joins the strips back into one row per entity.
 */
#include "printing/all_timetables_report.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/placement.h"
#include "platform/report/export_rows.h"
#include "tests/printing/timetable_print_fixture.h"

namespace zuriplan::testing {
namespace {

class AllTimetablesPrintTest : public TimetablePrintFixture {
 protected:
  void SetUp() override {
    TimetablePrintFixture::SetUp();
    layout = {};
    // The default all-rooms layout for six hours, with item 3 coded "Pref" and given its own
    // rectangle.
    DefaultViewCellLayout(layout, CellLayoutView::AllRooms, 6);
    SetCode(layout, 3, "Pref");
    layout.ItemRects[3] = {70, 4, 86, 20};
    layout.LineWidth = 92;
    // Names 50 pixels wide in the fixed measure: a name column of 60.
    layout.OtherTextsFont.Size = 25;
    for (int i = 0; i < kUsedResources; ++i)
      SetFieldText(model.Rooms[i].Abbrev, "RA" + std::to_string(i));
  }
  // Room 1 on Day1, with half-hours: two rings of one line in the two halves of hour 1 (they print
  // once, in one frame of full height); a session covering both halves of hour 2, whose second
  // half shows its own letter "x"; rings of different lines in hour 3 (two frames).
  void PlaceTheThreeHalfHourCases() {
    Placed(1, Cell(0, 1, 0));
    Placed(1, Cell(0, 1, 1));
    const int whole = AddSession(1, 1, 1, 1);
    model.Sessions[whole].Length = 2;
    // The two-cell session must place without conflict; the test stops unless placement returns 0.
    ASSERT_EQ(PlaceRing(model, whole, Cell(0, 2, 0)), 0);
    // Room 1's own letter for the second half of hour 2 is what that half prints under the
    // session.
    model.Rooms[1].Availability[Cell(0, 2, 1)] = 'x';
    Placed(1, Cell(0, 3, 0));
    ASSERT_EQ(PlaceRing(model, AddBlock(2, 2, 2, 1, 1), Cell(0, 3, 1)), 0);
  }
  // The captions of the enabled day headings of a page.
  std::vector<std::string> DayHeadings(const PageModel& pages, int page) {
    std::vector<std::string> days;
    for (const PageText& text : TextsOf(pages, page))
      if (text.Text.rfind(" Day", 0) == 0) days.push_back(text.Text);
    return days;
  }
};

TEST_F(AllTimetablesPrintTest, StripsOfSixColumnsEachADay) {
  const PageModel pages = All(ResourceKind::Room);
  // Six hours a day and six columns a strip give five strips, one day per strip and page; each
  // page carries one day heading and every room row, e.g. RA7 once.
  EXPECT_NEAR(all.BandWidth, 718, 0.5);
  EXPECT_DOUBLE_EQ(all.NameColumnWidth, 60);
  EXPECT_DOUBLE_EQ(all.CellWidth, 96);
  EXPECT_EQ(all.StripColumns, 6);
  EXPECT_EQ(all.StripCount, 5);
  ASSERT_EQ(pages.Pages.size(), 5u);
  for (int page = 0; page < 5; ++page) {
    EXPECT_EQ(DayHeadings(pages, page),
              std::vector<std::string>{" Day" + std::to_string(page + 1)});
    EXPECT_EQ(CountText(pages, " RA7", page), 1);
  }
  EXPECT_TRUE(FindText(pages, "Horario x Aula"));
}

TEST_F(AllTimetablesPrintTest, AStripBeginningMidDayNamesItsDay) {
  model.Parameters.HoursPerDay = 7;
  layout.LastHour = 7;
  const PageModel pages = All(ResourceKind::Room);
  // Seven-hour days make 35 columns; at six a strip that is six strips, and the second begins at
  // column 6, hour 7 of day 1, so it is headed Day1 and Day2.
  EXPECT_EQ(all.StripCount, 6);
  EXPECT_EQ(DayHeadings(pages, 1), (std::vector<std::string>{" Day1", " Day2"}));
}

TEST_F(AllTimetablesPrintTest, RangeAndListSelectInEveryStrip) {
  PrintSelection range;
  range.From = 2;
  range.To = 3;
  // The range keeps only the RA1 and RA2 rows, and it does so on every page.
  PageModel pages = All(ResourceKind::Room, range);
  ASSERT_EQ(pages.Pages.size(), 5u);
  for (int page = 0; page < 5; ++page) {
    EXPECT_EQ(CountText(pages, " RA0", page), 0);
    EXPECT_EQ(CountText(pages, " RA1", page), 1);
    EXPECT_EQ(CountText(pages, " RA2", page), 1);
    EXPECT_EQ(CountText(pages, " RA3", page), 0);
  }
  PrintSelection list;
  // The list names RA3 before RA1, but the rows come out in the entity list's order.
  list.Abbreviations = ",RA3,RA1,";
  pages = All(ResourceKind::Room, list);
  for (int page = 0; page < 5; ++page) {
    const auto texts = TextsOf(pages, page);
    std::vector<std::string> names;
    for (const PageText& text : texts)
      if (text.Text.rfind(" RA", 0) == 0) names.push_back(text.Text);
    EXPECT_EQ(names, (std::vector<std::string>{" RA1", " RA3"})) << "in the entity list's order";
  }
}

TEST_F(AllTimetablesPrintTest, EntriesOutsideTheTableAreNoRowsAndAnEmptyListNoPages) {
  // Entries -1 and 400 lie outside the room table and give no row; RA2 prints once on each of the
  // five pages.
  entities = {1, -1, 400, 8, 2};
  PrintSelection range;
  range.From = 2;
  range.To = 2;
  const PageModel pages = All(ResourceKind::Room, range);
  EXPECT_EQ(CountText(pages, " RA2"), 5) << "the second row of every strip";
  // An empty entity list produces no pages at all.
  entities.clear();
  EXPECT_TRUE(All(ResourceKind::Room).Pages.empty());
}

TEST_F(AllTimetablesPrintTest, TheThreeHalfHourCases) {
  model.Parameters.HalfHourMode = 1;
  PlaceTheThreeHalfHourCases();
  entities = {1};
  const PageModel pages = All(ResourceKind::Room);
  // S1 prints three times: once for hour 1's two halves, once for hour 2's session and once in
  // hour 3's first half; S2 prints once, in hour 3's second half.
  EXPECT_EQ(CountText(pages, "S1", 0), 3);
  EXPECT_EQ(CountText(pages, "S2", 0), 1);
  EXPECT_EQ(CountText(pages, "x", 0), 1);
  // A cell holds two half-hour rows of LineCount lines plus 4; a full frame is 2 less than that,
  // and a half frame half of the full one.
  const double cellHeight = layout.LineHeight * layout.LineCount * 2 + 4;
  int full = 0, halves = 0;
  for (const PageRectangle& frame : FramesOf(pages, 0)) {
    if (std::abs(frame.Bounds.Height - (cellHeight - 2)) < 0.01) ++full;
    if (std::abs(frame.Bounds.Height - (cellHeight - 2) * 0.5) < 0.01) ++halves;
  }
  // One full frame for hour 1; ten half frames: two each for hours 2 and 3 and for hours 4 to 6.
  EXPECT_EQ(full, 1);
  EXPECT_EQ(halves, 2 * 5) << "hours 2 and 3 in two frames, hours 4 to 6 with their letters";
}

TEST_F(AllTimetablesPrintTest, DraftGivesDottedFramesAndWhiteHeadings) {
  layout.Draft = 1;
  const PageModel pages = All(ResourceKind::Room);
  for (const PageRectangle& frame : FramesOf(pages)) EXPECT_EQ(frame.Pen.Style, PenStyle::Dotted);
  const std::optional<PageText> day = FindText(pages, " Day1", 0);
  ASSERT_TRUE(day);
  EXPECT_EQ(day->Background, std::optional<ReportColour>(kReportWhite));
  layout.Draft = 0;
  EXPECT_EQ(FindText(All(ResourceKind::Room), " Day1", 0)->Background,
            std::optional<ReportColour>(kReportSilver));
}

// A line's background comes to the front when the line is written: it must leave its cell
// frame's pen free, on every side and in both half-hours. The headings are a whole text high.
TEST_F(AllTimetablesPrintTest, CellsKeepWholeBordersAndHeadingsWholeTexts) {
  layout.InColour = 1;
  layout.LineCount = 2;
  // Cell(0, 1 + h, h) places the rings in hours 1 and 4 without half-hours, and in the second
  // halves of hours 2 and 5 with them.
  for (const int halfHours : {0, 1}) {
    SCOPED_TRACE(halfHours);
    model.Parameters.HalfHourMode = halfHours;
    Placed(1, Cell(0, 1 + halfHours, halfHours));
    Placed(1, Cell(0, 4 + halfHours, halfHours));
    entities = {1};
    const PageModel pages = All(ResourceKind::Room);
    std::vector<PageRectangle> backgrounds;
    // Backgrounds are told apart from frames by a solid fill with no pen.
    for (const PageItem& item : pages.Pages.at(0).Items)
      if (const auto* rect = std::get_if<PageRectangle>(&item);
          rect && rect->Pen.Style == PenStyle::None && rect->Brush.Style == kFillSolid)
        backgrounds.push_back(*rect);
    ASSERT_FALSE(backgrounds.empty());
    const std::vector<PageRectangle> frames = FramesOf(pages, 0);
    for (const PageRectangle& background : backgrounds) {
      const ReportRect& b = background.Bounds;
      const bool inside =
          std::any_of(frames.begin(), frames.end(), [&](const PageRectangle& frame) {
            const ReportRect& f = frame.Bounds;
            const double pen = frame.Pen.Width;
            // The background must sit inside some frame shrunk by that frame's pen width on all
            // four sides.
            return b.Left >= f.Left + pen && b.Right() <= f.Right() - pen && b.Top >= f.Top + pen &&
                   b.Bottom() <= f.Bottom() - pen;
          });
      EXPECT_TRUE(inside) << "a background at " << b.Left << "," << b.Top << " " << b.Width << "x"
                          << b.Height << " covers a border";
    }
    for (const PageText& text : TextsOf(pages, 0)) {
      // Only page-header texts drawn on a background are checked.
      if (pages.Bands[text.Band].Kind != BandKind::PageHeader || !text.Background) continue;
      EXPECT_GE(text.Bounds.Height, measure.TextHeight(text.Font))
          << "\"" << text.Text << "\" is cut";
    }
  }
}

TEST_F(AllTimetablesPrintTest, JoinGroupsWritesASessionOfTheSecondHalfHour) {
  model.Parameters.HalfHourMode = 1;
  layout = {};
  DefaultViewCellLayout(layout, CellLayoutView::AllTeachers, 6);
  // With JoinGroups on the teacher view, a session in the second half of hour 2 still prints, and
  // only once.
  layout.JoinGroups = 1;
  Placed(1, Cell(0, 2, 1));
  entities = {1};
  EXPECT_EQ(CountText(All(ResourceKind::Teacher), "S1"), 1);
}

// The rows the table exports write of the all-entity print: its strips joined into one row per
// entity under a row of day names (each over its day's first hour, also where a strip begins
// in the middle of a day) and a row of hours; with half-hours, a cell holds both halves' lines.
TEST_F(AllTimetablesPrintTest, TheTableExportsJoinTheStripsIntoARowPerEntity) {
  model.Parameters.HalfHourMode = 1;
  model.Parameters.HoursPerDay = 7;
  layout.LastHour = 7;
  PlaceTheThreeHalfHourCases();
  Placed(3, Cell(4, 7));
  entities = {3, 1};
  const PageModel pages = All(ResourceKind::Room);
  // Seven-hour days make strips begin mid-day, so the export has to join rows across day
  // boundaries.
  ASSERT_GT(all.StripCount, 5) << "strips that begin in the middle of a day";
  std::vector<std::vector<std::string>> table;
  for (const ExportRow& row : TableRows(pages, TableCells::AsPrinted))
    if (row.Cells.size() == 1u + 5 * 7) table.push_back(CellTexts(row));  // the grid's rows
  ASSERT_EQ(table.size(), 4u);
  for (int column = 1; column <= 5 * 7; ++column) {
    // Day names sit over each day's first hour, at columns 1, 8, 15, 22 and 29, e.g. column 8: (8
    // - 1) % 7 == 0 gives Day2.
    EXPECT_EQ(table[0][column],
              (column - 1) % 7 == 0 ? "Day" + std::to_string((column - 1) / 7 + 1) : "")
        << column;
    EXPECT_EQ(table[1][column], std::to_string((column - 1) % 7 + 1)) << column;
  }
  EXPECT_EQ(table[2][0], "RA3");
  EXPECT_EQ(table[3][0], "RA1");
  const auto lines = [](const std::string& cell) {
    return std::count(cell.begin(), cell.end(), '\n') + 1;
  };
  // RA1 is row 3 because entities {3, 1} puts RA3 first.
  const std::string& monday1 = table[3][1];
  EXPECT_NE(monday1.find("S1"), std::string::npos) << monday1;
  EXPECT_EQ(lines(monday1), 1) << "the same lines in both halves print once";
  EXPECT_TRUE(table[3][2].ends_with("\nx")) << "the second half's own letter: " << table[3][2];
  const std::string& monday3 = table[3][3];
  EXPECT_EQ(lines(monday3), 2) << monday3;
  EXPECT_LT(monday3.find("S1"), monday3.find("S2")) << monday3;
  // A free hour shows each half's availability letter, here '.', one per line.
  EXPECT_EQ(table[3][4], ".\n.") << "a free hour: each half's letter";
  // The last column, day 5 hour 7, holds RA3's session placed at Cell(4, 7).
  EXPECT_NE(table[2][5 * 7].find("S3"), std::string::npos) << table[2][5 * 7];
}

}  // namespace
}  // namespace zuriplan::testing
