/*
 * Tests the print commands and the lists they preview, then the layout and exports of the sample
 * school's lists. `ListPrintCommandsTest` builds `TimetablePrintCommands` over the fixture's
 * tables, with a dialog answer that presses OK or Cancel on the page form and a `RunningPreview`
 * that runs each report into a page model the tests inspect. Those tests check which report each
 * command runs, what a cancel or an unreadable table does, and that a read failing mid-walk gives
 * the table back as it was. The `SampleSchoolListsTest` cases judge every list's first page:
 * overlapping texts, values under their titles, one cell per heading in each export format, and
 * the cross table read back cell by cell. XLSX and RTF are checked only when their readers are
 * installed, and some first pages are rendered as screenshots.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <filesystem>
#include <map>
#include <numeric>
#include <set>

#include "database/table_transfer.h"
#include "generation/headless_school.h"
#include "platform/dbf/dbf_error.h"
#include "platform/report/export_filters.h"
#include "platform/report/export_rows.h"
#include "platform/report/pdf_export.h"
#include "platform/report/qt_text_measure.h"
#include "platform/text/ascii_case.h"
#include "platform/text/atomic_file.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "printing/all_timetables_report.h"
#include "printing/conf_imp_form.h"
#include "printing/connections_report.h"
#include "printing/cross_table_report.h"
#include "printing/preference_summary_report.h"
#include "printing/solution_list_reports.h"
#include "printing/structure_report.h"
#include "printing/table_listing_report.h"
#include "printing/timetable_print_commands.h"
#include "solution/report_tables.h"
#include "tests/printing/list_reports_fixture.h"
#include "tests/printing/sample_school_fixture.h"
#include "tests/report/report_test_support.h"
#include "tests/support/command_output.h"
#include "tests/support/quiet_transfer.h"
#include "tests/support/spanish_locale.h"

namespace zuriplan::testing {
namespace {

namespace fs = std::filesystem;

// Runs each report it is asked to preview into a `PageModel` kept in `Runs`, after letting
// `BeforeRun` hook the report if set. It answers true only when the run produced at least one
// page, so a list without rows counts as nothing previewed.
class RunningPreview : public ReportPreview {
 public:
  bool Preview(Report& report) override {
    if (BeforeRun) BeforeRun(report);
    Runs.push_back(RunReport(report));
    return !Runs.back().Pages.empty();
  }
  std::function<void(Report&)> BeforeRun;
  std::vector<PageModel> Runs;
};

// Treats every dialog as a `TFormConfImp`, so it only works for commands that show that form. It
// clicks `BOK` and returns the result the click leaves on the dialog.
int PressOk(QDialog& dialog) {
  static_cast<TFormConfImp&>(dialog).BOK->click();
  return dialog.result();
}

// Like `PressOk`, but clicks `BitBtn1`; the cancel test shows that this answer makes every command
// preview nothing.
int PressCancel(QDialog& dialog) {
  static_cast<TFormConfImp&>(dialog).BitBtn1->click();
  return dialog.result();
}

class ListPrintCommandsTest : public ListReportsFixture {
 protected:
  // The dialog callback counts each dialog in `dialogs` before answering, so tests can tell how
  // many page dialogs a command asked. It captures `this`, so the commands must not outlive the
  // fixture whose `preview` and counter they use.
  TimetablePrintCommands Commands(std::function<int(QDialog&)> answer) {
    return TimetablePrintCommands({nullptr, model, options, messages, dataMod, host,
                                   [this, answer](QDialog& dialog) {
                                     ++dialogs;
                                     return answer(dialog);
                                   },
                                   [](QDialog&) {}, preview, measure});
  }

  RunningPreview preview;
  int dialogs = 0;
};

// The table list and the structure list of the teachers tab are told apart by the texts each
// carries. The plain list has one detail band per used teacher.
TEST_F(ListPrintCommandsTest, TheTeachersTabListsTheTableOrTheStructure) {
  auto commands = Commands(PressOk);
  EXPECT_TRUE(commands.PreviewListReport(ListReport::Listas, ListedTable::Prof));
  ASSERT_EQ(preview.Runs.size(), 1u);
  EXPECT_EQ(CountText(preview.Runs[0], "Lista de profesores"), 1);
  EXPECT_EQ(BandTexts(preview.Runs[0], BandKind::Detail).size(),
            static_cast<std::size_t>(kUsedResources));
  EXPECT_EQ(CountText(preview.Runs[0], "Zuriplan 6"), 1);
  EXPECT_TRUE(commands.PreviewListReport(ListReport::EstructPr, ListedTable::Prof));
  ASSERT_EQ(preview.Runs.size(), 2u);
  EXPECT_EQ(CountText(preview.Runs[1], "Zuriplan 5"), 1);
  EXPECT_EQ(CountText(preview.Runs[1], "Teacher 3"), 1);
  // After both previews the teachers table must not be left with its controls disabled.
  EXPECT_FALSE(dataMod.TablaProf.ControlsDisabled());
}

// Rows are added with NASIG 7 before NASIG 2, yet "primera" must print first: the list orders by
// NASIG, not by insertion. The NASIG column itself is not printed anywhere.
TEST_F(ListPrintCommandsTest, TheIncidentsListTheirTextsInLineOrder) {
  dbf::Table incidents(dataMod.Session());
  incidents.SetDatabaseName(dataMod.Database.DatabaseName());
  incidents.SetTableName("Inciden.dbf");
  incidents.Open();
  AddRow(incidents, {{"NASIG", "7"}, {"TEXTO", "segunda"}});
  AddRow(incidents, {{"NASIG", "2"}, {"TEXTO", "primera"}});
  incidents.Close();
  auto commands = Commands(PressOk);
  EXPECT_TRUE(commands.PreviewListReport(ListReport::Listas, ListedTable::Incidents));
  ASSERT_EQ(preview.Runs.size(), 1u);
  EXPECT_EQ(BandTexts(preview.Runs[0], BandKind::Detail),
            (std::vector<std::vector<std::string>>{{"primera"}, {"segunda"}}));
  EXPECT_EQ(CountText(preview.Runs[0], "Lista de incidencias"), 1);
  EXPECT_EQ(CountText(preview.Runs[0], "NASIG"), 0);
}

// Cancelling answers false for each of the three list reports and for the solution list, which is
// four dialogs in all. Nothing is run, and both tables get their controls back.
TEST_F(ListPrintCommandsTest, CancelInThePageDialogPreviewsNothing) {
  auto commands = Commands(PressCancel);
  for (ListReport report : {ListReport::Listas, ListReport::EstructPr, ListReport::ConexPrint})
    EXPECT_FALSE(commands.PreviewListReport(report, ListedTable::Prof));
  EXPECT_FALSE(commands.PreviewSolutionList(ListReport::Listasd, "libres"));
  EXPECT_EQ(dialogs, 4);
  EXPECT_TRUE(preview.Runs.empty());
  EXPECT_FALSE(dataMod.TablaProf.ControlsDisabled());
  EXPECT_FALSE(dataMod.TablaReasig.ControlsDisabled());
}

// The added reassignment row must show up in the "libres" list. A frame list name of "infoprof"
// with the same report previews nothing and adds no run.
TEST_F(ListPrintCommandsTest, TheSolutionListsFollowTheListTheFrameFilled) {
  dataMod.TablaReasig.Open();
  AddRow(dataMod.TablaReasig, {{"NUM", "1"}, {"ASIG", "S1"}, {"PROFR", "T2"}});
  auto commands = Commands(PressOk);
  EXPECT_TRUE(commands.PreviewSolutionList(ListReport::Listasd, "libres"));
  ASSERT_EQ(preview.Runs.size(), 1u);
  EXPECT_EQ(CountText(preview.Runs[0], "Sesiones reasignadas"), 1);
  EXPECT_EQ(CountText(preview.Runs[0], "T2"), 1);
  EXPECT_FALSE(commands.PreviewSolutionList(ListReport::Listasd, "infoprof"));
  EXPECT_EQ(preview.Runs.size(), 1u);
}

// The incidents file is matched upper-cased, so it is removed whatever case it has on disk. The
// command must then fail without a run and leave exactly one message for the host.
TEST_F(ListPrintCommandsTest, AnUnreadableTableSaysSoAndPreviewsNothing) {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(dir.Path()))
    if (AsciiUpper(entry.path().filename().string()) == "INCIDEN.DBF")
      fs::remove(entry.path(), ignored);
  auto commands = Commands(PressOk);
  EXPECT_FALSE(commands.PreviewListReport(ListReport::Listas, ListedTable::Incidents));
  EXPECT_TRUE(preview.Runs.empty());
  ASSERT_EQ(host.Messages.size(), 1u);
}

// The data module's table is frozen when a read fails halfway through the walk: the failure is
// shown and the table gets its controls back, and its row. Tables are read whole when opened, so
// the failing read is raised from the second detail band.
TEST_F(ListPrintCommandsTest, AReadErrorInTheWalkGivesTheFrozenTableBack) {
  // One data-entry list and two solution lists. `FrameList` picks the command: when it is null,
  // `PreviewListReport` is used with `Listed`.
  const struct {
    ListReport Report;
    ListedTable Listed;
    const char* FrameList;  // the solution frame's list; null for a data-entry list
    dbf::Table& Table;
  } cases[] = {{ListReport::Listas, ListedTable::Prof, nullptr, dataMod.TablaProf},
               {ListReport::Listasd, ListedTable::None, "libres", dataMod.TablaReasig},
               {ListReport::ListasE, ListedTable::None, "TabInfHorProf", dataMod.TablaInfoProf}};
  // Each run gets a fresh `BeforePrint` with its own `rows` counter, kept across calls by the
  // mutable capture. So every report throws on its second detail band, not only the first report
  // run.
  preview.BeforeRun = [](Report& report) {
    report.FindBand(BandKind::Detail)->BeforePrint = [rows = 0](ReportBand&, bool&) mutable {
      if (++rows == 2)
        throw dbf::DbfError("cannot read dBase table: it was cut short",
                            {dbf::DbfFault::Damaged, "/program/prof.dbf"});
    };
  };
  auto commands = Commands(PressOk);
  for (const auto& c : cases) {
    c.Table.Open();
    // Empty tables get three rows, so that the walk reaches a second detail band and row 2 exists.
    if (c.Table.IsEmpty())
      for (const char* num : {"1", "2", "3"}) AddRow(c.Table, {{"NUM", num}});
    // The row is set to 2 before the preview; checking it afterwards shows the walk puts the
    // cursor back.
    ASSERT_TRUE(c.Table.MoveTo(2));
    // Cleared for each case, so the one-message check counts only that case's message.
    host.Messages.clear();
    EXPECT_FALSE(c.FrameList != nullptr ? commands.PreviewSolutionList(c.Report, c.FrameList)
                                        : commands.PreviewListReport(c.Report, c.Listed))
        << c.Table.TableName();
    ASSERT_EQ(host.Messages.size(), 1u) << c.Table.TableName();
    // Every case reports prof.dbf, because the thrown fault carries that path, whichever table is
    // being walked.
    EXPECT_EQ(host.Messages[0].Text, "el archivo prof.dbf está dañado o no es un archivo dBase");
    EXPECT_FALSE(c.Table.ControlsDisabled()) << c.Table.TableName();
    EXPECT_EQ(c.Table.Position(), 2) << c.Table.TableName();
  }
}

// Renders the first page of the PDF into the screenshots for a person to look at.
void RenderFirstPage(const fs::path& pdf, const std::string& name) {
  // pdftoppm renders only page 1 at 70 dpi. With `-singlefile` it appends ".png" to the given
  // name, which is why the existence check adds it. The command's output is ignored; only the file
  // is checked.
  const fs::path png = fs::path(ZURIPLAN_SCREENSHOTS) / name;
  CommandOutput("pdftoppm -png -r 70 -f 1 -l 1 -singlefile " + ShellQuoted(pdf.string()) + " " +
                ShellQuoted(png.string()));
  EXPECT_TRUE(fs::exists(png.string() + ".png"));
}

// What a text covers as it prints: its measured width placed by its alignment, cut by its clip.
ReportRect Drawn(const PageText& text, const TextMeasure& measure) {
  // Example: bounds with Left 10 and Width 100 and a text 40 wide. Right alignment gives left
  // 110−40=70, centre gives 10+(100−40)/2=40, and left alignment keeps 10. Intersecting with the
  // clip drops what the clip hides, so hidden parts never count as overlap.
  const double width = measure.TextWidth(text.Font, text.Text);
  double left = text.Bounds.Left;
  if (text.Alignment == TextAlignment::Right) left = text.Bounds.Right() - width;
  if (text.Alignment == TextAlignment::Centre)
    left = text.Bounds.Left + (text.Bounds.Width - width) / 2;
  return ReportRect{left, text.Bounds.Top, width, text.Bounds.Height}.Intersected(text.Clip);
}

bool Intersect(const ReportRect& a, const ReportRect& b) { return !a.Intersected(b).Empty(); }

// Only the first page is judged, and empty texts are skipped because they draw nothing.
TEST_F(SampleSchoolListsTest, NoListPrintsTwoTextsOverOneAnotherACutTitleOrATilde) {
  for (const RunList& list : EveryList()) {
    SCOPED_TRACE(list.Name);
    if (list.Pages.Pages.empty()) continue;  // a list without rows prints nothing
    std::vector<const PageText*> texts;
    for (const PageItem& item : list.Pages.Pages[0].Items)
      if (const auto* text = std::get_if<PageText>(&item); text && !text->Text.empty())
        texts.push_back(text);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const PageText& text = *texts[i];
      EXPECT_EQ(text.Text.find('~'), std::string::npos) << text.Text;
      // Page-header texts must fit their clip, with half a unit of slack for rounding in
      // measurement.
      if (list.Pages.Bands[text.Band].Kind == BandKind::PageHeader) {
        EXPECT_LE(measure.TextWidth(text.Font, text.Text), text.Clip.Width + 0.5)
            << "\"" << text.Text << "\" is cut";
      }
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        // Only texts of the same band are compared pair by pair.
        if (texts[j]->Band != text.Band) continue;
        EXPECT_FALSE(Intersect(Drawn(text, measure), Drawn(*texts[j], measure)))
            << "\"" << text.Text << "\" and \"" << texts[j]->Text << "\" overlap";
      }
    }
  }
}

// In the lists laid out at fixed places, every value of a line starts under its own column's
// title: not left of it, and not as far as the next title.
TEST_F(SampleSchoolListsTest, EveryValueOfTheConnectionAndStructureListsStandsUnderItsTitle) {
  for (const RunList& list : EveryList()) {
    // Only lists whose lines are sub-detail bands are judged, and only when they printed a page.
    if (list.DataBand != BandKind::SubDetail || list.Pages.Pages.empty()) continue;
    SCOPED_TRACE(list.Name);
    // The titles: the lowest row of texts of the first detail band.
    std::vector<const PageText*> titles;
    // Keyed by band, so each sub-detail band's texts form one line.
    std::map<int, std::vector<const PageText*>> lines;  // by sub-detail band
    int firstDetail = -1;
    for (const PageItem& item : list.Pages.Pages[0].Items) {
      const auto* text = std::get_if<PageText>(&item);
      if (text == nullptr) continue;
      const BandKind kind = list.Pages.Bands[text->Band].Kind;
      // Only the first detail band's texts can be titles.
      if (kind == BandKind::Detail && firstDetail < 0) firstDetail = text->Band;
      if (kind == BandKind::Detail && text->Band == firstDetail) {
        // Keeps the lowest row of texts. A text more than 1 below the current row starts a new
        // row; one within 1 of it joins. Example: with a row at 20, a text at 40 restarts the row
        // at 40, one at 39.5 then joins it, and one at 30 is dropped.
        if (!titles.empty() && text->Bounds.Top > titles.front()->Bounds.Top + 1) titles.clear();
        if (titles.empty() || text->Bounds.Top > titles.front()->Bounds.Top - 1)
          titles.push_back(text);
      }
      if (kind == BandKind::SubDetail) lines[text->Band].push_back(text);
    }
    const auto byLeft = [](const PageText* a, const PageText* b) {
      return a->Bounds.Left < b->Bounds.Left;
    };
    std::sort(titles.begin(), titles.end(), byLeft);
    ASSERT_EQ(titles.size(), 13u);
    ASSERT_FALSE(lines.empty());
    for (auto& [band, values] : lines) {
      // Every line has a text per title, blanks included, so after sorting by left the c-th value
      // belongs to the c-th title.
      ASSERT_EQ(values.size(), titles.size());
      std::sort(values.begin(), values.end(), byLeft);
      for (std::size_t c = 0; c < values.size(); ++c) {
        if (values[c]->Text.empty()) continue;
        const double left = Drawn(*values[c], measure).Left;
        // A value may start up to 3 units left of its title, but must start before the next
        // title's left edge.
        EXPECT_GE(left, titles[c]->Bounds.Left - 3)
            << values[c]->Text << " under " << titles[c]->Text;
        if (c + 1 < titles.size()) {
          EXPECT_LT(left, titles[c + 1]->Bounds.Left)
              << values[c]->Text << " under " << titles[c + 1]->Text;
        }
      }
    }
  }
}

// Each data row of a list has a cell under every heading, blank fields included, in each table
// format; the heading row is the one of most cells outside the data rows.
// Under a Spanish locale, as Qt sets it from the environment; the page formats open in their
// readers with the first data row's values on the first page.
TEST_F(SampleSchoolListsTest, EveryListExportsOneCellPerHeadingInEveryTableFormat) {
  // The locale is set for the whole test; failing to set it stops the test with a pointer to the
  // setup script.
  const SpanishLocale spanish;
  ASSERT_TRUE(spanish.Set()) << "the locale es_ES.UTF-8 is not generated: run scripts/setup";
  const bool xlsx = CommandSucceeds("/usr/bin/python3 -c 'import openpyxl'");
  const bool rtf = CommandSucceeds("command -v unrtf");
  for (const RunList& list : EveryList()) {
    SCOPED_TRACE(list.Name);
    if (list.Pages.Pages.empty()) continue;
    // The rows as printed define the headings: the widest row whose kind is not the data band.
    const std::vector<ExportRow> rows = TableRows(list.Pages, TableCells::AsPrinted);
    std::size_t headings = 0;
    for (const ExportRow& row : rows)
      if (row.Kind != list.DataBand) headings = std::max(headings, row.Cells.size());
    ASSERT_TRUE(ExportCsv(list.Pages, dir / "list.csv"));
    ASSERT_TRUE(ExportHtml(list.Pages, dir / "list.htm"));
    const auto csv = ReadBack("csv", dir / "list.csv");
    // The CSV reader must give one row per exported row, so row indexes line up.
    ASSERT_EQ(csv.size(), rows.size());
    int dataRows = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (rows[r].Kind != list.DataBand) continue;
      ++dataRows;
      // Each data row has exactly as many cells as the headings, blank fields included.
      EXPECT_EQ(csv[r].size(), headings) << "row " << r;
    }
    EXPECT_GT(dataRows, 0);
    // The first page's table of the HTML and the spreadsheet hold the same cells.
    const auto html = ReadBack("html", dir / "list.htm");
    // A CSV cell may start with an apostrophe that the HTML and the sheet don't have; it is
    // dropped before comparing.
    const auto unquoted = [](std::string cell) {
      return cell.starts_with("'") ? cell.substr(1) : cell;
    };
    // The reader's HTML rows sit two after the CSV's. The walk stops at the next "<table>" row,
    // which ends the first page's table.
    for (std::size_t r = 0;
         r + 2 < html.size() && html[r + 2] != std::vector<std::string>{"<table>"}; ++r) {
      ASSERT_LT(r, csv.size());
      ASSERT_EQ(html[r + 2].size(), csv[r].size()) << "row " << r;
      for (std::size_t c = 0; c < csv[r].size(); ++c)
        EXPECT_EQ(html[r + 2][c], unquoted(csv[r][c]));
    }
    // The RTF's first page: the HTML's rows, each value in its own cell (unrtf keeps no runs of
    // blanks).
    if (rtf) {
      ASSERT_TRUE(ExportRtf(list.Pages, dir / "list.rtf"));
      // Collapses runs of blanks and trims them at both ends, as unrtf does. Example: "  a  b " is
      // read as "  a  b  ", giving "a b " and then "a b". An empty cell stays empty.
      const auto squeezed = [](std::vector<std::string> row) {
        for (std::string& cell : row) {
          std::string words;
          for (const char c : cell + ' ')
            if (c != ' ' || (!words.empty() && words.back() != ' ')) words += c;
          cell = words.empty() ? words : words.substr(0, words.size() - 1);
        }
        return row;
      };
      const auto document = ReadBack("rtf", dir / "list.rtf");
      for (std::size_t r = 0;
           r < document.size() && document[r] != std::vector<std::string>{"<page>"}; ++r) {
        ASSERT_LT(r + 2, html.size());
        EXPECT_EQ(document[r], squeezed(html[r + 2])) << "row " << r;
      }
    }
    const auto firstData = std::find_if(
        rows.begin(), rows.end(), [&](const ExportRow& row) { return row.Kind == list.DataBand; });
    ASSERT_TRUE(ExportPdf(list.Pages, dir / "list.pdf"));
    std::string pdfWords;
    for (const auto& word : ReadBack("pdf-words", dir / "list.pdf"))
      if (word.size() == 4 && word[0] == "0") pdfWords += word[3] + ' ';
    ASSERT_TRUE(ExportText(list.Pages, dir / "list.txt"));
    const std::string text = ReadWholeFile(dir / "list.txt").value_or("");
    for (const ExportCell& cell : firstData->Cells) {
      // Each cell is split at blanks, and each word is looked for on its own, since the PDF reader
      // gives words and not whole cells.
      for (std::size_t start = 0; start < cell.Text.size();) {
        const std::size_t blank = std::min(cell.Text.find(' ', start), cell.Text.size());
        const std::string word = cell.Text.substr(start, blank - start);
        if (!word.empty()) {
          EXPECT_NE(pdfWords.find(word), std::string::npos) << word << " in the PDF";
        }
        start = blank + 1;
      }
      // The text export is cut at its first form feed, so only the first page is searched.
      EXPECT_NE(text.substr(0, text.find('\f')).find(cell.Text), std::string::npos)
          << cell.Text << " in the text";
    }
    if (!xlsx) continue;
    ASSERT_TRUE(ExportXlsx(list.Pages, dir / "list.xlsx"));
    const auto sheet = ReadBack("xlsx", dir / "list.xlsx");
    ASSERT_EQ(sheet.size(), csv.size());
    // Sheet cells beyond the CSV row's must be empty.
    for (std::size_t r = 0; r < csv.size(); ++r)
      for (std::size_t c = 0; c < sheet[r].size(); ++c)
        EXPECT_EQ(sheet[r][c], c < csv[r].size() ? unquoted(csv[r][c]) : "")
            << "row " << r << " column " << c;
  }
}

// The cross table on the default A4 portrait page, read back as the data-entry frame shows it:
// under each group's abbreviation, beside each teacher's, the subject of the line that joins
// them, a blank where none does. The page holds fewer groups than the sample has: the formats of
// one table hold them all in one row of titles, the page formats on the strips' pages.
TEST_F(SampleSchoolListsTest, TheCrossTableExportsEachLineUnderItsGroupBesideItsTeacher) {
  const CrossTableInput input = CrossTableOfTheSample();
  TFormListasc cross(Context(), PageSetup{}, 1, school.Model, CrossTableOfTheSample());
  // More than one strip is required; otherwise the strip pages would not be exercised.
  ASSERT_GT(cross.StripCount, 1) << "the sample's groups are wider than the page";
  const PageModel pages = RunReport(cross.QR);
  const auto abbrev = [&](const ResourceTable& table, int32_t id) {
    return Cp1252ToUtf8(FieldText(table[id].Abbrev));
  };
  std::map<std::string, int> groupColumn, teacherRow;  // from 1, by abbreviation
  // Columns and rows are numbered from 1 by their position in the input, up to the end or to the
  // first 29999.
  for (std::size_t g = 0; g < input.Groups.size() && input.Groups[g] != 29999; ++g)
    groupColumn[abbrev(school.Model.Groups, input.Groups[g])] = static_cast<int>(g) + 1;
  for (std::size_t t = 0; t < input.Teachers.size() && input.Teachers[t] != 29999; ++t)
    teacherRow[abbrev(school.Model.Teachers, input.Teachers[t])] = static_cast<int>(t) + 1;
  // CSV and HTML are always judged; XLSX and RTF are judged only when their readers are present.
  std::vector<std::pair<std::string, fs::path>> files = {{"csv", dir / "cuadro.csv"},
                                                         {"html", dir / "cuadro.htm"}};
  ASSERT_TRUE(ExportCsv(pages, files[0].second));
  ASSERT_TRUE(ExportHtml(pages, files[1].second));
  if (CommandSucceeds("/usr/bin/python3 -c 'import openpyxl'")) {
    files.push_back({"xlsx", dir / "cuadro.xlsx"});
    ASSERT_TRUE(ExportXlsx(pages, files.back().second));
  }
  if (CommandSucceeds("command -v unrtf")) {
    files.push_back({"rtf", dir / "cuadro.rtf"});
    ASSERT_TRUE(ExportRtf(pages, files.back().second));
  }
  for (const auto& [format, path] : files) {
    SCOPED_TRACE(format);
    // Each teacher's row read under the titles above it; every pair of teacher and group found.
    std::set<std::pair<int, int>> found;
    int lines = 0;
    const std::vector<std::string>* titles = nullptr;
    for (const std::vector<std::string>& row : ReadBack(format.c_str(), path)) {
      // A row with a blank first cell and a known group in its second is a row of titles, and
      // later teacher rows are read against it. The pointer stays valid because `ReadBack`'s
      // result lives for the whole loop.
      if (row.size() > 1 && row[0].empty() && groupColumn.contains(row[1])) titles = &row;
      const auto teacher = row.empty() ? teacherRow.end() : teacherRow.find(row[0]);
      if (titles == nullptr || teacher == teacherRow.end()) continue;
      // Reading stops at the first blank title, since a strip may have fewer groups than its row
      // has cells.
      for (std::size_t c = 1; c < titles->size() && !(*titles)[c].empty(); ++c) {
        const auto group = groupColumn.find((*titles)[c]);
        ASSERT_NE(group, groupColumn.end()) << (*titles)[c];
        // A line of 29999 means no assignment joins the pair, so the cell must be blank.
        const int32_t line = input.CellAssignment(teacher->second, group->second);
        const Assignment* assignment = line == 29999 ? nullptr : school.Model.AssignmentAt(line);
        EXPECT_EQ(c < row.size() ? row[c] : "",
                  assignment ? Cp1252ToUtf8(FieldText(assignment->SubjectAbbrev)) : "")
            << row[0] << " under " << (*titles)[c];
        // Each pair is counted once across formats' strips. `lines` grows only for new pairs that
        // have an assignment.
        lines += found.insert({teacher->second, group->second}).second && assignment != nullptr;
      }
    }
    // Every teacher and group pair must be found across all the strips.
    EXPECT_EQ(found.size(), teacherRow.size() * groupColumn.size());
    EXPECT_GT(lines, 50);
  }
}

TEST_F(SampleSchoolListsTest, PrintAsPdfAndTheAssignmentListingExportsTheGridsRows) {
  dbf::Table& lines = dataMod.TablaAsig;
  lines.Open();
  // The PROF index sets the grid's order, which the listing's rows must follow.
  lines.SetIndexName("PROF");
  const ListReportContext context = Context();

  TFormListas listing(context, landscape, 1, dataMod, ListedTable::Asig);
  const PageModel listed = RunReport(listing.QR);
  ASSERT_FALSE(listed.Pages.empty());
  ASSERT_TRUE(ExportPdf(listed, dir / "asig.pdf"));
  RenderFirstPage(dir / "asig.pdf", "list_assignments");
  ASSERT_TRUE(ExportCsv(listed, dir / "asig.csv"));
  // Prints the first three CSV columns of each row joined by "|", matching the expected
  // "N|ASIG|GRUP".
  const std::string csv = CommandOutput(
      "/usr/bin/python3 -c " +
      ShellQuoted(
          "import csv,sys\nfor row in csv.reader(open(sys.argv[1],newline='',encoding='utf-8')):"
          " print('|'.join(row[:3]))") +
      " " + ShellQuoted((dir / "asig.csv").string()));
  std::vector<std::string> rows;
  // Splits at newlines; a last line without a newline would be dropped.
  for (std::size_t start = 0, end; (end = csv.find('\n', start)) != std::string::npos;
       start = end + 1)
    rows.push_back(csv.substr(start, end - start));
  // Below the header's rows, one row per line of the grid in its order: N, subject and group.
  const int count = lines.RecordCount();
  ASSERT_GT(count, 100);
  // The header rows come first, so the table's lines are compared with the last `count` rows.
  ASSERT_GE(static_cast<int>(rows.size()), count);
  std::vector<std::string> expected;
  for (bool row = lines.First(); row && !lines.Eof(); row = lines.Next())
    expected.push_back(lines.FieldByName("N").AsString() + "|" +
                       lines.FieldByName("ASIG").AsString() + "|" +
                       lines.FieldByName("GRUP").AsString());
  EXPECT_EQ(std::vector<std::string>(rows.end() - count, rows.end()), expected);

  TFormEstructPr structure(school.Texts, measure, "IES Ejemplo", {}, 1, dataMod, ListedTable::Prof);
  ASSERT_TRUE(ExportPdf(RunReport(structure.QR), dir / "estruct.pdf"));
  RenderFirstPage(dir / "estruct.pdf", "list_structure");

  dataMod.TablaProfDisp.Open();
  TFormListasE availability(context, landscape, 1, dataMod, school.Model.Parameters, "TabProfDisp");
  ASSERT_TRUE(ExportPdf(RunReport(availability.QR), dir / "profdisp.pdf"));
  RenderFirstPage(dir / "profdisp.pdf", "list_teacher_availability");

  TFormListasd placed(context, landscape, 1, dataMod, "colocadas");
  ASSERT_TRUE(ExportPdf(RunReport(placed.QR), dir / "colocadas.pdf"));
  RenderFirstPage(dir / "colocadas.pdf", "list_placed_sessions");
  TFormConexPrint connections(school.Model, school.Texts, measure, "IES Ejemplo", {}, 1, dataMod);
  // The tables are opened before the report is run.
  connections.OpenTables();
  ASSERT_TRUE(ExportPdf(RunReport(connections.QR), dir / "conex.pdf"));
  RenderFirstPage(dir / "conex.pdf", "list_connections");

  // The all-teachers print in colour: whole cell borders, whole headings, a name on every row.
  NamePrintedWords();
  CellLayout& layout = school.Options.Layout(CellLayoutView::AllTeachers);
  DefaultViewCellLayout(layout, CellLayoutView::AllTeachers, school.Model.Parameters.HoursPerDay);
  layout.InColour = 1;
  // All teacher indexes, from 0 to `Count`−1, are printed.
  std::vector<int32_t> teachers(school.Model.Teachers.Count);
  std::iota(teachers.begin(), teachers.end(), 0);
  TFormHorarios all({school.Model, school.Options, school.Texts, measure}, {},
                    ResourceKind::Teacher, layout,
                    {teachers.data(), static_cast<int>(teachers.size())});
  // The timetables are laid out before the report is run.
  all.LayoutAllTimetables();
  ASSERT_TRUE(ExportPdf(RunReport(all.QR), dir / "profes.pdf"));
  RenderFirstPage(dir / "profes.pdf", "print_all_teachers");
}

}  // namespace
}  // namespace zuriplan::testing
