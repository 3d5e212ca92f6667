#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <filesystem>
#include <numeric>

#include "database/table_transfer.h"
#include "generation/headless_school.h"
#include "platform/dbf/dbf_error.h"
#include "platform/report/export_filters.h"
#include "platform/report/pdf_export.h"
#include "platform/report/qt_text_measure.h"
#include "platform/report/export_rows.h"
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
#include "platform/text/ascii_case.h"
#include "tests/report/report_test_support.h"
#include "tests/support/command_output.h"
#include "tests/support/quiet_transfer.h"

namespace zuriplan::testing {
namespace {

namespace fs = std::filesystem;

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

int PressOk(QDialog& dialog) {
  static_cast<TFormConfImp&>(dialog).BOK->click();
  return dialog.result();
}

int PressCancel(QDialog& dialog) {
  static_cast<TFormConfImp&>(dialog).BitBtn1->click();
  return dialog.result();
}

class ListPrintCommandsTest : public ListReportsFixture {
 protected:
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

TEST_F(ListPrintCommandsTest, TheTeachersTabListsTheTableOrTheStructure) {
  auto commands = Commands(PressOk);
  EXPECT_TRUE(commands.PreviewListReport(ListReport::Listas, ListedTable::Prof));
  ASSERT_EQ(preview.Runs.size(), 1u);
  EXPECT_EQ(CountText(preview.Runs[0], "Lista de profesores"), 1);
  EXPECT_EQ(BandTexts(preview.Runs[0], BandKind::Detail).size(), static_cast<std::size_t>(kUsedResources));
  EXPECT_EQ(CountText(preview.Runs[0], "Zuriplan 6"), 1);
  EXPECT_TRUE(commands.PreviewListReport(ListReport::EstructPr, ListedTable::Prof));
  ASSERT_EQ(preview.Runs.size(), 2u);
  EXPECT_EQ(CountText(preview.Runs[1], "Zuriplan 5"), 1);
  EXPECT_EQ(CountText(preview.Runs[1], "Teacher 3"), 1);
  EXPECT_FALSE(dataMod.TablaProf.ControlsDisabled());
}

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

TEST_F(ListPrintCommandsTest, AnUnreadableTableSaysSoAndPreviewsNothing) {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(dir.Path()))
    if (AsciiUpper(entry.path().filename().string()) == "INCIDEN.DBF") fs::remove(entry.path(), ignored);
  auto commands = Commands(PressOk);
  EXPECT_FALSE(commands.PreviewListReport(ListReport::Listas, ListedTable::Incidents));
  EXPECT_TRUE(preview.Runs.empty());
  ASSERT_EQ(host.Messages.size(), 1u);
}

// The data module's table is frozen when a read fails halfway through the walk: the failure is
// shown and the table gets its controls back, and its row. Tables are read whole when opened, so
// the failing read is raised from the second detail band.
TEST_F(ListPrintCommandsTest, AReadErrorInTheWalkGivesTheFrozenTableBack) {
  const struct {
    ListReport Report;
    ListedTable Listed;
    const char* FrameList;  // the solution frame's list; null for a data-entry list
    dbf::Table& Table;
  } cases[] = {{ListReport::Listas, ListedTable::Prof, nullptr, dataMod.TablaProf},
               {ListReport::Listasd, ListedTable::None, "libres", dataMod.TablaReasig},
               {ListReport::ListasE, ListedTable::None, "TabInfHorProf", dataMod.TablaInfoProf}};
  preview.BeforeRun = [](Report& report) {
    report.FindBand(BandKind::Detail)->BeforePrint = [rows = 0](ReportBand&, bool&) mutable {
      if (++rows == 2) throw dbf::DbfError("cannot read dBase table: it was cut short");
    };
  };
  auto commands = Commands(PressOk);
  for (const auto& c : cases) {
    c.Table.Open();
    if (c.Table.IsEmpty())
      for (const char* num : {"1", "2", "3"}) AddRow(c.Table, {{"NUM", num}});
    ASSERT_TRUE(c.Table.MoveTo(2));
    host.Messages.clear();
    EXPECT_FALSE(c.FrameList != nullptr ? commands.PreviewSolutionList(c.Report, c.FrameList)
                                        : commands.PreviewListReport(c.Report, c.Listed))
        << c.Table.TableName();
    ASSERT_EQ(host.Messages.size(), 1u) << c.Table.TableName();
    EXPECT_NE(host.Messages[0].Text.find("cut short"), std::string::npos);
    EXPECT_FALSE(c.Table.ControlsDisabled()) << c.Table.TableName();
    EXPECT_EQ(c.Table.Position(), 2) << c.Table.TableName();
  }
}

// Renders the first page of the PDF into the screenshots for a person to look at.
void RenderFirstPage(const fs::path& pdf, const std::string& name) {
  const fs::path png = fs::path(ZURIPLAN_SCREENSHOTS) / name;
  CommandOutput("pdftoppm -png -r 70 -f 1 -l 1 -singlefile " + ShellQuoted(pdf.string()) + " " +
                ShellQuoted(png.string()));
  EXPECT_TRUE(fs::exists(png.string() + ".png"));
}

// The sample school solved, its tables and report lists in the work tables, measured with the
// real font metrics.
class SampleSchoolListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!CommandSucceeds("command -v pdftoppm")) GTEST_SKIP() << "poppler-utils is not installed";
    fs::create_directories(ZURIPLAN_SCREENSHOTS);
    const fs::path copy = dir / "school" / "EJEMPLO.DAT";
    fs::copy_file(fs::path(ZURIPLAN_SOURCE_DIR) / "data" / "EJEMPLO.DAT", copy);
    ASSERT_TRUE(school.Load(copy.string()));
    school.Generate(GenerationMode::PonerTodas, GenerationParameters{}, 1);
    ASSERT_TRUE(RecreateWorkTables(dataMod, host));
    QuietTransfer quiet;
    TableTransfer transfer(school.Model, dataMod, host, school.Texts, quiet, quiet);
    transfer.StoreSubjectNames();
    transfer.StoreTeachers();
    transfer.StoreGroups();
    transfer.StoreRooms();
    transfer.StoreAssignments();
    transfer.StoreConnections();
    for (int list = 0; list <= static_cast<int>(ReportList::ProfDisp); ++list)
      FillReportTable(dataMod, static_cast<ReportList>(list), {school.Model, school.Options});
    landscape.Orientation = PageOrientation::Landscape;
  }

  ListReportContext Context() const { return {school.Texts, measure, school.Options.GridFont, "IES Ejemplo"}; }

  // Every list report of the school laid out and run, by name, with the kind of band its data
  // rows print in.
  struct RunList {
    std::string Name;
    PageModel Pages;
    BandKind DataBand = BandKind::Detail;
  };
  std::vector<RunList> EveryList() {
    std::vector<RunList> lists;
    const auto add = [&](std::string name, Report& report, BandKind data = BandKind::Detail) {
      lists.push_back({std::move(name), RunReport(report), data});
    };
    for (const ListedTable table : {ListedTable::NomAsg, ListedTable::Asig, ListedTable::Prof, ListedTable::Grup,
                                    ListedTable::Aula}) {
      TFormListas form(Context(), landscape, 1, dataMod, table);
      add("listing " + std::to_string(static_cast<int>(table)), form.QR);
      TFormEstructPr structure(school.Texts, measure, "IES Ejemplo", {}, 1, dataMod, table);
      if (table == ListedTable::Prof || table == ListedTable::Grup || table == ListedTable::Aula)
        add("structure " + std::to_string(static_cast<int>(table)), structure.QR, BandKind::SubDetail);
    }
    for (int list = 0; list < static_cast<int>(ReportList::InfoProf); ++list) {
      const char* name = ReportListName(static_cast<ReportList>(list));
      TFormListasd form(Context(), landscape, 1, dataMod, name);
      add(name, form.QR);
    }
    for (const char* page : {"TabInfHorProf", "TabProfDisp"}) {
      TFormListasE form(Context(), landscape, 1, dataMod, school.Model.Parameters, page);
      add(page, form.QR);
    }
    TFormConexPrint connections(school.Model, school.Texts, measure, "IES Ejemplo", {}, 1, dataMod);
    connections.OpenTables();
    add("connections", connections.QR, BandKind::SubDetail);
    PreferenceSummaryCells cells{{12, 1, 3, 3}, {{"Prof", "Des", "Pro", "Pref"}, {"LEN1", "", "2", "4"}}};
    TFormListasb summary(Context(), {}, 1, std::move(cells));
    add("preference summary", summary.QR);
    CrossTableInput input{'P', 'G', {0, 1, 2}, {0, 1, 2, 3}, {},
                          [](int row, int column) { return row == column ? row : 29999; }};
    TFormListasc cross(Context(), landscape, 1, school.Model, std::move(input));
    add("cross table", cross.QR);
    return lists;
  }

  TempDir dir;
  HeadlessSchool school{[this] {
    fs::create_directories(dir / "school");
    return dir / "school";
  }()};
  TDataMod dataMod{dir.Path()};
  ScriptedHost host;
  const QtTextMeasure measure;
  PageSetup landscape;
};

// The rows of an export read back by an independent reader, each row's cells.
std::vector<std::vector<std::string>> ReadBack(const char* format, const fs::path& path) {
  const std::string reader = std::string(ZURIPLAN_TESTS) + "/report/read_export.py";
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : Lines(CommandOutput("/usr/bin/python3 " + ShellQuoted(reader) + " " +
                                                     format + " " + ShellQuoted(path.string())))) {
    rows.emplace_back();
    for (std::size_t start = 0;;) {
      const std::size_t tab = line.find('\t', start);
      rows.back().push_back(line.substr(start, tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
  }
  return rows;
}

// What a text covers as it prints: its measured width placed by its alignment, cut by its clip.
ReportRect Drawn(const PageText& text, const TextMeasure& measure) {
  const double width = measure.TextWidth(text.Font, text.Text);
  double left = text.Bounds.Left;
  if (text.Alignment == TextAlignment::Right) left = text.Bounds.Right() - width;
  if (text.Alignment == TextAlignment::Centre) left = text.Bounds.Left + (text.Bounds.Width - width) / 2;
  return ReportRect{left, text.Bounds.Top, width, text.Bounds.Height}.Intersected(text.Clip);
}

bool Intersect(const ReportRect& a, const ReportRect& b) { return !a.Intersected(b).Empty(); }

TEST_F(SampleSchoolListsTest, NoListPrintsTwoTextsOverOneAnotherACutTitleOrATilde) {
  for (const RunList& list : EveryList()) {
    SCOPED_TRACE(list.Name);
    if (list.Pages.Pages.empty()) continue;  // a list without rows prints nothing
    std::vector<const PageText*> texts;
    for (const PageItem& item : list.Pages.Pages[0].Items)
      if (const auto* text = std::get_if<PageText>(&item); text && !text->Text.empty()) texts.push_back(text);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const PageText& text = *texts[i];
      EXPECT_EQ(text.Text.find('~'), std::string::npos) << text.Text;
      if (list.Pages.Bands[text.Band].Kind == BandKind::PageHeader) {
        EXPECT_LE(measure.TextWidth(text.Font, text.Text), text.Clip.Width + 0.5) << "\"" << text.Text << "\" is cut";
      }
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        if (texts[j]->Band != text.Band) continue;
        EXPECT_FALSE(Intersect(Drawn(text, measure), Drawn(*texts[j], measure)))
            << "\"" << text.Text << "\" and \"" << texts[j]->Text << "\" overlap";
      }
    }
  }
}

// Each data row of a list has a cell under every heading, blank fields included, in each table
// format; the heading row is the one of most cells outside the data rows.
TEST_F(SampleSchoolListsTest, EveryListExportsOneCellPerHeadingInEveryTableFormat) {
  const bool xlsx = CommandSucceeds("/usr/bin/python3 -c 'import openpyxl'");
  for (const RunList& list : EveryList()) {
    SCOPED_TRACE(list.Name);
    if (list.Pages.Pages.empty()) continue;
    const std::vector<ExportRow> rows = TableRows(list.Pages);
    std::size_t headings = 0;
    for (const ExportRow& row : rows)
      if (row.Kind != list.DataBand) headings = std::max(headings, row.Cells.size());
    std::string error;
    ASSERT_TRUE(ExportCsv(list.Pages, dir / "list.csv", error)) << error;
    ASSERT_TRUE(ExportHtml(list.Pages, dir / "list.htm", error)) << error;
    const auto csv = ReadBack("csv", dir / "list.csv");
    ASSERT_EQ(csv.size(), rows.size());
    int dataRows = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (rows[r].Kind != list.DataBand) continue;
      ++dataRows;
      EXPECT_EQ(csv[r].size(), headings) << "row " << r;
    }
    EXPECT_GT(dataRows, 0);
    // The first page's table of the HTML and the spreadsheet hold the same cells.
    const auto html = ReadBack("html", dir / "list.htm");
    const auto unquoted = [](std::string cell) { return cell.starts_with("'") ? cell.substr(1) : cell; };
    for (std::size_t r = 0; r + 2 < html.size() && html[r + 2] != std::vector<std::string>{"<table>"}; ++r) {
      ASSERT_LT(r, csv.size());
      ASSERT_EQ(html[r + 2].size(), csv[r].size()) << "row " << r;
      for (std::size_t c = 0; c < csv[r].size(); ++c) EXPECT_EQ(html[r + 2][c], unquoted(csv[r][c]));
    }
    if (!xlsx) continue;
    ASSERT_TRUE(ExportXlsx(list.Pages, dir / "list.xlsx", error)) << error;
    const auto sheet = ReadBack("xlsx", dir / "list.xlsx");
    ASSERT_EQ(sheet.size(), csv.size());
    for (std::size_t r = 0; r < csv.size(); ++r)
      for (std::size_t c = 0; c < sheet[r].size(); ++c)
        EXPECT_EQ(sheet[r][c], c < csv[r].size() ? unquoted(csv[r][c]) : "") << "row " << r << " column " << c;
  }
}

TEST_F(SampleSchoolListsTest, PrintAsPdfAndTheAssignmentListingExportsTheGridsRows) {
  dbf::Table& lines = dataMod.TablaAsig;
  lines.Open();
  lines.SetIndexName("PROF");
  const ListReportContext context = Context();
  std::string error;

  TFormListas listing(context, landscape, 1, dataMod, ListedTable::Asig);
  const PageModel listed = RunReport(listing.QR);
  ASSERT_FALSE(listed.Pages.empty());
  ASSERT_TRUE(ExportPdf(listed, dir / "asig.pdf", error)) << error;
  RenderFirstPage(dir / "asig.pdf", "list_assignments");
  ASSERT_TRUE(ExportCsv(listed, dir / "asig.csv", error)) << error;
  const std::string csv = CommandOutput(
      "/usr/bin/python3 -c " +
      ShellQuoted("import csv,sys\nfor row in csv.reader(open(sys.argv[1],newline='',encoding='utf-8')):"
                  " print('|'.join(row[:3]))") +
      " " + ShellQuoted((dir / "asig.csv").string()));
  std::vector<std::string> rows;
  for (std::size_t start = 0, end; (end = csv.find('\n', start)) != std::string::npos; start = end + 1)
    rows.push_back(csv.substr(start, end - start));
  // Below the header's rows, one row per line of the grid in its order: N, subject and group.
  const int count = lines.RecordCount();
  ASSERT_GT(count, 100);
  ASSERT_GE(static_cast<int>(rows.size()), count);
  std::vector<std::string> expected;
  for (bool row = lines.First(); row && !lines.Eof(); row = lines.Next())
    expected.push_back(lines.FieldByName("N").AsString() + "|" + lines.FieldByName("ASIG").AsString() + "|" +
                       lines.FieldByName("GRUP").AsString());
  EXPECT_EQ(std::vector<std::string>(rows.end() - count, rows.end()), expected);

  TFormEstructPr structure(school.Texts, measure, "IES Ejemplo", {}, 1, dataMod, ListedTable::Prof);
  ASSERT_TRUE(ExportPdf(RunReport(structure.QR), dir / "estruct.pdf", error)) << error;
  RenderFirstPage(dir / "estruct.pdf", "list_structure");

  dataMod.TablaProfDisp.Open();
  TFormListasE availability(context, landscape, 1, dataMod, school.Model.Parameters, "TabProfDisp");
  ASSERT_TRUE(ExportPdf(RunReport(availability.QR), dir / "profdisp.pdf", error)) << error;
  RenderFirstPage(dir / "profdisp.pdf", "list_teacher_availability");

  TFormListasd placed(context, landscape, 1, dataMod, "colocadas");
  ASSERT_TRUE(ExportPdf(RunReport(placed.QR), dir / "colocadas.pdf", error)) << error;
  RenderFirstPage(dir / "colocadas.pdf", "list_placed_sessions");
  TFormConexPrint connections(school.Model, school.Texts, measure, "IES Ejemplo", {}, 1, dataMod);
  connections.OpenTables();
  ASSERT_TRUE(ExportPdf(RunReport(connections.QR), dir / "conex.pdf", error)) << error;
  RenderFirstPage(dir / "conex.pdf", "list_connections");

  // The all-teachers print in colour: whole cell borders, whole headings, a name on every row.
  const char* days[] = {"Lunes", "Martes", "Miércoles", "Jueves", "Viernes"};
  for (int d = 0; d < 5; ++d) SetFieldText(school.Options.DayNames[d], Utf8ToCp1252(days[d]));
  for (int r = 0; r < kHourRows; ++r) school.Options.HourTable[r] = DefaultHourRow(r);
  const char* headings[] = {"Horario", "Profesor", "Grupo", "Aula"};
  for (int h = 0; h < kHeadingCount; ++h) SetFieldText(school.Options.TimetableHeadings[h], headings[h]);
  CellLayout& layout = school.Options.Layout(CellLayoutView::AllTeachers);
  DefaultViewCellLayout(layout, CellLayoutView::AllTeachers, school.Model.Parameters.HoursPerDay);
  layout.InColour = 1;
  std::vector<int32_t> teachers(school.Model.Teachers.Count);
  std::iota(teachers.begin(), teachers.end(), 0);
  TFormHorarios all({school.Model, school.Options, school.Texts, measure}, {}, ResourceKind::Teacher, layout,
                    {teachers.data(), static_cast<int>(teachers.size())});
  all.LayoutAllTimetables();
  ASSERT_TRUE(ExportPdf(RunReport(all.QR), dir / "profes.pdf", error)) << error;
  RenderFirstPage(dir / "profes.pdf", "print_all_teachers");
}

}  // namespace
}  // namespace zuriplan::testing
