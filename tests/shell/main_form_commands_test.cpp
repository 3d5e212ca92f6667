/*
 * Tests the main form's commands against the logging fakes of MainFormTest: menu items, printing
 * by the page the data or solution frame shows, the edit and copy buttons, reorganising and
 * synchronisation. Each fake logs what it is asked, and Reached drains all those logs into one
 * list, with each entry prefixed by where it went. A test triggers a command and compares the
 * drained list with what it expects. Commands aimed at frames need OpenFrames first, and the
 * generation runs also wait for DataFrameActivated.
 */
#include <QAction>
#include <QCheckBox>
#include <QMenu>

#include "generation/incidents_form.h"
#include "tests/shell/main_form_fixture.h"

namespace zuriplan::testing {
namespace {

using Calls = std::vector<std::string>;

class CommandsTest : public MainFormTest {
 protected:
  // Opens the form with a current data file in the test folder, so the save items have a path to
  // use.
  void SetUp() override {
    Open();
    form->SetCurrentDataPath((folder / "Escuela.dat").string());
  }

  // Opening the solution frame also makes the data frame that DataFrame reads. Draining with
  // Reached leaves the later comparisons with only what comes after.
  void OpenFrames() {
    form->OpenSolutionFrame();
    Reached();
  }

  // Takes the last data frame the fake services made, so at least one must already exist.
  FakeDataFrame& DataFrame() { return *services.DataFrames.back(); }
  FakeSolutionFrame& SolutionFrame() {
    // Slot 0 must hold a FakeSolutionFrame; OpenFrames puts one there.
    return *dynamic_cast<FakeSolutionFrame*>(form->SolutionFrameWidget(0));
  }

  // Everything asked of the services, the reports, the exchange and the frames since the last
  // call, each with where it went.
  Calls Reached() {
    Calls reached;
    // Moves each log's entries into reached and then clears the log, so the next call returns only
    // newer calls.
    const auto take = [&reached](const char* where, std::vector<std::string>& calls) {
      for (const std::string& call : calls) reached.push_back(std::string(where) + call);
      calls.clear();
    };
    // The order is fixed: services, then print, exchange, each data frame, and the solution frame.
    // Multi-call expectations depend on this order.
    take("", services.Calls);
    take("print ", services.Print.Log.Calls);
    take("exchange ", services.Exchanges.Log.Calls);
    // Frames are held by QPointer, so a frame already deleted is skipped.
    for (const QPointer<FakeDataFrame>& frame : services.DataFrames)
      if (frame) take("data ", frame->Log.Calls);
    // The solution frame's log is read only while slot 0 is in use, because SolutionFrame would
    // otherwise dereference an empty slot.
    if (form->SlotInUse(0)) take("solution ", SolutionFrame().Log.Calls);
    return reached;
  }
};

struct MenuCase {
  const char* Item;
  const char* WithFrames;     // what it reaches while the frames are open
  const char* WithoutFrames;  // before any frame: nullptr when it reaches nothing
};

// Pairs such as MImprimir and MImprimir0 must reach the same target. Print and frame commands
// reach nothing before frames exist, while dialogs, saves and exchanges reach their targets either
// way.
const MenuCase kMenuCases[] = {
    {"MPonerTodas", "RunGeneration PonerTodas", nullptr},
    {"MPonerNoColocadas", "RunGeneration PonerNoColocadas", nullptr},
    {"MPonerEditada", "RunGeneration PonerEditada", nullptr},
    {"MMoverNoCondic", "RunGeneration MoverNoCondic", nullptr},
    {"MMoverMarcadas", "RunGeneration MoverMarcadas", nullptr},
    {"MMoverEditada", "RunGeneration MoverEditada", nullptr},
    {"MPonerActual", "solution MPonerGenerarClick", nullptr},
    {"MMoverActual", "solution MMoverGenerarClick", nullptr},
    {"MImprimir", "print PreviewListReport", nullptr},
    {"MImprimir0", "print PreviewListReport", nullptr},
    {"MParametrosGenerales", "ExecDialog FormParaGen", "ExecDialog FormParaGen"},
    {"MRecuperarEstadosAnteriores", "ExecDialog FormEstados", "ExecDialog FormEstados"},
    {"MCopiaSeguridad", "ExecDialog FormRespaldo", "ExecDialog FormRespaldo"},
    {"MCopiaSeguridad0", "ExecDialog FormRespaldo", "ExecDialog FormRespaldo"},
    {"MFuente", "ExecDialog FontDialog1", "ExecDialog FontDialog1"},
    {"MFuente0", "ExecDialog FontDialog1", "ExecDialog FontDialog1"},
    {"MSalvarDatos", "WriteDataFile", "WriteDataFile"},
    {"MSalvarestadoactual", "WriteDataFile", "WriteDataFile"},
    {"MImportarDatosGestion0", "exchange MImportardatosGestionClick",
     "exchange MImportardatosGestionClick"},
    {"MImportardatosGestion", "exchange MImportardatosGestionClick",
     "exchange MImportardatosGestionClick"},
    {"MImportarDatosGrupos0", "exchange MImportarDatosGrupos0Click",
     "exchange MImportarDatosGrupos0Click"},
    {"MImportardatosGrupos", "exchange MImportarDatosGrupos0Click",
     "exchange MImportarDatosGrupos0Click"},
    {"MImportarDatosGestionM10", "exchange MImportarDatosGestionM10Click",
     "exchange MImportarDatosGestionM10Click"},
    {"MImportardatosGestionM1", "exchange MImportarDatosGestionM10Click",
     "exchange MImportarDatosGestionM10Click"},
    {"MExportarHorariosGestion1", "exchange Exportar2Click", "exchange Exportar2Click"},
    {"MExportarHorariosGestion2", "exchange ExportarClick", "exchange ExportarClick"},
};

// The first pass runs before any frame exists and the second after the frames are opened and the
// data frame activated. In both passes each item must reach exactly its one expected call, or
// nothing at all.
TEST_F(CommandsTest, MenuItemsReachTheirTargetsAndTheRunsWaitForTheDataFrame) {
  Reached();
  for (const MenuCase& item : kMenuCases) {
    SCOPED_TRACE(item.Item);
    auto* action = Component<QAction>(item.Item);
    ASSERT_NE(action, nullptr);
    // This is true for the six RunGeneration cases, and those are exactly the items expected to be
    // disabled before the frames open.
    const bool startsARun = std::string_view(item.WithFrames).starts_with("RunGeneration");
    EXPECT_EQ(action->isEnabled(), !startsARun);
    action->trigger();
    EXPECT_EQ(Reached(), item.WithoutFrames ? Calls{item.WithoutFrames} : Calls{});
  }

  OpenFrames();
  // Activating the data frame is what enables the runs; opening the frames alone is not enough.
  form->DataFrameActivated();
  for (const MenuCase& item : kMenuCases) {
    SCOPED_TRACE(item.Item);
    auto* action = Component<QAction>(item.Item);
    EXPECT_TRUE(action->isEnabled());
    action->trigger();
    EXPECT_EQ(Reached(), Calls{item.WithFrames});
  }

  // Closing the frames disables the runs again.
  form->CloseAllFrames();
  EXPECT_FALSE(Component<QAction>("MPonerTodas")->isEnabled());
}

TEST_F(CommandsTest, ReorganisingRebuildsTheSessionsAtTheNextRunAndShowsTheData) {
  // The flag is set to 1 first, so the drop to 0 shows that reorganising cleared it. The expected
  // calls prepare the regeneration, assign the connections and remake data frame 0.
  form->Model().Flags.SessionsCurrent = 1;
  Reached();
  Component<QAction>("MReorganizarSistema")->trigger();
  EXPECT_EQ(form->Model().Flags.SessionsCurrent, 0);
  EXPECT_EQ(Reached(), (Calls{"PrepareRegeneration", "AssignConnections", "CreateDataFrame 0"}));
}

struct DataPrintCase {
  // Answer is empty when no question is expected, and Report is empty when nothing is printed.
  // Table is checked only when Report is set.
  DataEntryPage Page;
  std::optional<MessageResult> Answer;  // to "¿Incluir lista de asignaturas?"
  std::optional<ListReport> Report;
  ListedTable Table = ListedTable::None;
};

// On the teachers, groups and rooms pages a question is asked: Yes prints EstructPr and No prints
// Listas of the page's table. The comments page prints nothing.
const DataPrintCase kDataPrintCases[] = {
    {DataEntryPage::TabConex, {}, ListReport::ConexPrint},
    {DataEntryPage::TabNomAsg, {}, ListReport::Listas, ListedTable::NomAsg},
    {DataEntryPage::TabAsig, {}, ListReport::Listas, ListedTable::Asig},
    {DataEntryPage::TabAsigProf, {}, ListReport::Listas, ListedTable::AsigProf},
    {DataEntryPage::TabProfes, MessageResult::Yes, ListReport::EstructPr, ListedTable::Prof},
    {DataEntryPage::TabProfes, MessageResult::No, ListReport::Listas, ListedTable::Prof},
    {DataEntryPage::TabGrupos, MessageResult::No, ListReport::Listas, ListedTable::Grup},
    {DataEntryPage::TabAulas, MessageResult::Yes, ListReport::EstructPr, ListedTable::Aula},
    {DataEntryPage::TabResPref, {}, ListReport::Listasb},
    {DataEntryPage::TabPGA, {}, ListReport::Listasc},
    {DataEntryPage::TabComent, {}, {}},
};

TEST_F(CommandsTest, PrintingTheDataFrameChoosesTheReportByItsPage) {
  OpenFrames();
  form->DataFrameActivated();
  for (const DataPrintCase& test : kDataPrintCases) {
    SCOPED_TRACE(static_cast<int>(test.Page));
    DataFrame().Page = test.Page;
    // The answer is queued before FilePrint so that the scripted host has it ready for the
    // question. The logs are cleared so each case sees only its own print.
    if (test.Answer) host.Answers.push_back(*test.Answer);
    host.Messages.clear();
    services.Print.Reports.clear();
    services.Print.Tables.clear();

    form->FilePrint();

    EXPECT_EQ(services.Print.Reports,
              test.Report ? std::vector<ListReport>{*test.Report} : std::vector<ListReport>{});
    if (test.Report) {
      EXPECT_EQ(services.Print.Tables, std::vector<ListedTable>{test.Table});
    }
    ASSERT_EQ(host.Messages.size(), test.Answer ? 1u : 0u);
    if (test.Answer) {
      EXPECT_EQ(host.Messages[0].Text, "¿Incluir lista de asignaturas?");
      EXPECT_EQ(host.Messages[0].Buttons, MessageButtons::YesNo);
      EXPECT_EQ(host.Messages[0].Caption, MessageCaption::Attention) << "not a save question";
      EXPECT_EQ(host.Messages[0].Icon, MessageIcon::Question);
    }
  }
  // The error list with the focus prints the list, and the preference panel follows.
  form->show();
  // Once the error grid has the focus, the print lists the Errors table whatever page the data
  // frame shows, and the frame is then asked to show its preference panel.
  DataFrame().gridErrores->setFocus();
  Reached();
  form->FilePrint();
  EXPECT_EQ(Reached(), (Calls{"print PreviewListReport", "data ShowPrefPanel"}));
  EXPECT_EQ(services.Print.Reports.back(), ListReport::Listas);
  EXPECT_EQ(services.Print.Tables.back(), ListedTable::Errors);
}

TEST_F(CommandsTest, PrintingFromTheActiveIncidentsListListsTheIncidents) {
  OpenFrames();
  form->DataFrameActivated();
  DataFrame().Page = DataEntryPage::TabAsig;
  // The incidents window's print button calls back into the form's FilePrint, so the form decides
  // what to print from the window that is active.
  TFormIncidencias incidents(
      {"Sin aula"}, [this] { form->FilePrint(); }, form.get());
  incidents.show();
  incidents.activateWindow();
  QApplication::processEvents();
  // If the incidents window did not become active, the print would fall back to the data page's
  // Asig table and the test would check nothing.
  ASSERT_EQ(QApplication::activeWindow(), &incidents);
  services.Print.Tables.clear();
  incidents.BImprimirClick();
  EXPECT_EQ(services.Print.Reports.back(), ListReport::Listas);
  EXPECT_EQ(services.Print.Tables, std::vector<ListedTable>{ListedTable::Incidents});
}

struct SolutionPrintCase {
  const char* Page;
  const char* OtherReport;  // the page of "Otros informes"
  Calls Printed;
  std::vector<ListReport> Reports;
  std::vector<std::string> Handed;  // what the print was handed of the frame
};

const SolutionPrintCase kSolutionPrintCases[] = {
    {"TabProfe", "TabFijas", {"print PrintSingleTimetables"}, {}, {"1 "}},
    {"TabAula", "TabFijas", {"print PrintSingleTimetables"}, {}, {"3 "}},
    {"TabGrupos", "TabFijas", {"print PrintAllTimetables"}, {}, {"5 2"}},
    {"TabSinColocar",
     "TabInfHorProf",
     {"print PreviewSolutionList"},
     {ListReport::Listasd},
     {"libres"}},
    {"TabColocadas", "TabFijas", {"print PreviewSolutionList"}, {ListReport::Listasd}, {"libres"}},
    {"TabOtros", "TabLibres", {"print PreviewSolutionList"}, {ListReport::Listasd}, {"libres"}},
    {"TabOtros", "TabNoAlter", {"print PreviewSolutionList"}, {ListReport::Listasd}, {"libres"}},
    {"TabOtros",
     "TabProfDisp",
     {"print PreviewSolutionList"},
     {ListReport::ListasE},
     {"TabProfDisp"}},
    // The comments page prints nothing, whatever "Otros informes" shows behind it.
    {"TabComent", "TabFijas", {}, {}, {}},
};

TEST_F(CommandsTest, PrintingASolutionFrameChoosesTheReportByItsPages) {
  OpenFrames();
  // Opening a frame does not activate it, so FilePrint has no target yet.
  form->FilePrint();  // no frame active yet: nothing to print
  EXPECT_TRUE(Reached().empty());
  form->SolutionFrameActivated(0);
  EXPECT_EQ(Reached(), (Calls{"solution FormActivate"})) << "the frame takes its activation";
  // These values stay the same across all the cases; only the two page controls change from case
  // to case.
  SolutionFrame().ReportList = "libres";
  SolutionFrame().OtherPage = "TabProfDisp";
  SolutionFrame().EntityList.Count = 2;
  for (const SolutionPrintCase& test : kSolutionPrintCases) {
    SCOPED_TRACE(std::string(test.Page) + " " + test.OtherReport);
    ShowPage(&SolutionFrame(), "PageControl", test.Page);
    ShowPage(&SolutionFrame(), "PageControlOtros", test.OtherReport);
    services.Print.Reports.clear();
    services.Print.Handed.clear();

    form->FilePrint();

    EXPECT_EQ(Reached(), test.Printed);
    EXPECT_EQ(services.Print.Reports, test.Reports);
    EXPECT_EQ(services.Print.Handed, test.Handed);
  }
}

TEST_F(CommandsTest, EditAndCopyButtonsActOnTheCellOrOnTheReportRowByThePage) {
  OpenFrames();
  // The same two buttons reach MEditarClick and MCopiarClick on the groups page but MEditar2Click
  // and MCopiar1Click on the placed list, and the four calls are drained together in order.
  ShowPage(&SolutionFrame(), "PageControl", "TabGrupos");
  form->RunWindowCommand(WindowCommandNamed("SpeedButtonEditar"));
  form->RunWindowCommand(WindowCommandNamed("SpeedButtonCopiar"));
  ShowPage(&SolutionFrame(), "PageControl", "TabColocadas");
  form->RunWindowCommand(WindowCommandNamed("SpeedButtonEditar"));
  form->RunWindowCommand(WindowCommandNamed("SpeedButtonCopiar"));
  EXPECT_EQ(Reached(), (Calls{"solution MEditarClick", "solution MCopiarClick",
                              "solution MEditar2Click", "solution MCopiar1Click"}));
}

TEST_F(CommandsTest, SynchronisationFollowsTheDataPageWhileItIsOn) {
  OpenFrames();  // its frame shows one teacher
  // Only the teachers page moves the solution frame. The groups page does not, because the frame
  // shows no group, and the subject names page never does.
  const std::pair<DataEntryPage, Calls> pages[] = {
      {DataEntryPage::TabProfes, {"PositionSolutionFrame Teacher"}},
      {DataEntryPage::TabGrupos, {}},  // the frame shows no group
      {DataEntryPage::TabNomAsg, {}},
  };
  for (const auto& [page, reached] : pages) {
    DataFrame().Page = page;
    form->SyncSolutionFrame();
    EXPECT_EQ(Reached(), reached) << static_cast<int>(page);
  }

  DataFrame().Page = DataEntryPage::TabProfes;
  // Unchecking the box turns synchronisation off, so the same teachers page now reaches nothing.
  Component<QCheckBox>("CBSincro")->click();  // off
  form->SyncSolutionFrame();
  EXPECT_TRUE(Reached().empty());
  Component<QAction>("MSincro")->trigger();  // on again, and in step at once
  EXPECT_EQ(Reached(), Calls{"PositionSolutionFrame Teacher"});
}

}  // namespace
}  // namespace zuriplan::testing
