/*
 * Covers the main window's life from start to shut-down: the order of reading settings, recreating
 * work tables and allocating the model; when the autosave timer ticks; a failed allocation at
 * start; translation on activation; the caption; the save question on closing; writing settings at
 * shut-down; and the recent-files history. Settings files in the temporary program folder are
 * written before Open or read back after the window is gone. This way each test goes through the
 * window's own loading and saving.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "model/config_file.h"
#include "platform/text/fixed_field.h"
#include "platform/ui/qt_host.h"
#include "tests/shell/failing_allocation.h"
#include "tests/shell/main_form_fixture.h"

namespace zuriplan::testing {
namespace {

// What the window had done by the time the work tables were recreated.
struct StateAtRecreate {
  bool Seen = false;
  // Starts true, so finding it false proves the hook saw the model not yet allocated.
  bool ModelAllocated = true;
  std::string LastDataFolder;
};

// Finds the window while its own constructor runs, before Open has stored it in the fixture, by
// scanning the top-level widgets.
TMainForm* WindowBeingMade() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* form = qobject_cast<TMainForm*>(window)) return form;
  return nullptr;
}

// Loads the program-mode settings from the folder and expects the load to succeed. The parameters
// and flags loaded with them are discarded.
Settings ReadProgramSettings(const std::filesystem::path& folder) {
  SettingsEnvironment where;
  where.ProgramFolder = folder;
  Settings settings;
  GeneralParameters parameters;
  StateFlags flags;
  EXPECT_TRUE(LoadSettings(SettingsMode::Program, where, settings, parameters, flags));
  return settings;
}

// Writes a settings file for the window to find at start, with the given auto-reorganize flag and
// default general parameters.
void WriteProgramSettings(const std::filesystem::path& folder, const Settings& settings,
                          uint8_t autoReorganize) {
  SettingsEnvironment where;
  where.ProgramFolder = folder;
  StateFlags flags;
  flags.AutoReorganize = autoReorganize;
  ASSERT_TRUE(SaveSettings(SettingsMode::Program, where, settings, GeneralParameters{}, flags));
}

TEST_F(MainFormTest, StartUpReadsTheSettingsBeforeTheWorkTablesAndAllocatesTheModelAfter) {
  Settings stored;
  stored.LastDataFolder = "/escuela/datos";
  stored.RecentFiles = {"/escuela/datos/Centro.dat"};
  stored.SyncViews = 0;
  stored.GridFont.Size = 11;
  WriteProgramSettings(folder.Path(), stored, 0);
  StateAtRecreate atRecreate;
  // The hook runs during construction, when the work tables are recreated, and records what the
  // window held at that moment.
  services.OnRecreateWorkTables = [&atRecreate] {
    TMainForm* made = WindowBeingMade();
    ASSERT_NE(made, nullptr);
    atRecreate = {true, made->ModelAllocated(), made->ProgramSettings().LastDataFolder};
  };

  TMainForm& window = Open();

  // Start-up makes exactly two service calls, in this order.
  EXPECT_EQ(services.Calls, (std::vector<std::string>{"RecreateWorkTables", "ResetAutosaveClock"}));
  ASSERT_TRUE(atRecreate.Seen);
  // The settings were already loaded when the tables were recreated, but the model was allocated
  // only afterwards.
  EXPECT_EQ(atRecreate.LastDataFolder, "/escuela/datos");
  EXPECT_FALSE(atRecreate.ModelAllocated);
  ASSERT_TRUE(window.ModelAllocated());
  const StateFlags& flags = window.Model().Flags;
  // After allocation the model has checks enabled, connections pending, no data change, session -1
  // and 5 days per week.
  EXPECT_EQ(flags.ChecksEnabled, 1);
  EXPECT_EQ(flags.ConnectionsPending, 1);
  EXPECT_EQ(flags.DataModified, 0);
  EXPECT_EQ(window.Model().Info.Session, -1);
  EXPECT_EQ(window.Model().Parameters.DaysPerWeek, 5);
  // Synchronisation is on after every start, whatever was stored.
  EXPECT_EQ(window.ProgramSettings().SyncViews, 1);
  EXPECT_TRUE(Component<QCheckBox>("CBSincro")->isChecked());
  EXPECT_TRUE(Component<QAction>("MSincro")->isChecked());
  // The stored auto-reorganize value of 0 unchecks the item, and the stored grid size of 11 fills
  // the size box.
  EXPECT_FALSE(Component<QAction>("MReorganizarAutomat")->isChecked());
  EXPECT_EQ(Component<QComboBox>("OvcComboSizeFontBox")->currentText(), "11");
  EXPECT_EQ(window.objectName(), "MainForm");
  EXPECT_EQ(window.windowTitle(), "Zuriplan");
  EXPECT_FALSE(Component("MenuInicio")->isHidden());
  EXPECT_TRUE(Component("MenuDatos")->isHidden());
  EXPECT_FALSE(Component("PanelSBAbrir")->isHidden());
  for (const char* group : {"PanelSBGuardar", "PanelSBDatos", "PanelSBSoluc"})
    EXPECT_TRUE(Component(group)->isHidden()) << group;
  // Both panels start collapsed.
  EXPECT_EQ(window.SolutionPanelSize(), TMainForm::kCollapsedPanelSize);
  EXPECT_EQ(window.InfoPanelSize(), TMainForm::kCollapsedPanelSize);
  EXPECT_TRUE(host.Messages.empty());
}

TEST_F(MainFormTest, TheAutosaveTicksWhenTheProgramIdlesNotWhileALongOperationPumpsEvents) {
  Open();
  services.Calls.clear();
  QElapsedTimer pumping;
  pumping.start();
  while (pumping.elapsed() < 1500) QApplication::processEvents();
  EXPECT_TRUE(services.Calls.empty());

  // Within 300 ms of a real event loop one tick is recorded, so the timer fires only when the loop
  // idles.
  QEventLoop idling;
  QTimer::singleShot(300, &idling, &QEventLoop::quit);
  idling.exec();
  EXPECT_EQ(services.Calls, std::vector<std::string>{"AutosaveTick"});
}

TEST_F(MainFormTest, AModelThatCannotBeAllocatedIsReportedAndSetsNoStartFlags) {
  {
    // Large allocations fail only while this guard lives, so the window is built inside the block
    // and checked after it.
    LargeAllocationsFail outOfMemory;
    Open();
  }
  EXPECT_FALSE(form->ModelAllocated());
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "MEMORIA INSUFICIENTE EN INICIO");
  EXPECT_EQ(host.Messages[0].Caption, MessageCaption::Attention);
  EXPECT_EQ(host.Messages[0].Icon, MessageIcon::Exclamation);
  // With no model the start flags are not set, so checks stay disabled.
  EXPECT_EQ(form->Model().Flags.ChecksEnabled, 0);
}

TEST_F(MainFormTest, ActivationTranslatesTheWindowAndReloadsCaptionsAndDayNames) {
  // The language file has a menu section and an other-texts section. MHist01 has an entry, yet the
  // item keeps the recent file's path.
  folder.Write("Castellano.IDI",
               "[Menu]\r\nMainForm=Zuriplan\r\nMArchivos0=Fitxers\r\nMHist01=1\r\n"
               "[Otros]\r\nSAtencion=Compte\r\nSLunes=Dilluns\r\n");
  TMainForm& window = Open();
  window.SetCurrentDataPath("/datos/Norte.dat");
  window.RefreshRecentFiles();

  window.FormActivate();

  EXPECT_EQ(Component<QMenu>("MArchivos0")->title(), "Fitxers");
  // What shows data stays: the caption's data file and the recent files.
  EXPECT_EQ(window.windowTitle(), "Zuriplan  /datos/norte");
  EXPECT_EQ(Component<QAction>("MHist01")->text(), "/datos/Norte.dat");
  // Texts missing from the file keep their defaults: only the first caption and the first day name
  // change.
  EXPECT_EQ(window.WindowHost().CaptionTexts()[0], "Compte");
  EXPECT_EQ(window.WindowHost().CaptionTexts()[1], "Advertencia");
  EXPECT_EQ(FieldText(window.ProgramSettings().DayNames[0]), "Dilluns");
  EXPECT_EQ(FieldText(window.ProgramSettings().DayNames[1]), "Martes");
}

TEST_F(MainFormTest, TheDayNamesComeFromTheLanguageFileBeforeTheFirstActivation) {
  folder.Write("Castellano.IDI", "[Otros]\r\nSLunes=Dilluns\r\n");
  TMainForm& window = Open();
  // The first day name is already translated right after construction, and the second keeps its
  // default.
  EXPECT_EQ(FieldText(window.ProgramSettings().DayNames[0]), "Dilluns");
  EXPECT_EQ(FieldText(window.ProgramSettings().DayNames[1]), "Martes")
      << "as an activation gives them";
}

// The title is the program name, two spaces, then the path in lower case without its extension.
// The data name keeps its case but loses the folder and the extension.
TEST_F(MainFormTest, TheCaptionShowsTheDataFileInLowerCaseWithoutItsExtension) {
  TMainForm& window = Open();
  window.SetCurrentDataPath("/Escuelas/Centro Norte/ANONIMO.DAT");
  window.UpdateCaption();
  EXPECT_EQ(window.windowTitle(), "Zuriplan  /escuelas/centro norte/anonimo");
  EXPECT_EQ(window.CurrentDataName(), "ANONIMO");
}

// One closing scenario: the modified flags, the scripted answers, whether the write succeeds, and
// the expected outcomes.
struct ClosingCase {
  const char* Name;
  uint8_t DataModified;
  uint8_t SolutionModified;
  std::vector<MessageResult> Answers;
  bool WriteSucceeds;
  bool Asked;
  bool Written;
  bool Closed;
};

class ClosingTest : public MainFormTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(ClosingTest, AsksOnlyForChangedDataAndStaysOpenWhenTheSaveFails) {
  const ClosingCase& c = GetParam();
  TMainForm& window = Open();
  window.SetCurrentDataPath("/escuelas/Centro.dat");
  window.Model().Flags.DataModified = c.DataModified;
  window.Model().Flags.SolutionModified = c.SolutionModified;
  // The scripted host answers the save question from this list, in order.
  host.Answers.assign(c.Answers.begin(), c.Answers.end());
  services.WriteSucceeds = c.WriteSucceeds;
  window.show();

  // close() reports whether the window accepted being closed.
  EXPECT_EQ(window.close(), c.Closed);

  ASSERT_EQ(host.Messages.size(), c.Asked ? 1u : 0u);
  if (c.Asked) {
    const ShownMessage& question = host.Messages[0];
    EXPECT_EQ(question.Text, "Archivo actual (Centro) ha sido modificado. ¿Salvar?");
    EXPECT_EQ(question.Caption, MessageCaption::Warning);
    EXPECT_EQ(question.Icon, MessageIcon::Question);
    EXPECT_EQ(question.Buttons, MessageButtons::YesNo);
  }
  EXPECT_EQ(services.WrittenPaths, c.Written ? std::vector<std::string>{"/escuelas/Centro.dat"}
                                             : std::vector<std::string>{});
  EXPECT_EQ(window.isVisible(), !c.Closed);
  // A failed save leaves the data set as it was.
  EXPECT_EQ(window.Model().Flags.DataModified, c.DataModified);
}

// Nothing changed closes without asking. Changed data answered No closes without writing. A
// changed solution alone still asks and writes. A failed write after Yes keeps the window open.
// Each case's name becomes the test name.
INSTANTIATE_TEST_SUITE_P(
    MainForm, ClosingTest,
    ::testing::Values(
        ClosingCase{"Unchanged", 0, 0, {}, true, false, false, true},
        ClosingCase{"ChangedDataNotSaved", 1, 0, {MessageResult::No}, true, true, false, true},
        ClosingCase{"ChangedSolutionSaved", 0, 1, {MessageResult::Yes}, true, true, true, true},
        ClosingCase{"SaveFailed", 1, 0, {MessageResult::Yes}, false, true, true, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MainFormTest, ShutDownWritesTheProgramSettingsBack) {
  // Destroying the window writes its settings, so reading the file back shows the changed backup
  // name.
  Open().ProgramSettings().BackupName = "COPIA";
  form.reset();
  EXPECT_EQ(ReadProgramSettings(folder.Path()).BackupName, "COPIA");
}

class RecentFilesTest : public MainFormTest {
 protected:
  // Marks a file as opened: sets it as the current data path and rebuilds both history menus.
  void Opened(const std::string& path) {
    form->SetCurrentDataPath(path);
    form->RefreshRecentFiles();
  }

  // The visible items of one "Historia" menu, top to bottom.
  std::vector<QString> History(const char* menu) {
    std::vector<QString> captions;
    for (QAction* item : Component<QMenu>(menu)->actions())
      if (item->isVisible()) captions.push_back(item->text());
    return captions;
  }
};

// Reopening a path that differs only in case replaces the older entry and moves it to the top. A &
// shows doubled in the caption so it is not read as an access key, while the item's data keeps the
// real path.
TEST_F(RecentFilesTest, TheHistoryMenusListTheOpenedFilesNewestFirst) {
  Open();
  EXPECT_TRUE(History("MHistoria0").empty());
  EXPECT_TRUE(History("MHistoria").empty());

  Opened("/datos/Norte.dat");
  Opened("/datos/Sur & Este.dat");
  Opened("/datos/NORTE.DAT");

  const std::vector<QString> expected{"/datos/NORTE.DAT", "/datos/Sur && Este.dat"};
  EXPECT_EQ(History("MHistoria0"), expected);
  EXPECT_EQ(History("MHistoria"), expected);
  // MHist02 is the second entry of the history.
  EXPECT_EQ(Component<QAction>("MHist02")->data().toString(), "/datos/Sur & Este.dat");
  const Settings stored = ReadProgramSettings(folder.Path());
  EXPECT_EQ(stored.RecentFiles,
            (std::vector<std::string>{"/datos/NORTE.DAT", "/datos/Sur & Este.dat"}));
  // The folder of the last opened file is stored as well.
  EXPECT_EQ(stored.LastDataFolder, "/datos");
}

TEST_F(RecentFilesTest, TheListKeepsFiveAndSurvivesARestart) {
  Open();
  // Six files are opened but only the five newest are kept, newest first. They are read back after
  // the window is rebuilt from its saved settings.
  for (const char* name : {"a", "b", "c", "d", "e", "f"})
    Opened(std::string("/datos/") + name + ".dat");
  form.reset();

  Open();
  EXPECT_EQ(History("MHistoria"),
            (std::vector<QString>{"/datos/f.dat", "/datos/e.dat", "/datos/d.dat", "/datos/c.dat",
                                  "/datos/b.dat"}));
  // No data file open yet: the folder of the last one stays the one to start from.
  EXPECT_EQ(form->ProgramSettings().LastDataFolder, "/datos");
}

}  // namespace
}  // namespace zuriplan::testing
