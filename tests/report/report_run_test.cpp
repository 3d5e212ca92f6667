// The run of a report into pages: rows per page, page columns, forced and asked-for page
// breaks, suppressed bands, sub-details, the summary, oversized bands, clipping and the fields.
#include "platform/report/report_run.h"

#include <functional>

#include "platform/report/report.h"
#include "tests/report/report_builders.h"
#include "tests/report/report_test_support.h"

namespace zuriplan::testing {
namespace {

using Pages = std::vector<std::string>;

struct LayoutCase;

// The members are public because the layout cases' Build callbacks receive the fixture by
// reference and change its report and its tables (groups, subjects) before the run.
class ReportRunTest : public ReportFixture {
 public:  // the layout cases build on it
  // A header "Grupos" with the page number, a detail with the group and its detail number.
  void BuildGroupList(double detailHeight) {
    // The run walks the group table's seven rows (1A, 1B, 1C, 2A, 2B, 3A, 3B in the expected
    // pages), one detail band per printed row.
    report.DataSet = groups.get();
    ReportBand& header = report.PageHeader();
    // Detail bands start 30 px below the top of the printable area, under this header (see the
    // tops checked in ASuppressedRowLeavesNoGap).
    header.Height = 30;
    AddLabel(header, "Grupos", {0, 0, 200, 16});
    AddSystemData(header, SystemDataKind::PageNumber, "P.: ", {300, 0, 60, 16});
    ReportBand& detail = report.Detail();
    detail.Height = detailHeight;
    ReportDataText& abbrev = detail.AddDataText();
    abbrev.SetField(*groups, "ABREV");
    abbrev.SetBounds(0, 0, 40, 16);
    // The detail number counts every row the run reaches, including suppressed ones, so a
    // suppressed 1B makes 1C show "Nº 3".
    AddSystemData(detail, SystemDataKind::DetailNumber, "Nº ", {50, 0, 40, 16});
  }

  // The model is kept so that tests and DetailTops can inspect the bands after the run. The
  // printable left edge lets the outline tell bands placed to its right, which the expected pages
  // mark with ">".
  Pages Run() {
    model = RunReport(report);
    return Outline(model, report.PrintableArea().Left);
  }

  // The tops of the detail bands, in print order.
  std::vector<double> DetailTops() const {
    std::vector<double> tops;
    // Only detail bands are collected; the header and summary bands are skipped.
    for (const PageBand& band : model.Bands)
      if (band.Kind == BandKind::Detail) tops.push_back(band.Bounds.Top);
    return tops;
  }

  Report report;
  PageModel model;
};

// Build runs after BuildGroupList and may be null. Expected holds one string per page, with the
// bands joined by " | ".
struct LayoutCase {
  const char* Name;
  double DetailHeight;
  std::function<void(ReportRunTest&)> Build;
  Pages Expected;
};

// A4 with 10 mm margins leaves about 1046.9 px per page. For the first case, 30 + 3 × 300 = 930
// fits but a fourth row would reach 1230, so seven rows fill pages of 3, 3 and 1. With two columns
// of 400, each column takes 2 rows (830), so a page holds 4.
const LayoutCase kLayoutCases[] = {
    {"three rows of 300 px fit under the header of each page",
     300,
     nullptr,
     {"Grupos P.: 1 | 1A Nº 1 | 1B Nº 2 | 1C Nº 3", "Grupos P.: 2 | 2A Nº 4 | 2B Nº 5 | 3A Nº 6",
      "Grupos P.: 3 | 3B Nº 7"}},
    {"two page columns fill column 1, then column 2",
     400,
     [](ReportRunTest& t) { t.report.PageColumns = 2; },
     {"Grupos P.: 1 | 1A Nº 1 | 1B Nº 2 | >1C Nº 3 | >2A Nº 4",
      "Grupos P.: 2 | 2B Nº 5 | 3A Nº 6 | >3B Nº 7"}},
    {"a forced new page per row, but none before a page's first band",
     20,
     [](ReportRunTest& t) { t.report.Detail().ForceNewPage = true; },
     {"Grupos P.: 1 | 1A Nº 1", "Grupos P.: 2 | 1B Nº 2", "Grupos P.: 3 | 1C Nº 3",
      "Grupos P.: 4 | 2A Nº 4", "Grupos P.: 5 | 2B Nº 5", "Grupos P.: 6 | 3A Nº 6",
      "Grupos P.: 7 | 3B Nº 7"}},
    {"a suppressed row takes no space and no page, but the next number counts it",
     300,
     [](ReportRunTest& t) {
       // With ForceNewPage set, a suppressed row must not open a page of its own, so 1C comes
       // directly after 1A.
       t.report.Detail().ForceNewPage = true;
       t.report.Detail().BeforePrint = [&t](ReportBand&, bool& print) {
         // Only the row whose ABREV is 1B is suppressed.
         print = t.groups->FieldByName("ABREV").AsString() != "1B";
       };
     },
     {"Grupos P.: 1 | 1A Nº 1", "Grupos P.: 2 | 1C Nº 3", "Grupos P.: 3 | 2A Nº 4",
      "Grupos P.: 4 | 2B Nº 5", "Grupos P.: 5 | 3A Nº 6", "Grupos P.: 6 | 3B Nº 7"}},
    {"sub-detail rows print under their own group",
     20,
     [](ReportRunTest& t) {
       // The master link keeps only the subject rows whose GRUP equals the current group's ABREV.
       // In the expected pages, 1A has MAT and LEN, 2A has MAT, 3B has ING, and the other groups
       // have none.
       t.subjects->SetMasterLink(*t.groups, "ABREV", "GRUP");
       t.report.SubDetailData = t.subjects.get();
       ReportBand& sub = t.report.SubDetail();
       sub.Height = 20;
       ReportDataText& subject = sub.AddDataText();
       subject.SetField(*t.subjects, "ASIG");
       subject.SetBounds(20, 0, 40, 16);
       ReportLabel& dash = sub.AddLabel();
       dash.Caption = "-";
       dash.SetBounds(70, 0, 10, 16);
     },
     {"Grupos P.: 1 | 1A Nº 1 | MAT - | LEN - | 1B Nº 2 | 1C Nº 3 | 2A Nº 4 | MAT - | 2B Nº 5 | "
      "3A Nº 6 | 3B Nº 7 | ING -"}},
    {"the summary prints once, after the last row",
     300,
     [](ReportRunTest& t) {
       // The 20 px summary fits under 3B on page 3: 30 + 300 + 20.
       t.report.Summary().Height = 20;
       ReportLabel& end = t.report.Summary().AddLabel();
       end.Caption = "Fin";
       end.SetBounds(0, 0, 40, 16);
     },
     {"Grupos P.: 1 | 1A Nº 1 | 1B Nº 2 | 1C Nº 3", "Grupos P.: 2 | 2A Nº 4 | 2B Nº 5 | 3A Nº 6",
      "Grupos P.: 3 | 3B Nº 7 | Fin"}},
    {"a band taller than a page prints once per row, alone",
     2000,
     nullptr,
     {"Grupos P.: 1 | 1A Nº 1", "Grupos P.: 2 | 1B Nº 2", "Grupos P.: 3 | 1C Nº 3",
      "Grupos P.: 4 | 2A Nº 4", "Grupos P.: 5 | 2B Nº 5", "Grupos P.: 6 | 3A Nº 6",
      "Grupos P.: 7 | 3B Nº 7"}},
    {"a summary that shows nothing opens no page of its own",
     2000,
     [](ReportRunTest& t) { t.report.Summary().Height = 3; },
     {"Grupos P.: 1 | 1A Nº 1", "Grupos P.: 2 | 1B Nº 2", "Grupos P.: 3 | 1C Nº 3",
      "Grupos P.: 4 | 2A Nº 4", "Grupos P.: 5 | 2B Nº 5", "Grupos P.: 6 | 3A Nº 6",
      "Grupos P.: 7 | 3B Nº 7"}},
    {"a summary that shows something takes a page of its own when it must",
     2000,
     [](ReportRunTest& t) {
       // After a 2000 px band fills page 7, a summary with a label needs page 8. The previous
       // case's 3 px summary has no elements and opens no page.
       t.report.Summary().Height = 20;
       ReportLabel& end = t.report.Summary().AddLabel();
       end.Caption = "Fin";
       end.SetBounds(0, 0, 40, 16);
     },
     {"Grupos P.: 1 | 1A Nº 1", "Grupos P.: 2 | 1B Nº 2", "Grupos P.: 3 | 1C Nº 3",
      "Grupos P.: 4 | 2A Nº 4", "Grupos P.: 5 | 2B Nº 5", "Grupos P.: 6 | 3A Nº 6",
      "Grupos P.: 7 | 3B Nº 7", "Grupos P.: 8 | Fin"}},
    {"a row caption changed per row stays with its row",
     20,
     [](ReportRunTest& t) {
       // The caption is rewritten before each row prints, so the page model must capture the text
       // at that moment for each row to keep its own course.
       ReportLabel& mark = t.report.Detail().AddLabel();
       mark.SetBounds(100, 0, 80, 16);
       t.report.Detail().BeforePrint = [&t, &mark](ReportBand&, bool&) {
         mark.Caption = "curso " + t.groups->FieldByName("CURSO").AsString();
       };
     },
     {"Grupos P.: 1 | 1A Nº 1 curso 1 | 1B Nº 2 curso 1 | 1C Nº 3 curso 1 | 2A Nº 4 curso 2 | "
      "2B Nº 5 curso 2 | 3A Nº 6 curso 3 | 3B Nº 7 curso 3"}},
    {"a row that goes on prints its band again, part after part, each under its number",
     400,
     [](ReportRunTest& t) {
       ReportLabel& part = t.report.Detail().AddLabel();
       part.SetBounds(100, 0, 80, 16);
       // The caption starts empty, so the first call gives "parte 1" and sets RowContinues, which
       // prints the same row again. The second call gives "parte 2" and clears it, so the run
       // moves on. Both parts (30 + 400 + 400) fit on one page.
       t.report.Detail().BeforePrint = [&part](ReportBand& band, bool&) {
         part.Caption = part.Caption == "parte 1" ? "parte 2" : "parte 1";
         band.RowContinues = part.Caption == "parte 1";
       };
       // The index and range limit the run to 1B and 1C, so the detail numbers start again at 1.
       t.groups->SetIndexName("ABREV");
       t.groups->SetRange({Value(std::string("1B"))}, {Value(std::string("1C"))});
     },
     {"Grupos P.: 1 | 1B Nº 1 parte 1 | 1B Nº 1 parte 2",
      "Grupos P.: 2 | 1C Nº 2 parte 1 | 1C Nº 2 parte 2"}},
    {"an expression joins the fields of the row",
     20,
     [](ReportRunTest& t) {
       ReportExpression& tncg = t.report.Detail().AddExpression();
       tncg.SetBounds(100, 0, 200, 16);
       // The expression joins string fields and quoted literals. For row 1C it yields "M - ESO - 1
       // - C".
       tncg.SetExpression(*t.groups, "TURNO+ ' - '+NIVEL+' - '+CURSO+' - '+GRUPO");
       t.groups->SetIndexName("ABREV");
       t.groups->SetRange({Value(std::string("1C"))}, {Value(std::string("1C"))});
     },
     {"Grupos P.: 1 | 1C Nº 1 M - ESO - 1 - C"}},
};

// Each LayoutCase becomes one instance of the test, built on the same fixture.
class ReportLayoutTest : public ReportRunTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ReportLayoutTest, LaysRowsOutIntoPages) {
  BuildGroupList(GetParam().DetailHeight);
  if (GetParam().Build) GetParam().Build(*this);
  EXPECT_EQ(Run(), GetParam().Expected);
}

// The instances are named by index because the case names contain spaces, which gtest does not
// accept in test names.
INSTANTIATE_TEST_SUITE_P(Cases, ReportLayoutTest, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(ReportRunTest, ASuppressedRowLeavesNoGap) {
  BuildGroupList(20);
  report.Detail().BeforePrint = [this](ReportBand&, bool& print) {
    // Only rows with an odd N print, which gives 1A, 1C, 2B and 3B.
    print = groups->FieldByName("N").AsInteger() % 2 == 1;
  };
  EXPECT_EQ(Run(), Pages{"Grupos P.: 1 | 1A Nº 1 | 1C Nº 3 | 2B Nº 5 | 3B Nº 7"});
  const double top = report.PrintableArea().Top + 30;
  // Consecutive tops 20 px apart show that the suppressed rows took no height.
  EXPECT_EQ(DetailTops(), (std::vector<double>{top, top + 20, top + 40, top + 60}));
}

TEST_F(ReportRunTest, PageColumnsShareTheBandWidth) {
  BuildGroupList(400);
  report.PageColumns = 2;
  Run();
  const ReportRect area = report.PrintableArea();
  ASSERT_GE(model.Bands.size(), 4u);
  // The bands are the header, then 1A and 1B in column 1, then 1C as the first band of column 2 at
  // index 3. Column 2 starts right under the header.
  EXPECT_EQ(model.Bands[0].Bounds.Width, area.Width);  // the header spans the page
  EXPECT_EQ(model.Bands[1].Bounds.Width, area.Width / 2);
  EXPECT_EQ(model.Bands[3].Bounds.Left, area.Left + area.Width / 2);
  EXPECT_EQ(model.Bands[3].Bounds.Top, area.Top + 30);
}

// A4 portrait with 10 mm margins: a 718 px band under a header starting at the margin.
TEST_F(ReportRunTest, PageGeometryInReportPixels) {
  report.PageHeader().Height = 75;
  // The figures match 96 px per inch. A4's 210 mm is 793.7 px; minus two 10 mm margins of 37.8 px
  // each, that leaves 718.1, and 297 mm is 1122.5 px.
  EXPECT_EQ(static_cast<int>(report.BandWidth()), 718);
  EXPECT_NEAR(report.PageHeight(), 1122.5, 0.1);
  EXPECT_NEAR(report.BandTop(BandKind::PageHeader), 37.8, 0.1);
  EXPECT_NEAR(report.BandTop(BandKind::Detail), 37.8 + 75, 0.1);
  report.Page.Orientation = PageOrientation::Landscape;
  // A3 landscape is 420 mm wide (1587.4 px) and 297 mm high, the same height as A4 portrait.
  report.Page.PaperSize = kPaperA3;
  EXPECT_NEAR(report.PageWidth(), 1587.4, 0.1);
  EXPECT_NEAR(report.PageHeight(), 1122.5, 0.1);
}

TEST_F(ReportRunTest, ABandTallerThanThePageIsCutAtTheBottomMargin) {
  BuildGroupList(2000);
  ReportShape& frame = report.Detail().AddShape();
  frame.SetBounds(0, 0, 100, 2000);
  Run();
  // The frame was added last to the detail band, so its rectangle is the last item on the first
  // page.
  const auto& rectangle = std::get<PageRectangle>(model.Pages[0].Items.back());
  // The rectangle keeps its full 2000 px height. Only its clip stops at the printable bottom.
  EXPECT_EQ(rectangle.Bounds.Height, 2000);
  EXPECT_DOUBLE_EQ(rectangle.Clip.Bottom(), report.PrintableArea().Bottom());
}

TEST_F(ReportRunTest, ClipsATextToItsLabel) {
  ReportLabel& label = report.Detail().AddLabel();
  label.SetBounds(10, 2, 30, 16);
  label.Caption = "Un texto mucho más ancho que su etiqueta";
  report.Detail().Height = 20;
  // The first call sees n = 0 and gives one row; the second sees n = 1 and ends the data.
  report.OnNeedData = [n = 0](bool& more) mutable { more = n++ < 1; };
  Run();
  ASSERT_EQ(model.Pages.size(), 1u);
  ASSERT_EQ(model.Pages[0].Items.size(), 1u);
  const auto& text = std::get<PageText>(model.Pages[0].Items.front());
  EXPECT_EQ(text.Text, label.Caption);
  // The full caption is kept, and the clip is the label's own box shifted by the printable left
  // edge.
  EXPECT_EQ(text.Clip.Left, report.PrintableArea().Left + 10);
  EXPECT_EQ(text.Clip.Width, 30);
  EXPECT_EQ(text.Clip.Height, 16);
}

TEST_F(ReportRunTest, PrintsFieldsAsTheGridsShowThem) {
  ASSERT_TRUE(groups->Edit());
  // The stored byte must come out as "½" in the page text, as in the expected page below.
  groups->FieldByName("NIVEL").SetString("ESO \xBD");  // the half sign in Windows-1252
  ASSERT_TRUE(groups->Post());
  groups->SetIndexName("N");
  groups->SetRange({Value(1.0)}, {Value(1.0)});
  report.DataSet = groups.get();
  report.Detail().Height = 20;
  ReportExpression& level = report.Detail().AddExpression();
  level.SetBounds(0, 0, 200, 16);
  // The numeric N prints as "1", with no decimals.
  level.SetExpression(*groups, "N+' º '+NIVEL");
  EXPECT_EQ(Run(), Pages{"1 º ESO ½"});
}

// With the fixed measure a 10 point character is 6.67 px wide and a line 16 px high.
TEST_F(ReportRunTest, WrapsAMemoToItsWidthAndCutsItAtItsHeight) {
  // At 6.67 px per character, a 60 px memo holds 9 characters per line. "uno dos" (7) fits, "uno
  // dos tres" (12) does not, and "tres cuatro" (11) splits. Lines sit at 0, 16 and 32 px within a
  // 40 px height.
  ReportMemo& memo = report.PageHeader().AddMemo();
  report.PageHeader().Height = 100;
  memo.SetBounds(0, 0, 60, 40);
  memo.Lines = {"uno dos tres cuatro", "cinco"};
  // Each call runs the report again, so it sees the current memo lines.
  const auto texts = [this] {
    std::vector<std::string> shown;
    const PageModel printed = RunReport(report);
    for (const PageItem& item : printed.Pages[0].Items)
      shown.push_back(std::get<PageText>(item).Text);
    return shown;
  };
  // The fourth line and "cinco" lie below the memo.
  EXPECT_EQ(texts(), (std::vector<std::string>{"uno dos", "tres", "cuatro"}));
  model = RunReport(report);
  const auto& first = std::get<PageText>(model.Pages[0].Items[0]);
  const auto& third = std::get<PageText>(model.Pages[0].Items[2]);
  EXPECT_EQ(third.Bounds.Top - first.Bounds.Top, 32);
  // The third line spans 32 to 48 px, but the memo ends at 40, which leaves 8 px.
  EXPECT_EQ(third.Clip.Height, 8);    // cut at the memo's bottom
  memo.Lines = {"abcdefghijklmnop"};  // a word wider than the memo breaks inside it
  // Nine characters fill the 60 px width, so the word breaks after "i".
  EXPECT_EQ(texts(), (std::vector<std::string>{"abcdefghi", "jklmnop"}));
}

TEST_F(ReportRunTest, RefusesAFieldTheTableLacks) {
  ReportBand& detail = report.Detail();
  // An unknown field, an unknown field inside an expression, an unclosed quote and a doubled
  // operator are all refused when they are set.
  EXPECT_THROW(detail.AddDataText().SetField(*groups, "NOMBRE"), ReportError);
  EXPECT_THROW(detail.AddExpression().SetExpression(*groups, "TURNO+' - '+NOMBRE"), ReportError);
  EXPECT_THROW(detail.AddExpression().SetExpression(*groups, "TURNO+' - "), ReportError);
  EXPECT_THROW(detail.AddExpression().SetExpression(*groups, "TURNO++NIVEL"), ReportError);
  // A closed table is checked when the text prints.
  groups->Close();
  // The table is closed, so setting the field does not throw; the error comes only when the run
  // prints the text.
  detail.AddDataText().SetField(*groups, "NOMBRE");
  groups->Open();
  report.DataSet = groups.get();
  EXPECT_THROW(RunReport(report), ReportError);
}

// A strip of three rows per page, as the all-entity timetables print: OnNeedData asks for a
// new page when the strip changes, and the next header shows the new strip.
TEST_F(ReportRunTest, ABreakFromNeedDataShowsTheNewStateInTheNextHeader) {
  int row = 0, strip = 1;
  ReportLabel& title = report.PageHeader().AddLabel();
  title.SetBounds(0, 0, 90, 16);
  report.PageHeader().Height = 20;
  report.PageHeader().BeforePrint = [&](ReportBand&, bool&) {
    title.Caption = "Tira " + std::to_string(strip);
  };
  ReportLabel& line = report.Detail().AddLabel();
  line.SetBounds(0, 0, 90, 16);
  report.Detail().Height = 20;
  report.Detail().BeforePrint = [&](ReportBand&, bool&) {
    line.Caption = "fila " + std::to_string(row);
  };
  report.BeforePrint = [&](Report&, bool&) { row = 0, strip = 1; };
  // OnNeedData runs before each row. At row 4 it changes the strip and asks for a new page, so the
  // header of page 2 reads strip 2 in its BeforePrint.
  report.OnNeedData = [&](bool& more) {
    ++row;
    more = row <= 6;
    if (row == 4) {
      strip = 2;
      report.NewPage();
    }
  };
  const Pages expected = {"Tira 1 | fila 1 | fila 2 | fila 3", "Tira 2 | fila 4 | fila 5 | fila 6"};
  EXPECT_EQ(Run(), expected);
  // Without the reset in BeforePrint, a second run would start at row 7 and print no rows.
  EXPECT_EQ(Run(), expected);  // every run starts again from its BeforePrint
}

TEST_F(ReportRunTest, TwoRunsGiveEqualPages) {
  BuildGroupList(300);
  int started = 0;
  // BeforePrint runs once per run, so two runs count 2.
  report.BeforePrint = [&](Report&, bool&) { ++started; };
  const PageModel first = RunReport(report);
  EXPECT_EQ(RunReport(report), first);
  EXPECT_EQ(started, 2);
  EXPECT_EQ(first.Pages.size(), 3u);
}

TEST_F(ReportRunTest, AnEmptyReportHasNoPagesUnlessAskedToPrintIt) {
  report.PrintIfEmpty = false;
  BuildGroupList(20);
  // No group has ABREV 9Z, so the filtered table yields no rows.
  groups->SetFilter(dbf::RowFilter::Equals("ABREV", Value(std::string("9Z"))));
  groups->SetFiltered(true);
  EXPECT_TRUE(RunReport(report).Pages.empty());
  // Without a data set, rows come only from OnNeedData, which here gives none.
  report.DataSet = nullptr;
  report.OnNeedData = [](bool& more) { more = false; };
  EXPECT_TRUE(RunReport(report).Pages.empty());
  report.PrintIfEmpty = true;
  // With PrintIfEmpty set, an empty run still prints one page with its header.
  EXPECT_EQ(Run(), Pages{"Grupos P.: 1"});
}

TEST_F(ReportRunTest, RowsThatFailASelectionStillMakeAPage) {
  report.PrintIfEmpty = false;
  BuildGroupList(20);
  // Every row is suppressed, but rows existed, so PrintIfEmpty does not apply and the header page
  // prints.
  report.Detail().BeforePrint = [](ReportBand&, bool& print) { print = false; };
  EXPECT_EQ(Run(), Pages{"Grupos P.: 1"});
}

TEST_F(ReportRunTest, TextsFollowTheReportFontAndClock) {
  ReportLabel& plain = report.PageHeader().AddLabel();
  plain.SetBounds(0, 0, 90, 16);
  plain.Caption = "informe";
  ReportLabel& bold = report.PageHeader().AddLabel();
  bold.SetBounds(100, 0, 90, 16);
  bold.Caption = "título";
  // OwnFont takes a copy of the report font at size 10, so the later SetFont reaches the plain
  // label but not this one.
  bold.OwnFont().Style.Bold = true;
  ReportSystemData& when = report.PageHeader().AddSystemData();
  when.SetBounds(200, 0, 200, 16);
  when.Data = SystemDataKind::DateTime;
  // A fixed clock makes the date text predictable. It prints as day/month/year, then hours,
  // minutes and seconds.
  report.SetClock([] { return ReportDateTime{2026, 3, 9, 8, 5, 0}; });
  FontSpec font;
  font.Name = "Liberation Serif";
  font.Size = 14;
  report.SetFont(font);  // after the labels were made
  report.PageHeader().Height = 20;
  Run();
  const auto& items = model.Pages[0].Items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(std::get<PageText>(items[0]).Font, font);
  EXPECT_EQ(std::get<PageText>(items[1]).Font.Size, 10);  // its own, copied before the change
  EXPECT_TRUE(std::get<PageText>(items[1]).Font.Style.Bold);
  EXPECT_EQ(std::get<PageText>(items[2]).Text, "09/03/2026 08:05:00");
}

TEST_F(ReportRunTest, PaintsBackToFront) {
  ReportBand& band = report.PageHeader();
  band.Height = 20;
  ReportLabel& first = band.AddLabel();
  first.SetBounds(0, 0, 90, 16);
  first.Caption = "primero";
  ReportLabel& second = band.AddLabel();
  second.SetBounds(100, 0, 90, 16);
  second.Caption = "segundo";
  ReportLabel& third = band.AddLabel();
  third.SetBounds(200, 0, 90, 16);
  third.Caption = "tercero";
  // Moving first to the front and third to the back paints third, second, first. The disabled
  // second label is skipped.
  first.BringToFront();
  third.SendToBack();
  second.Enabled = false;
  EXPECT_EQ(Run(), Pages{"tercero primero"});
}

}  // namespace
}  // namespace zuriplan::testing
