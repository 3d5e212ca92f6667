#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <filesystem>

#include "database/table_transfer.h"
#include "generation/headless_school.h"
#include "platform/dbf/dbf_error.h"
#include "platform/report/export_filters.h"
#include "platform/report/pdf_export.h"
#include "platform/report/qt_text_measure.h"
#include "printing/conf_imp_form.h"
#include "printing/solution_list_reports.h"
#include "printing/structure_report.h"
#include "printing/table_listing_report.h"
#include "printing/timetable_print_commands.h"
#include "solution/report_tables.h"
#include "tests/fakes/recording_services.h"
#include "tests/printing/list_reports_fixture.h"
#include "platform/text/ascii_case.h"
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
    return TimetablePrintCommands({[this] { return frame; }, nullptr, model, options, messages, dataMod, host,
                                   [this, answer](QDialog& dialog) {
                                     ++dialogs;
                                     return answer(dialog);
                                   },
                                   [](QDialog&) {}, preview, measure});
  }

  RecordingSolutionFrame solutionFrame{0, SolutionView::Teacher};
  SolutionFrameCommands* frame = &solutionFrame;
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
  solutionFrame.ReportList = "libres";
  EXPECT_FALSE(commands.PreviewListReport(ListReport::Listasd, ListedTable::None));
  EXPECT_EQ(dialogs, 4);
  EXPECT_TRUE(preview.Runs.empty());
  EXPECT_FALSE(dataMod.TablaProf.ControlsDisabled());
  EXPECT_FALSE(dataMod.TablaReasig.ControlsDisabled());
}

TEST_F(ListPrintCommandsTest, TheSolutionListsFollowTheFrameAndNeedOne) {
  dataMod.TablaReasig.Open();
  AddRow(dataMod.TablaReasig, {{"NUM", "1"}, {"ASIG", "S1"}, {"PROFR", "T2"}});
  auto commands = Commands(PressOk);
  solutionFrame.ReportList = "libres";
  EXPECT_TRUE(commands.PreviewListReport(ListReport::Listasd, ListedTable::None));
  ASSERT_EQ(preview.Runs.size(), 1u);
  EXPECT_EQ(CountText(preview.Runs[0], "Sesiones reasignadas"), 1);
  EXPECT_EQ(CountText(preview.Runs[0], "T2"), 1);
  solutionFrame.ReportList = "infoprof";
  EXPECT_FALSE(commands.PreviewListReport(ListReport::Listasd, ListedTable::None));
  frame = nullptr;
  const int asked = dialogs;
  EXPECT_FALSE(commands.PreviewListReport(ListReport::Listasd, ListedTable::None));
  EXPECT_FALSE(commands.PreviewListReport(ListReport::ListasE, ListedTable::None));
  EXPECT_EQ(dialogs, asked) << "no page dialog without a solution frame";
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
// shown and the table gets its controls back, and its row where the report keeps it. Tables are
// read whole when opened, so the failing read is raised from the second detail band.
TEST_F(ListPrintCommandsTest, AReadErrorInTheWalkGivesTheFrozenTableBack) {
  const struct {
    ListReport Report;
    ListedTable Listed;
    dbf::Table& Table;
    bool KeepsRow;
  } cases[] = {{ListReport::Listas, ListedTable::Prof, dataMod.TablaProf, true},
               {ListReport::Listasd, ListedTable::None, dataMod.TablaReasig, false},
               {ListReport::ListasE, ListedTable::None, dataMod.TablaInfoProf, true}};
  solutionFrame.ReportList = "libres";
  solutionFrame.OtherPage = "TabInfHorProf";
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
    EXPECT_FALSE(commands.PreviewListReport(c.Report, c.Listed)) << c.Table.TableName();
    ASSERT_EQ(host.Messages.size(), 1u) << c.Table.TableName();
    EXPECT_NE(host.Messages[0].Text.find("cut short"), std::string::npos);
    EXPECT_FALSE(c.Table.ControlsDisabled()) << c.Table.TableName();
    EXPECT_EQ(c.Table.Position(), c.KeepsRow ? 2 : 1) << c.Table.TableName();  // the walk failed on row 2
  }
}

// Renders the first page of the PDF into the screenshots for a person to look at.
void RenderFirstPage(const fs::path& pdf, const std::string& name) {
  const fs::path png = fs::path(ZURIPLAN_SCREENSHOTS) / name;
  CommandOutput("pdftoppm -png -r 70 -f 1 -l 1 -singlefile " + ShellQuoted(pdf.string()) + " " +
                ShellQuoted(png.string()));
  EXPECT_TRUE(fs::exists(png.string() + ".png"));
}

TEST(SampleSchoolListsTest, PrintAsPdfAndTheAssignmentListingExportsTheGridsRows) {
  if (!CommandSucceeds("command -v pdftoppm")) GTEST_SKIP() << "poppler-utils is not installed";
  TempDir dir;
  fs::create_directories(dir / "school");
  fs::create_directories(ZURIPLAN_SCREENSHOTS);
  HeadlessSchool school(dir / "school");
  const fs::path copy = dir / "school" / "EJEMPLO.DAT";
  fs::copy_file(fs::path(ZURIPLAN_SOURCE_DIR) / "data" / "EJEMPLO.DAT", copy);
  ASSERT_TRUE(school.Load(copy.string()));
  school.Generate(GenerationMode::PonerTodas, GenerationParameters{}, 1);
  TDataMod dataMod(dir.Path());
  ScriptedHost host;
  ASSERT_TRUE(RecreateWorkTables(dataMod, host));
  QuietTransfer quiet;
  TableTransfer transfer(school.Model, dataMod, host, school.Texts, quiet, quiet);
  transfer.StoreSubjectNames();
  transfer.StoreTeachers();
  transfer.StoreGroups();
  transfer.StoreRooms();
  transfer.StoreAssignments();
  FillReportTable(dataMod, ReportList::ProfDisp, {school.Model, school.Options});
  dbf::Table& lines = dataMod.TablaAsig;
  lines.Open();
  lines.SetIndexName("PROF");
  const QtTextMeasure measure;
  const ListReportContext context{school.Texts, measure, school.Options.GridFont, "IES Ejemplo"};
  PageSetup landscape;
  landscape.Orientation = PageOrientation::Landscape;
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
}

}  // namespace
}  // namespace zuriplan::testing
