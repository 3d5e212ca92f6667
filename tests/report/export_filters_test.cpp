// Each export filter's file read back by an independent reader: Python's csv and html.parser,
// openpyxl, unrtf and libwmf's wmf2svg.
#include <filesystem>

#include "platform/report/export_filters.h"
#include "platform/report/report_run.h"
#include "platform/text/atomic_file.h"
#include "platform/text/cp1252.h"
#include "tests/report/report_test_support.h"
#include "tests/report/two_page_report.h"
#include "tests/support/spanish_locale.h"

namespace zuriplan::testing {
namespace {

namespace fs = std::filesystem;

const std::string kReader = std::string(ZURIPLAN_TESTS) + "/report/read_export.py";

class ExportFiltersTest : public ::testing::Test {
 protected:
  ExportFiltersTest() {
    BuildTwoPageReport(report, row);
    model = RunReport(report);
  }

  fs::path Export(const ExportWriter& filter,
                  const char* name) {
    const fs::path path = dir / name;
    std::string error;
    EXPECT_TRUE(filter(model, path, error)) << error;
    return path;
  }

  std::vector<std::string> Read(const char* format, const fs::path& path) {
    return Lines(CommandOutput("/usr/bin/python3 " + ShellQuoted(kReader) + " " + format + " " +
                               ShellQuoted(path.string())));
  }

  static std::string Row(int n) { return "Nº " + std::to_string(n) + "\t" + RowName(n) + "\t" + kQuotedText; }

  TempDir dir;
  Report report;
  int row = 0;
  PageModel model;
};

TEST_F(ExportFiltersTest, CsvHoldsOneTableWithTheFirstPageHeader) {
  ASSERT_EQ(model.Pages.size(), 2u);
  const std::vector<std::string> expected = {"Lista ½ ñ\tP.: 1", Row(1), Row(2), Row(3), Row(4)};
  EXPECT_EQ(Read("csv", Export(ExportCsv, "lista.csv")), expected);
}

TEST_F(ExportFiltersTest, HtmlHoldsEachPageEscaped) {
  const std::vector<std::string> expected = {
      "charset\tutf-8", "<table>", "Lista ½ ñ\tP.: 1", Row(1), Row(2),
      "<table>",        "Lista ½ ñ\tP.: 2", Row(3), Row(4)};
  EXPECT_EQ(Read("html", Export(ExportHtml, "lista.htm")), expected);
}

TEST_F(ExportFiltersTest, SpreadsheetHoldsTheTable) {
  if (!CommandSucceeds("/usr/bin/python3 -c 'import openpyxl'"))
    GTEST_SKIP() << "python3-openpyxl is not installed";
  // A grid as wide as its widest row.
  const std::vector<std::string> expected = {"Lista ½ ñ\tP.: 1\t", Row(1), Row(2), Row(3), Row(4)};
  EXPECT_EQ(Read("xlsx", Export(ExportXlsx, "lista.xlsx")), expected);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

TEST_F(ExportFiltersTest, TextHoldsThePagesPartedByAFormFeed) {
  std::string error;
  const std::string text = *ReadWholeFile(Export(ExportText, "lista.txt"), error);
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

TEST_F(ExportFiltersTest, RtfReadsBackThroughUnrtf) {
  if (!HasCommand("unrtf")) GTEST_SKIP() << "unrtf is not installed";
  const fs::path path = Export(ExportRtf, "lista.rtf");
  // unrtf writes the document's own code page, Windows-1252.
  const std::string text = Cp1252ToUtf8(CommandOutput("unrtf --text " + ShellQuoted(path.string())));
  for (const std::string& expected : {std::string("Lista ½ ñ"), std::string("P.: 2"), RowName(4),
                                      std::string("Nº 3"), kQuotedText})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
}

TEST_F(ExportFiltersTest, MetafilesHoldOnePageEach) {
  if (!HasCommand("wmf2svg")) GTEST_SKIP() << "libwmf-bin is not installed";
  Export(ExportWmf, "lista.wmf");
  const std::vector<fs::path> pages = WmfPagePaths(dir / "lista.wmf", 2);
  ASSERT_EQ(pages[1], dir / "lista2.wmf");
  for (int page = 0; page < 2; ++page) {
    SCOPED_TRACE(page);
    const fs::path svg = dir / ("page" + std::to_string(page) + ".svg");
    CommandOutput("wmf2svg -o " + ShellQuoted(svg.string()) + " " + ShellQuoted(pages[page].string()) +
                  " 2>&1");
    const std::vector<std::string> texts = Read("svg", svg);
    const std::vector<std::string> expected = {
        "Lista ½ ñ", "P.: " + std::to_string(page + 1),
        "Nº " + std::to_string(2 * page + 1), RowName(2 * page + 1), kQuotedText,
        "Nº " + std::to_string(2 * page + 2), RowName(2 * page + 2), kQuotedText};
    EXPECT_EQ(texts, expected);
  }
}

// A Spanish locale writes a decimal comma through the C library: every format writes the same
// under it as under "C", and the workbook's numbers (its page margins) stay readable.
TEST_F(ExportFiltersTest, EveryFormatIsWrittenTheSameUnderASpanishLocale) {
  const bool xlsx = CommandSucceeds("/usr/bin/python3 -c 'import openpyxl'");
  const auto bytesOf = [&](const ExportFilter& filter, const fs::path& path) {
    if (filter.Extension == ".xlsx") return xlsx ? Read("xlsx-parts", path) : std::vector<std::string>{};
    std::vector<std::string> files;
    for (const fs::path& page : filter.Extension == ".wmf" ? WmfPagePaths(path, 2) : std::vector{path}) {
      std::string error;
      files.push_back(ReadWholeFile(page, error).value_or("unreadable: " + error));
    }
    return files;
  };
  std::vector<std::vector<std::string>> classic;
  for (const ExportFilter& filter : FileExportFilters())
    classic.push_back(bytesOf(filter, Export(filter.Write, ("c" + filter.Extension).c_str())));
  const SpanishLocale spanish;
  ASSERT_TRUE(spanish.Set()) << "the locale es_ES.UTF-8 is not generated: run scripts/setup";
  const std::vector<ExportFilter> filters = FileExportFilters();
  for (std::size_t i = 0; i < filters.size(); ++i) {
    SCOPED_TRACE(filters[i].Description);
    EXPECT_EQ(bytesOf(filters[i], Export(filters[i].Write, ("es" + filters[i].Extension).c_str())), classic[i]);
  }
  char probe[8];
  std::snprintf(probe, sizeof probe, "%.1f", 2.5);
  EXPECT_STREQ(probe, "2,5") << "the export left the locale as it found it";
  if (!xlsx) GTEST_SKIP() << "python3-openpyxl is not installed";
  EXPECT_EQ(CommandOutput("/usr/bin/python3 -c " +
                          ShellQuoted("import openpyxl,sys\nprint(openpyxl.load_workbook(sys.argv[1]).active"
                                      ".page_margins.left)") +
                          " " + ShellQuoted((dir / "es.xlsx").string())),
            "0.7\n");
}

TEST_F(ExportFiltersTest, AnExportIntoAMissingFolderFailsAndLeavesNoFile) {
  for (const ExportFilter& filter : FileExportFilters()) {
    SCOPED_TRACE(filter.Description);
    std::string error;
    EXPECT_FALSE(filter.Write(model, dir / "falta" / ("lista" + filter.Extension), error));
    EXPECT_FALSE(error.empty());
  }
  EXPECT_FALSE(fs::exists(dir / "falta"));
  EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST_F(ExportFiltersTest, AFailedExportKeepsThePreviousFile) {
  // A folder standing where the file would go cannot be replaced by it.
  for (const ExportFilter& filter : FileExportFilters()) {
    SCOPED_TRACE(filter.Description);
    const fs::path target = dir / ("previa" + filter.Extension);
    fs::create_directory(filter.Extension == ".wmf" ? dir / "previa1.wmf" : target);
    std::string error;
    EXPECT_FALSE(filter.Write(model, target, error));
    EXPECT_FALSE(error.empty());
  }
  for (const auto& entry : fs::directory_iterator(dir.Path()))
    EXPECT_TRUE(entry.is_directory()) << entry.path();
}

// A list whose rows leave fields blank in several columns, with texts a spreadsheet would run
// as formulas beside numbers it must keep.
class BlankFieldsExportTest : public ExportFiltersTest {
 protected:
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
    detail.BeforePrint = [this, fields](ReportBand&, bool&) {
      for (int c = 0; c < 4; ++c) fields[c]->Caption = kRows[blankRow][c];
    };
    blank.BeforePrint = [this](Report&, bool&) { blankRow = 0; };
    blank.OnNeedData = [this](bool& more) { more = ++blankRow < static_cast<int>(kRows.size()); };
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

TEST_F(BlankFieldsExportTest, EveryValueStaysUnderItsHeadingInEveryTableFormat) {
  std::vector<std::string> expected = Joined(kRows);
  std::vector<std::string> html = expected;
  html.insert(html.begin(), {"charset\tutf-8", "<table>"});
  EXPECT_EQ(Read("html", Export(ExportHtml, "lista.htm")), html);
  if (CommandSucceeds("/usr/bin/python3 -c 'import openpyxl'")) {
    EXPECT_EQ(Read("xlsx", Export(ExportXlsx, "lista.xlsx")), expected);
  }
  // A spreadsheet opening the CSV shows the formulas as texts and keeps -3 a number.
  std::vector<std::vector<std::string>> csv = kRows;
  for (auto* cell : {&csv[1][2], &csv[3][1], &csv[4][1], &csv[4][2]}) cell->insert(0, "'");
  EXPECT_EQ(Read("csv", Export(ExportCsv, "lista.csv")), Joined(csv));
}

TEST_F(ExportFiltersTest, EveryExportKeepsTheModeOfTheFileItReplaces) {
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  for (const ExportFilter& filter : FileExportFilters()) {
    SCOPED_TRACE(filter.Description);
    const fs::path target = dir / ("previa" + filter.Extension);
    const fs::path written = filter.Extension == ".wmf" ? dir / "previa1.wmf" : target;
    dir.Write(written.filename().string(), "antes");
    fs::permissions(written, mode);
    std::string error;
    ASSERT_TRUE(filter.Write(model, target, error)) << error;
    EXPECT_EQ(fs::status(written).permissions(), mode);
  }
}

}  // namespace
}  // namespace zuriplan::testing
