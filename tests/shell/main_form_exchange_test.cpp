// The newer import from the main window's menu, with the real exchange over real work tables:
// the window's side replaces the data set, asks for the general parameters and hands the
// tables to the data-entry frame, which reads them into the model; once with recording services
// standing in for the frames, once with the program's own services and frames.
#include <QAction>

#include "database/data_module.h"
#include "database/program_folders.h"
#include "database/recreate_work_tables.h"
#include "database/table_transfer.h"
#include "dataentry/data_entry_frame.h"
#include "exchange/exchange_commands.h"
#include "model/lookups.h"
#include "platform/dbf/table_operations.h"
#include "platform/ui/field_widgets.h"
#include "shell/main_form_exchange_shell.h"
#include "shell/window_commands.h"
#include "tests/database/table_transfer_fixture.h"
#include "tests/shell/main_form_fixture.h"
#include "tests/support/pressing_program.h"
#include "tests/support/screenshot.h"

namespace zuriplan::testing {
namespace {

// The recording services with the real work tables and exchange; the data-entry frame made
// after an import reads the work tables into the model.
class ExchangeServices : public RecordingShellServices {
 public:
  explicit ExchangeServices(const std::filesystem::path& folder) : dataMod(folder) {}

  bool RecreateWorkTables(Host& host, const Messages& texts) override {
    return RecordingShellServices::RecreateWorkTables(host, texts) &&
           zuriplan::RecreateWorkTables(dataMod, host, texts);
  }
  DataFrame CreateDataFrame(TMainForm& owner, int fromTables) override {
    const DataFrame frame = RecordingShellServices::CreateDataFrame(owner, fromTables);
    if (fromTables == 1)
      LoadImportedTablesAsTheFrameDoes(owner.Model(), dataMod, owner.UserHost(), owner.Texts());
    return frame;
  }
  ExchangeCommands* Exchange(TMainForm& form) override {
    if (!exchange) {
      shell = std::make_unique<MainFormExchangeShell>(form);
      exchange = std::make_unique<DataExchange>(
          ExchangeContext{form.Model(), form.ProgramSettings(), form.FileState(), dataMod,
                          form.UserHost(), form.Texts(), *shell});
    }
    return exchange.get();
  }

  TDataMod dataMod;
  std::unique_ptr<MainFormExchangeShell> shell;
  std::unique_ptr<DataExchange> exchange;
};

// The partner's teachers in the exchange folder, written by the dBase layer.
void WritePartnerTeachers(const std::filesystem::path& programFolder) {
  const std::filesystem::path exchangeFolder = ExchangeFolder(programFolder);
  std::filesystem::create_directories(exchangeFolder);
  dbf::Session session;
  session.SetDatabase("Partner", exchangeFolder);
  dbf::CreateTable(session, "Partner", "proft.DBF",
                   {dbf::FieldDef::Character("ABREV", 4), dbf::FieldDef::Character("NOMBRE", 40),
                    dbf::FieldDef::Character("DEPART", 40)});
  dbf::Table table(session);
  table.SetDatabaseName("Partner");
  table.SetTableName("proft.DBF");
  table.Open();
  for (const char* abbrev : {"ANA", "LUIS"}) {
    ASSERT_TRUE(table.Append());
    table.FieldByName("ABREV").SetString(abbrev);
    table.FieldByName("NOMBRE").SetString(std::string("Profesor ") + abbrev);
    ASSERT_TRUE(table.Post());
  }
}

class MainFormExchangeTest : public ::testing::Test {
 protected:
  void WriteTeachers() { WritePartnerTeachers(folder.Path()); }

  TempDir folder;
  ExchangeServices services{folder.Path()};
  ScriptedHost host;
  std::unique_ptr<TMainForm> form;
};

TEST_F(MainFormExchangeTest, TheNewerImportFromTheMenuHandsTheTeachersToTheFrames) {
  form = std::make_unique<TMainForm>(services, folder.Path(), &host);
  form->resize(1100, 700);
  ShowAsOpened(*form);
  WriteTeachers();
  services.Calls.clear();
  host.Answers.push_back(MessageResult::Ok);  // the confirmation

  auto* item = form->findChild<QAction*>("MImportarDatosGestion0");
  ASSERT_NE(item, nullptr);
  item->trigger();

  EXPECT_EQ(services.Calls,
            (std::vector<std::string>{"RecreateWorkTables", "ExecDialog FormParaGen",
                                      "CreateDataFrame 1", "CreateSolutionFrame 0"}));
  EXPECT_EQ(form->Model().Teachers.Count, 2);
  EXPECT_STREQ(form->Model().Teachers[1].Abbrev, "LUIS");
  EXPECT_EQ(form->Model().Flags.DataModified, 1);
  EXPECT_NE(form->windowTitle().toLower().indexOf("anonimo"), -1)
      << form->windowTitle().toStdString();
  EXPECT_EQ(host.HourglassDepth, 0);
  // The data-and-solution layout: the solution panel takes half the height below the tool bar.
  EXPECT_EQ(form->ProgramSettings().InfoPanelWidth, form->width() - 700);

  SaveScreenshot(*form, "import_main_window");
}

}  // namespace
}  // namespace zuriplan::testing

namespace zuriplan::testing {
namespace {

// The disk is full and is not freed: the frame cannot take the imported rows, and the tables
// cannot be made again for the data set open before. That one stays open, under its own name,
// with its changes, and the user is told why.
TEST_F(MainFormExchangeTest, AnImportTheTablesRefuseKeepsThePreviousDataSetThoughTheyStayUnmade) {
  form = std::make_unique<TMainForm>(services, folder.Path(), &host);
  const std::string previous = (folder / "Actual.dat").string();
  form->SetCurrentDataPath(previous);
  form->OpenSolutionFrame();
  form->Model().Parameters.DaysPerWeek = 6;
  form->Model().Flags.DataModified = 1;
  WriteTeachers();
  services.RefusedDataFrames = 1;
  int rebuilds = 0;
  services.OnRecreateWorkTables = [&] { services.RecreateSucceeds = ++rebuilds == 1; };
  host.Answers = {MessageResult::No, MessageResult::Ok};  // not saved; the confirmation
  host.Messages.clear();

  form->findChild<QAction*>("MImportarDatosGestion0")->trigger();

  EXPECT_EQ(rebuilds, 2);
  ASSERT_FALSE(host.Messages.empty());
  EXPECT_EQ(host.Messages.back().Text.rfind(
                "No se ha podido abrir " + ExchangeFolder(folder.Path()).string(), 0),
            0u)
      << host.Messages.back().Text;
  EXPECT_EQ(form->CurrentDataPath(), previous);
  EXPECT_EQ(form->Model().Teachers.Count, 0) << "none of the imported teachers";
  EXPECT_EQ(form->Model().Parameters.DaysPerWeek, 6);
  EXPECT_EQ(form->Model().Flags.DataModified, 1);
  EXPECT_EQ(form->windowTitle().toLower().indexOf("anonimo"), -1)
      << form->windowTitle().toStdString();
  EXPECT_EQ(host.HourglassDepth, 0);
}

TEST_F(MainFormExchangeTest, YesToTheSaveQuestionWritesThePreviousDataSetBeforeAnythingCloses) {
  form = std::make_unique<TMainForm>(services, folder.Path(), &host);
  const std::string previous = form->CurrentDataPath();
  form->Model().Flags.DataModified = 1;
  services.Calls.clear();
  host.Answers = {MessageResult::Yes, MessageResult::Cancel};  // save, then cancel the import
  form->RunWindowCommand(WindowCommandNamed("MImportardatosGrupos"));
  EXPECT_EQ(services.Calls, (std::vector<std::string>{"WriteDataFile"}));
  EXPECT_EQ(services.WrittenPaths, (std::vector<std::string>{previous}));
  EXPECT_EQ(form->CurrentDataPath(), previous);  // Cancel left the data path as it was
}

}  // namespace
}  // namespace zuriplan::testing

namespace zuriplan::testing {
namespace {

// The running program's services, the frames and the exchange real: only the dialogs are
// answered at once.
using ProgramImportTest = PressingProgramTest;

TEST_F(ProgramImportTest,
       TheNewerImportEndsWithTheDataFrameOnTheImportedTeachersAndTheSolutionFrame) {
  form.resize(1280, 860);
  ShowAsOpened(form);
  WritePartnerTeachers(folder.Path());
  host.Answers.push_back(MessageResult::Ok);  // the confirmation
  host.Messages.clear();

  form.findChild<QAction*>("MImportarDatosGestion0")->trigger();

  EXPECT_TRUE(host.Answers.empty());
  EXPECT_EQ(services.Shown, std::vector<std::string>{"FormParaGen"});
  auto* frame = form.findChild<TMarcoDatos*>("MarcoDatos");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->parentWidget()->objectName(), "PanelDat");
  EXPECT_TRUE(form.SlotInUse(0));
  EXPECT_NE(form.MarcoSoluc(), nullptr);
  EXPECT_EQ(form.Model().Teachers.InUse(), 2);
  EXPECT_NE(FindResourceByAbbrev(form.Model().Teachers, "LUIS", -1), kNone);

  frame->ChangePage(DataEntryPage::TabProfes);
  dataMod.TablaProf.First();
  EXPECT_EQ(frame->findChild<FieldEdit*>("wwDBEditAbrevProf")->text(), "ANA");
  EXPECT_EQ(dataMod.TablaProf.RecordCount(), 2);
  EXPECT_EQ(host.HourglassDepth, 0);
  ShowAsOpened(form);
  SaveScreenshot(form, "import_data_entry_frame");
}

}  // namespace
}  // namespace zuriplan::testing
