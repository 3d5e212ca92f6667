// Each export filter's file read back by an independent reader: Python's csv and html.parser,
// openpyxl, unrtf and libwmf's wmf2svg.
#include "platform/report/export_filters.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/report/report_run.h"
#include "platform/text/atomic_file.h"
#include "tests/report/report_test_support.h"
#include "tests/report/two_page_report.h"
#include "tests/support/spanish_locale.h"

namespace zuriplan::testing {
namespace {

namespace fs = std::filesystem;

// A Python script that reads back an exported file in the format named on its command line and
// prints one line per row, with the cells separated by tabs.
const std::string kReader = std::string(ZURIPLAN_TESTS) + "/report/read_export.py";

// The constructor builds the two-page report once and runs it into `model`; each test then writes
// that same model through one or more filters into the temporary folder.
class ExportFiltersTest : public ::testing::Test {
 protected:
  ExportFiltersTest() {
    BuildTwoPageReport(report, row);
    model = RunReport(report);
  }

  // Uses EXPECT rather than ASSERT so the path is still returned and the read-back that follows
  // can show what, if anything, was written.
  fs::path Export(const ExportWriter& filter, const char* name) {
    const fs::path path = dir / name;
    EXPECT_TRUE(filter(model, path));
    return path;
  }

  // Both paths are shell-quoted before the command runs; the reader's output is split into lines.
  std::vector<std::string> Read(const char* format, const fs::path& path) {
    return Lines(CommandOutput("/usr/bin/python3 " + ShellQuoted(kReader) + " " + format + " " +
                               ShellQuoted(path.string())));
  }

  // The line the reader prints for record n: its number, its name and the quoted text, separated
  // by tabs.
  static std::string Row(int n) {
    return "Nº " + std::to_string(n) + "\t" + RowName(n) + "\t" + kQuotedText;
  }

  TempDir dir;
  Report report;
  int row = 0;
  PageModel model;
};

// The CSV keeps only the first page's header ("P.: 1"), followed by all four rows in one table.
TEST_F(ExportFiltersTest, CsvHoldsOneTableWithTheFirstPageHeader) {
  ASSERT_EQ(model.Pages.size(), 2u);
  const std::vector<std::string> expected = {"Lista ½ ñ\tP.: 1", Row(1), Row(2), Row(3), Row(4)};
  EXPECT_EQ(Read("csv", Export(ExportCsv, "lista.csv")), expected);
}

// Each page opens its own <table> and repeats the header with its own page number.
TEST_F(ExportFiltersTest, HtmlHoldsEachPageEscaped) {
  const std::vector<std::string> expected = {"charset\tutf-8",
                                             "<table>",
                                             "Lista ½ ñ\tP.: 1",
                                             Row(1),
                                             Row(2),
                                             "<table>",
                                             "Lista ½ ñ\tP.: 2",
                                             Row(3),
                                             Row(4)};
  EXPECT_EQ(Read("html", Export(ExportHtml, "lista.htm")), expected);
}

// The header row gains a trailing tab because the grid is three cells wide. The folder holding
// exactly one entry afterwards shows that the workbook leaves nothing else beside it.
TEST_F(ExportFiltersTest, SpreadsheetHoldsTheTable) {
  if (!CommandSucceeds("/usr/bin/python3 -c 'import openpyxl'"))
    GTEST_SKIP() << "python3-openpyxl is not installed";
  // A grid as wide as its widest row.
  const std::vector<std::string> expected = {"Lista ½ ñ\tP.: 1\t", Row(1), Row(2), Row(3), Row(4)};
  EXPECT_EQ(Read("xlsx", Export(ExportXlsx, "lista.xlsx")), expected);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

// The form feed separates the pages. The first page holds three lines: the header, padded between
// the title and the page number, and two rows.
TEST_F(ExportFiltersTest, TextHoldsThePagesPartedByAFormFeed) {
  const std::string text = *ReadWholeFile(Export(ExportText, "lista.txt"));
  const std::size_t feed = text.find('\f');
  ASSERT_NE(feed, std::string::npos);
  const std::vector<std::string> first = Lines(text.substr(0, feed));
  ASSERT_EQ(first.size(), 3u);
  EXPECT_TRUE(first[0].starts_with("Lista ½ ñ ")) << first[0];
  EXPECT_TRUE(first[0].ends_with(" P.: 1")) << first[0];
  EXPECT_TRUE(first[1].starts_with("Nº 1 ")) << first[1];
  EXPECT_NE(first[1].find(" Niño ½ 1 "), std::string::npos) << first[1];
  EXPECT_TRUE(first[1].ends_with(kQuotedText)) << first[1];
  EXPECT_NE(text.find("P.: 2", feed), std::string::npos);
}

// The reader prints "<page>" where the RTF breaks to a new page.
TEST_F(ExportFiltersTest, RtfHoldsEachPageARowPerLineACellPerText) {
  if (!HasCommand("unrtf")) GTEST_SKIP() << "unrtf is not installed";
  const std::vector<std::string> expected = {"Lista ½ ñ\tP.: 1", Row(1), Row(2), "<page>",
                                             "Lista ½ ñ\tP.: 2", Row(3), Row(4)};
  EXPECT_EQ(Read("rtf", Export(ExportRtf, "lista.rtf")), expected);
}

// Each page goes to its own file, and the second one is named lista2.wmf. Page p lists records
// 2p+1 and 2p+2, so page 1 shows Nº 3 and Nº 4.
TEST_F(ExportFiltersTest, MetafilesHoldOnePageEach) {
  if (!HasCommand("wmf2svg")) GTEST_SKIP() << "libwmf-bin is not installed";
  Export(ExportWmf, "lista.wmf");
  const std::vector<fs::path> pages = WmfPagePaths(dir / "lista.wmf", 2);
  ASSERT_EQ(pages[1], dir / "lista2.wmf");
  for (int page = 0; page < 2; ++page) {
    SCOPED_TRACE(page);
    const fs::path svg = dir / ("page" + std::to_string(page) + ".svg");
    // stderr is folded into the captured output and discarded; only the SVG read back below is
    // checked.
    CommandOutput("wmf2svg -o " + ShellQuoted(svg.string()) + " " +
                  ShellQuoted(pages[page].string()) + " 2>&1");
    const std::vector<std::string> texts = Read("svg", svg);
    const std::vector<std::string> expected = {"Lista ½ ñ",
                                               "P.: " + std::to_string(page + 1),
                                               "Nº " + std::to_string(2 * page + 1),
                                               RowName(2 * page + 1),
                                               kQuotedText,
                                               "Nº " + std::to_string(2 * page + 2),
                                               RowName(2 * page + 2),
                                               kQuotedText};
    EXPECT_EQ(texts, expected);
  }
}

// A Spanish locale writes a decimal comma through the C library: every format writes the same
// under it as under "C", and the workbook's numbers (its page margins) stay readable.
TEST_F(ExportFiltersTest, EveryFormatIsWrittenTheSameUnderASpanishLocale) {
  // The workbook is compared through the reader's "xlsx-parts" output, and every other format byte
  // for byte. A WMF export compares each of its page files, and without openpyxl the workbook
  // compares two empty vectors.
  const bool xlsx = CommandSucceeds("/usr/bin/python3 -c 'import openpyxl'");
  const auto bytesOf = [&](const ExportFilter& filter, const fs::path& path) {
    if (filter.Extension == ".xlsx")
      return xlsx ? Read("xlsx-parts", path) : std::vector<std::string>{};
    std::vector<std::string> files;
    for (const fs::path& page :
         filter.Extension == ".wmf" ? WmfPagePaths(path, 2) : std::vector{path}) {
      files.push_back(ReadWholeFile(page).value_or("unreadable: " + page.string()));
    }
    return files;
  };
  // First pass: every filter writes c<extension> before the Spanish locale is set.
  std::vector<std::vector<std::string>> classic;
  for (const ExportFilter& filter : FileExportFilters())
    classic.push_back(bytesOf(filter, Export(filter.Write, ("c" + filter.Extension).c_str())));
  // The Spanish locale is set only after the first pass. Comparing at index i relies on
  // FileExportFilters listing the filters in the same order on both calls.
  const SpanishLocale spanish;
  ASSERT_TRUE(spanish.Set()) << "the locale es_ES.UTF-8 is not generated: run scripts/setup";
  const std::vector<ExportFilter> filters = FileExportFilters();
  for (std::size_t i = 0; i < filters.size(); ++i) {
    SCOPED_TRACE(filters[i].Description);
    EXPECT_EQ(bytesOf(filters[i], Export(filters[i].Write, ("es" + filters[i].Extension).c_str())),
              classic[i]);
  }
  // printf-style formatting follows the C locale's decimal point. "2,5" therefore shows that the
  // Spanish locale is still in force after every export.
  char probe[8];
  std::snprintf(probe, sizeof probe, "%.1f", 2.5);
  EXPECT_STREQ(probe, "2,5") << "the export left the locale as it found it";
  // openpyxl must read the left margin of the workbook written under the Spanish locale as the
  // number 0.7.
  if (!xlsx) GTEST_SKIP() << "python3-openpyxl is not installed";
  EXPECT_EQ(CommandOutput(
                "/usr/bin/python3 -c " +
                ShellQuoted("import openpyxl,sys\nprint(openpyxl.load_workbook(sys.argv[1]).active"
                            ".page_margins.left)") +
                " " + ShellQuoted((dir / "es.xlsx").string())),
            "0.7\n");
}

// Each filter's write into a folder that does not exist fails with ENOENT. Neither the folder nor
// any file is created, so dir stays empty.
TEST_F(ExportFiltersTest, AnExportIntoAMissingFolderFailsAndLeavesNoFile) {
  for (const ExportFilter& filter : FileExportFilters()) {
    SCOPED_TRACE(filter.Description);
    const FileResult written = filter.Write(model, dir / "falta" / ("lista" + filter.Extension));
    ASSERT_FALSE(written);
    EXPECT_EQ(written.Failure().ErrorNumber, ENOENT);
  }
  EXPECT_FALSE(fs::exists(dir / "falta"));
  EXPECT_TRUE(fs::is_empty(dir.Path()));
}

// A WMF export writes its first page to previa1.wmf, so that is where its blocking folder goes.
// The check at the end finds only directories, so no filter left a file behind.
TEST_F(ExportFiltersTest, AFailedExportKeepsThePreviousFile) {
  // A folder standing where the file would go cannot be replaced by it.
  for (const ExportFilter& filter : FileExportFilters()) {
    SCOPED_TRACE(filter.Description);
    const fs::path target = dir / ("previa" + filter.Extension);
    fs::create_directory(filter.Extension == ".wmf" ? dir / "previa1.wmf" : target);
    const FileResult written = filter.Write(model, target);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.Failure().ErrorNumber, EISDIR);
  }
  for (const auto& entry : fs::directory_iterator(dir.Path()))
    EXPECT_TRUE(entry.is_directory()) << entry.path();
}

// A list whose rows leave fields blank in several columns, with texts a spreadsheet would run
// as formulas beside numbers it must keep.
class BlankFieldsExportTest : public ExportFiltersTest {
 protected:
  // The report's BeforePrint resets blankRow to 0, and each OnNeedData advances it while rows
  // remain. The detail band copies row blankRow into its four labels. Traced: rows 1 to 4 print,
  // and at 5 OnNeedData reports no more, so row 0 appears only as the page heading.
  BlankFieldsExportTest() {
    blank.PageHeader().Height = 20;
    ReportBand& detail = blank.Detail();
    detail.Height = 20;
    std::vector<ReportLabel*> fields;
    for (int c = 0; c < 4; ++c) {
      ReportLabel& heading = blank.PageHeader().AddLabel();
      heading.Caption = kRows[0][c];
      heading.SetBounds(100.0 * c, 0, 90, 20);
      fields.push_back(&detail.AddLabel());
      fields.back()->SetBounds(100.0 * c, 0, 90, 20);
    }
    // The vector of label pointers is captured by value, and `this` is captured for blankRow; the
    // labels themselves belong to the detail band.
    detail.BeforePrint = [this, fields](ReportBand&, bool&) {
      for (int c = 0; c < 4; ++c) fields[c]->Caption = kRows[blankRow][c];
    };
    blank.BeforePrint = [this](Report&, bool&) { blankRow = 0; };
    blank.OnNeedData = [this](bool& more) { more = ++blankRow < static_cast<int>(kRows.size()); };
    // Replaces the two-page report's model that the base constructor ran.
    model = RunReport(blank);
  }

  // The heading first.
  const std::vector<std::vector<std::string>> kRows = {
      {"N", "Asig", "Prof", "Aula"},
      {"1", "", "=HYPERLINK(\"http://e\")", "B"},
      {"", "", "", ""},
      {"", "+34", "", "-3"},
      {"3", "@SUM(A1)", "-x", ""},
  };
  // Joins the cells of each row with tabs, so a row of four blanks becomes three tabs.
  static std::vector<std::string> Joined(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::string> lines;
    for (const auto& row : rows) {
      std::string line;
      for (std::size_t c = 0; c < row.size(); ++c) line += (c > 0 ? "\t" : "") + row[c];
      lines.push_back(line);
    }
    return lines;
  }

  Report blank;
  int blankRow = 0;
};

// HTML is preceded by the reader's charset line and one <table>. RTF and the workbook need no
// prefix.
TEST_F(BlankFieldsExportTest, EveryValueStaysUnderItsHeadingInEveryTableFormat) {
  std::vector<std::string> expected = Joined(kRows);
  std::vector<std::string> html = expected;
  html.insert(html.begin(), {"charset\tutf-8", "<table>"});
  EXPECT_EQ(Read("html", Export(ExportHtml, "lista.htm")), html);
  if (HasCommand("unrtf")) {
    EXPECT_EQ(Read("rtf", Export(ExportRtf, "lista.rtf")), expected);
  }
  if (CommandSucceeds("/usr/bin/python3 -c 'import openpyxl'")) {
    EXPECT_EQ(Read("xlsx", Export(ExportXlsx, "lista.xlsx")), expected);
  }
  // A spreadsheet opening the CSV shows the formulas as texts and keeps -3 a number.
  std::vector<std::vector<std::string>> csv = kRows;
  // Cells starting with '=', '+', '@' or '-' followed by a letter get a leading apostrophe; "+34"
  // is marked too, while "-3" stays as written.
  for (auto* cell : {&csv[1][2], &csv[3][1], &csv[4][1], &csv[4][2]}) cell->insert(0, "'");
  EXPECT_EQ(Read("csv", Export(ExportCsv, "lista.csv")), Joined(csv));
}

// A WMF export's first page is previa1.wmf, so that is the file given content "antes" and mode
// 0640; after the export it must still carry that mode.
TEST_F(ExportFiltersTest, EveryExportKeepsTheModeOfTheFileItReplaces) {
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  for (const ExportFilter& filter : FileExportFilters()) {
    SCOPED_TRACE(filter.Description);
    const fs::path target = dir / ("previa" + filter.Extension);
    const fs::path written = filter.Extension == ".wmf" ? dir / "previa1.wmf" : target;
    dir.Write(written.filename().string(), "antes");
    fs::permissions(written, mode);
    ASSERT_TRUE(filter.Write(model, target));
    EXPECT_EQ(fs::status(written).permissions(), mode);
  }
}

}  // namespace
}  // namespace zuriplan::testing

namespace zuriplan::testing {
namespace {

// A table a report places its texts in, as a timetable of all teachers prints it: cut into two
// strips of two hour columns, each on its own page under its own headings (the second strip
// begins in the middle of Monday and names it again), cells of two lines of two items, blank
// cells and headings padded with blanks, under a title placed by position.
class TableExportTest : public ExportFiltersTest {
 protected:
  // Each of the two 800 by 1100 pages gets a header band with the title and page number, which
  // have no table place. It also gets the day and hour headings, and two detail bands for Ana and
  // Luis. The strip on page p starts at column 1 + 2p, so page 0 holds columns 1 and 2 and page 1
  // holds columns 3 and 4.
  TableExportTest() {
    model = {};
    for (int page = 0; page < 2; ++page) {
      const std::string number = std::to_string(page + 1);
      model.Pages.push_back({800, 1100, {}, {}});
      const int header = Band(BandKind::PageHeader, page);
      Text(header, "Horarios", 0, 0);
      Text(header, "P.: " + number, 600, 0);
      const int first = 1 + 2 * page;  // the strip's first column
      Text(header, " Lunes", 100, 30, TablePlace{0, 0, first}, page == 1);
      if (page == 1) Text(header, " Martes", 200, 30, TablePlace{0, 0, first + 1});
      const char* hours[] = {" 1", " 2", " 3", " 1"};
      for (int c = 0; c < 2; ++c)
        Text(header, hours[2 * page + c], 100.0 + 100 * c, 45, TablePlace{0, 1, first + c});
      for (int teacher = 0; teacher < 2; ++teacher) {
        const int row = Band(BandKind::Detail, page);
        Text(row, teacher == 0 ? " Ana" : " Luis", 0, 0, TablePlace{0, 2 + teacher, 0});
        // A cell belongs to teacher Column / 10 and to page (Column % 10 - 1) / 2. For example,
        // {"x", 14} belongs to teacher 1, column 4 and page 1, and it is shifted right by 100 ×
        // ((4 - 1) % 2) = 100.
        for (const auto& [text, column, line, left] : kCells)
          if (column / 10 == teacher && (column % 10 - 1) / 2 == page)
            Text(row, text, left + 100.0 * ((column % 10 - 1) % 2), 4 + 20.0 * line,
                 TablePlace{0, 2 + teacher, column % 10, line});
      }
    }
  }

  // Detail bands on page 0 start at 150 and every other band at 50. The index returned is the
  // band's position in model.Bands.
  int Band(BandKind kind, int page) {
    model.Bands.push_back(
        {kind, page, {50, page == 0 && kind == BandKind::Detail ? 150.0 : 50, 700, 60}});
    return static_cast<int>(model.Bands.size()) - 1;
  }
  void Text(int band, std::string text, double left, double top) {
    Text(band, std::move(text), left, top, std::nullopt);
  }
  // Every text is 30 by 16, offset 50 from the left and from the band's top, and added to the page
  // that owns the band.
  void Text(int band, std::string text, double left, double top, std::optional<TablePlace> place,
            bool repeated = false) {
    PageText printed;
    printed.Text = std::move(text);
    printed.Bounds = {50 + left, model.Bands[band].Bounds.Top + top, 30, 16};
    printed.Band = band;
    printed.Place = place;
    printed.Repeated = repeated;
    model.Pages[model.Bands[band].Page].Items.push_back(printed);
  }

  struct Cell {
    const char* Text;
    int Column;  // teacher × 10 + column
    int Line;
    double Left;
  };
  // Items in the order a cell paints them, not their order on the line.
  const std::vector<Cell> kCells = {{"3EA", 1, 0, 140}, {"LEN", 1, 0, 105}, {"MAT", 1, 1, 105},
                                    {"2B ", 1, 1, 140}, {" ", 2, 0, 105},   {"ING", 3, 0, 105},
                                    {"1A", 3, 0, 140},  {".", 12, 0, 105},  {"x", 14, 0, 105}};
  // Page 2 repeats "Lunes" for column 3, but the joined table shows it once. The two lines of a
  // cell are joined with a literal \n, and the trailing blank of "2B " is dropped.
  const std::vector<std::string> kTable = {"\tLunes\t\t\tMartes", "\t1\t2\t3\t1",
                                           "Ana\tLEN 3EA\\nMAT 2B\t\tING 1A\t", "Luis\t\t.\t\tx"};
  // Each strip's own rows, with column 1 of page 2 holding what the joined table has in column 3.
  const std::vector<std::vector<std::string>> kPages = {
      {"\tLunes\t", "\t1\t2", "Ana\tLEN 3EA\\nMAT 2B\t", "Luis\t\t."},
      {"\tLunes\tMartes", "\t3\t1", "Ana\tING 1A\t", "Luis\t\tx"}};
};

// The workbook pads the header to the five columns of its widest row.
TEST_F(TableExportTest, TheSingleTableFormatsJoinTheStripsIntoWholeRows) {
  std::vector<std::string> expected = {"Horarios\tP.: 1"};
  expected.insert(expected.end(), kTable.begin(), kTable.end());
  EXPECT_EQ(Read("csv", Export(ExportCsv, "tabla.csv")), expected);
  if (!CommandSucceeds("/usr/bin/python3 -c 'import openpyxl'"))
    GTEST_SKIP() << "python3-openpyxl is not installed";
  expected[0] += "\t\t\t";  // a grid as wide as its widest row
  EXPECT_EQ(Read("xlsx", Export(ExportXlsx, "tabla.xlsx")), expected);
}

// HTML and RTF repeat the header on each page; RTF marks the break with "<page>".
TEST_F(TableExportTest, ThePageFormatsShowEachStripUnderItsOwnHeadings) {
  std::vector<std::string> html = {"charset\tutf-8"};
  std::vector<std::string> rtf;
  for (int page = 0; page < 2; ++page) {
    const std::string header = "Horarios\tP.: " + std::to_string(page + 1);
    html.insert(html.end(), {"<table>", header});
    html.insert(html.end(), kPages[page].begin(), kPages[page].end());
    if (page > 0) rtf.push_back("<page>");
    rtf.push_back(header);
    rtf.insert(rtf.end(), kPages[page].begin(), kPages[page].end());
  }
  EXPECT_EQ(Read("html", Export(ExportHtml, "tabla.htm")), html);
  if (HasCommand("unrtf")) {
    EXPECT_EQ(Read("rtf", Export(ExportRtf, "tabla.rtf")), rtf);
  }

  // The text: a row's second line under its first, each cell's line at its column.
  const std::vector<std::string> text = Lines(*ReadWholeFile(Export(ExportText, "tabla.txt")));
  // Finds the first line containing `part` and its column. If the part is missing it records a
  // failure and returns npos for both.
  const auto at = [&](const std::string& part) {
    for (std::size_t line = 0; line < text.size(); ++line)
      if (const std::size_t column = text[line].find(part); column != std::string::npos)
        return std::pair{line, column};
    ADD_FAILURE() << part << " is not in the text";
    return std::pair{std::string::npos, std::string::npos};
  };
  // A cell's first line shares the teacher's line, its second line sits directly below, and both
  // lines start at the same column.
  EXPECT_EQ(at("Ana").first, at("LEN 3EA").first);
  EXPECT_EQ(at("MAT 2B").first, at("LEN 3EA").first + 1);
  EXPECT_EQ(at("MAT 2B").second, at("LEN 3EA").second);
  EXPECT_TRUE(text[at("Luis").first].ends_with(" .")) << text[at("Luis").first];
}

// A group's timetable as its print places it in a table: a lesson of two hours printed once in a
// block whose cell takes both hours, and a lesson that reaches into part of the next hour, whose
// items the print keeps there for the tables only.
class MergedTableTest : public ExportFiltersTest {
 protected:
  // "EF" spans hours 1 and 2 of Monday. "MAT" prints at hour 2 of Tuesday, and its hour-3 copy is
  // TableOnly, so it never reaches the page.
  MergedTableTest() {
    model = {};
    model.Pages.push_back({800, 1100, {}, {}});
    model.Bands.push_back({BandKind::Detail, 0, {50, 50, 700, 200}});
    Put("Lunes", 100, 0, {0, 0, 1});
    Put("Martes", 200, 0, {0, 0, 2});
    for (int hour = 1; hour <= 3; ++hour) Put(std::to_string(hour), 0, 40.0 * hour, {0, hour, 0});
    TablePlace block{0, 1, 1};
    block.RowSpan = 2;
    Put("EF", 100, 40, block);
    Put("MAT", 200, 80, {0, 2, 2});
    TablePlace reached{0, 3, 2};
    reached.TableOnly = true;
    Put("MAT", 200, 120, reached);
  }

  // TableOnly texts go to TableOnlyTexts instead of Items, so only the table exports see them.
  void Put(std::string text, double left, double top, const TablePlace& place) {
    PageText printed;
    printed.Text = std::move(text);
    printed.Bounds = {50 + left, 50 + top, 30, 16};
    printed.Place = place;
    Page& page = model.Pages[0];
    if (place.TableOnly) {
      page.TableOnlyTexts.push_back(printed);
    } else {
      page.Items.push_back(printed);
    }
  }

  // The table as the page shows it, and as a reader of the merged cells finds it.
  const std::vector<std::string> kAsPrinted = {"\tLunes\tMartes", "1\tEF\t", "2\t\tMAT", "3\t\t"};
  // The merged readers repeat a spanned cell in every row it covers and include the table-only
  // "MAT" at hour 3.
  const std::vector<std::string> kMerged = {"\tLunes\tMartes", "1\tEF\t", "2\tEF\tMAT", "3\t\tMAT"};
};

// CSV and text follow the printed page, so the text holds "MAT" on exactly one line. The "-merged"
// reader modes expand the spans and the table-only text.
TEST_F(MergedTableTest, TheFormatsThatMergeTakeEveryHourOfALessonTheOthersShowThePage) {
  EXPECT_EQ(Read("csv", Export(ExportCsv, "grupo.csv")), kAsPrinted);
  const std::vector<std::string> text = Lines(*ReadWholeFile(Export(ExportText, "grupo.txt")));
  EXPECT_EQ(
      std::count_if(text.begin(), text.end(),
                    [](const std::string& line) { return line.find("MAT") != std::string::npos; }),
      1);

  std::vector<std::string> html = {"charset\tutf-8", "<table>"};
  html.insert(html.end(), kMerged.begin(), kMerged.end());
  EXPECT_EQ(Read("html-merged", Export(ExportHtml, "grupo.htm")), html);
  // The block's cell takes the hour below it: that hour's row holds no cell of its own there.
  html[4] = "2\t\tMAT";
  // The plain reader rereads the same HTML file without expanding spans.
  EXPECT_EQ(Read("html", dir / "grupo.htm"), html);
  if (HasCommand("unrtf")) {
    EXPECT_EQ(Read("rtf-merged", Export(ExportRtf, "grupo.rtf")), kMerged);
    // Read as printed, without expanding spans, the RTF's row for hour 2 has an empty Monday cell.
    EXPECT_EQ(Read("rtf", dir / "grupo.rtf")[2], "2\t\tMAT");
  }
  if (!CommandSucceeds("/usr/bin/python3 -c 'import openpyxl'"))
    GTEST_SKIP() << "python3-openpyxl is not installed";
  EXPECT_EQ(Read("xlsx-merged", Export(ExportXlsx, "grupo.xlsx")), kMerged);
  // The plain reader sees the workbook's merged block only in its first row, so hour 2 reads empty
  // on Monday.
  EXPECT_EQ(Read("xlsx", dir / "grupo.xlsx")[2], "2\t\tMAT");
}

}  // namespace
}  // namespace zuriplan::testing
