// The data-entry frame in the running program: the sample school opens in it, an edit made in
// it is saved with the data set and is there when the file is opened again, and its timetable
// is generated from it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "database/data_module.h"
#include "dataentry/data_entry_frame.h"
#include "model/grid_recount.h"
#include "model/lookups.h"
#include "platform/host/scripted_host.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/data_navigator.h"
#include "platform/ui/field_widgets.h"
#include "shell/main_form.h"
#include "tests/support/pressing_program.h"
#include "tests/support/screenshot.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {
namespace {

// Each test opens its own copy of the sample, in the test's folder, so saving writes the copy.
class DataEntryProgramTest : public PressingProgramTest {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(std::filesystem::path(ZURIPLAN_SOURCE_DIR) / "data" / "EJEMPLO.DAT",
                               sample);
  }

  // The scripted host answers the open dialog with the copy; the frame is then looked up by name,
  // null when the open made none.
  TMarcoDatos* Open() {
    host.FileChoices.push_back(sample.string());
    form.FileOpen();
    return form.findChild<TMarcoDatos*>("MarcoDatos");
  }

  std::filesystem::path sample = folder.Path() / "EJEMPLO.DAT";
};

TEST_F(DataEntryProgramTest, AnEditInTheFrameSurvivesSavingAndOpeningAgain) {
  TMarcoDatos* frame = Open();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->parentWidget()->objectName(), "PanelDat");
  EXPECT_EQ(form.MarcoDatos(), frame);
  const int teachers = dataMod.TablaProf.RecordCount();
  ASSERT_GT(teachers, 0);
  // One table row for each teacher in use in the model.
  EXPECT_EQ(teachers, form.Model().Teachers.InUse());

  frame->ChangePage(DataEntryPage::TabProfes);
  dataMod.TablaProf.First();
  const std::string old = dataMod.TablaProf.FieldByName("ABREV").AsString();
  auto* abbrev = frame->findChild<FieldEdit*>("wwDBEditAbrevProf");
  // As a user types it: the text, the modified flag, then leaving the field.
  abbrev->setText("ZQX");
  abbrev->setModified(true);
  abbrev->editingFinished();
  // Leaving the teachers tab takes the edit into the model before the save.
  frame->ChangePage(DataEntryPage::TabAsig);

  form.resize(1280, 860);
  ShowAsOpened(form);
  SaveScreenshot(form, "data_entry_frame_sample");
  // With no findings, the tabs get more of the splitter than the error list.
  auto* split = frame->findChild<QSplitter*>("SplitErrores");
  EXPECT_GT(split->sizes().front(), split->sizes().back())
      << split->sizes().front() << " " << split->sizes().back();

  ASSERT_TRUE(form.SaveDataSet());
  // Leaving the tab as the solution frame takes the focus marks the data modified again, and
  // the open asks; what was saved is what is read.
  host.Answers.push_back(MessageResult::No);
  ASSERT_NE(Open(), nullptr);
  host.Answers.clear();

  // The file read again holds the new abbreviation, no longer the old one, and the lines carry it.
  EXPECT_NE(FindResourceByAbbrev(form.Model().Teachers, "ZQX", -1), kNone);
  EXPECT_EQ(FindResourceByAbbrev(form.Model().Teachers, old, -1), kNone);
  EXPECT_TRUE(dataMod.TablaAsig.Locate("PROF", dbf::Value(std::string("ZQX"))));
}

TEST_F(DataEntryProgramTest, TheLinesOfOneSubjectShowWithTheFindingsBelow) {
  TMarcoDatos* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->ChangePage(DataEntryPage::TabAsig);
  dbf::Table& lines = dataMod.TablaAsig;
  lines.First();
  // The table holds Windows-1252 and the combo UTF-8, so the text is converted for the filter and
  // back for the comparison.
  const std::string subject = Cp1252ToUtf8(lines.FieldByName("ASIG").AsString());
  // A teacher nobody knows is a finding once the lines are checked.
  lines.Edit();
  lines.FieldByName("PROF").SetString("ZQX");
  ASSERT_TRUE(lines.Post());
  // Leaving the tab runs the lines' checks, which find the unknown teacher.
  frame->LeaveCurrentTab();
  EXPECT_EQ(form.Model().Flags.ErrorsFound, 1);
  const int allLines = lines.RecordCount();
  // Choosing the subject narrows the lines table to that subject's lines.
  frame->findChild<QComboBox*>("CBAsigFiltro")->setCurrentText(QString::fromStdString(subject));
  EXPECT_LT(lines.RecordCount(), allLines);
  EXPECT_EQ(lines.FieldByName("ASIG").AsString(), Utf8ToCp1252(subject));

  form.resize(1280, 860);
  ShowAsOpened(form);
  SaveScreenshot(form, "data_entry_frame_filtered");
  auto* split = frame->findChild<QSplitter*>("SplitErrores");
  // With a finding, the error list's pane is given room.
  EXPECT_GT(split->sizes().back(), 0);
}

TEST_F(DataEntryProgramTest, AllSessionsArePlacedFromTheFrameWithNoClashAndTheBackupWritten) {
  TMarcoDatos* frame = Open();
  ASSERT_NE(frame, nullptr);
  form.resize(1280, 860);
  ShowAsOpened(form);
  frame->ChangePage(DataEntryPage::TabAsig);
  const std::filesystem::path backup = folder.Path() / "RESPALDO.DAT";
  ASSERT_FALSE(std::filesystem::exists(backup));
  auto* item = form.findChild<QAction*>("MPonerTodas");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "&Todas las sesiones");
  ASSERT_TRUE(item->isEnabled());
  // The only question, about data warnings, is answered No.
  host.Answers.push_back(MessageResult::No);  // no data warnings

  item->trigger();

  ASSERT_FALSE(services.Shown.empty());
  EXPECT_EQ(services.Shown.front(), "FormGenerar");
  EXPECT_TRUE(services.ClosedByRun);
  const TimetableModel& model = form.Model();
  int sessions = 0;
  int placed = 0;
  for (int i = 0; i <= model.LastSession; ++i) {
    // Sessions whose assignment is at or past the capacity are not counted.
    if (model.Sessions[i].Assignment >= kAssignmentCapacity) continue;
    ++sessions;
    // A start cell of -1 is an unplaced session.
    placed += model.Sessions[i].StartCell != -1 ? 1 : 0;
  }
  // All 920 sessions of the sample are placed.
  EXPECT_EQ(sessions, 920);
  EXPECT_EQ(placed, 920);
  // The grids are counted again from the sessions; no clash and no count that differs.
  const GridRecount recount = RecountGrids(model);
  EXPECT_TRUE(recount.Clashes.empty()) << recount.Clashes.size();
  EXPECT_TRUE(recount.Mismatches.empty()) << recount.Mismatches.size();
  EXPECT_EQ(model.Flags.SolutionPresent, 1);
  EXPECT_TRUE(std::filesystem::exists(backup));
  EXPECT_GT(std::filesystem::file_size(backup), 0u);
  ASSERT_NE(form.MarcoSoluc(), nullptr);
  ShowAsOpened(form);
  SaveScreenshot(form, "data_entry_generated_sample");
}

// Opening the sample and looking through every tab and at another teacher changes nothing, so
// the save question is not asked; a real edit then asks it.
TEST_F(DataEntryProgramTest, OnlyLookingThroughTheTabsAsksNoSaveQuestion) {
  TMarcoDatos* frame = Open();
  ASSERT_NE(frame, nullptr);
  form.resize(1280, 860);
  ShowAsOpened(form);
  QTabBar* tabs = frame->findChild<QTabWidget*>("PageControl")->tabBar();
  // Two rounds, so every tab is also left after having been entered once before.
  for (int round = 0; round < 2; ++round) {
    for (int tab = 0; tab < tabs->count(); ++tab) {
      QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
      QApplication::processEvents();
      // On the teachers tab, the navigator moves on to the next teacher.
      if (tab == static_cast<int>(DataEntryPage::TabProfes))
        QTest::mouseClick(
            frame->findChild<DataNavigator*>("wwDBNavigator1")->Button(NavigatorButton::Next),
            Qt::LeftButton);
    }
  }
  // The checks run too, and still nothing counts as modified.
  frame->CheckAllData();
  EXPECT_EQ(form.Model().Flags.DataModified, 0);
  EXPECT_EQ(form.Model().Flags.SolutionModified, 0);

  QTest::mouseClick(tabs, Qt::LeftButton, {},
                    tabs->tabRect(static_cast<int>(DataEntryPage::TabProfes)).center());
  for (FieldEdit* edit : frame->findChild<QWidget*>("TabProfes")->findChildren<FieldEdit*>())
    if (edit->Binding().Field() == "MAXHDIA") {
      edit->setFocus();
      edit->selectAll();
      QTest::keyClicks(edit, edit->text() == "3" ? "4" : "3");
    }
  // Leaving for the groups tab takes the edit in.
  QTest::mouseClick(tabs, Qt::LeftButton, {},
                    tabs->tabRect(static_cast<int>(DataEntryPage::TabGrupos)).center());
  EXPECT_EQ(form.Model().Flags.DataModified, 1);
}

// A name typed into a cell of "Nombres de asig" and left open, then a command of the main window,
// which takes no focus from the cell: the command finds the name set, as Enter sets it.
struct PendingNameCase {
  const char* Name;
  const char* Button;    // a tool button clicked, or
  const char* MenuItem;  // an item of the menu bar, opened with a click as a user opens it
  const char* Menu;
  std::vector<MessageResult> Answers;
  // The save and quit cases expect the file to hold the name; print and generate do not.
  bool InFile;  // the data file holds the name afterwards
};

class PendingNameTest : public DataEntryProgramTest,
                        public ::testing::WithParamInterface<PendingNameCase> {};

TEST_P(PendingNameTest, TheCommandFindsTheNameTyped) {
  const PendingNameCase& c = GetParam();
  TMarcoDatos* frame = Open();
  ASSERT_NE(frame, nullptr);
  form.resize(1280, 860);
  ShowAsOpened(form);
  frame->ChangePage(DataEntryPage::TabNomAsg);
  auto* grid = frame->findChild<DataGrid*>("DBGridNomAsg");
  ASSERT_TRUE(dataMod.TablaNomAsg.Locate("ABREV", dbf::Value(std::string("LEN"))));
  grid->setFocus();
  grid->SetCurrentField("NOMBRE");
  // The focus widget is asked again for each key, as the first key may open the cell's editor.
  for (const QChar key : QStringLiteral("Zzprueba"))
    QTest::keyClicks(QApplication::focusWidget(), QString(key));
  ASSERT_TRUE(grid->IsEditing());

  for (MessageResult answer : c.Answers) host.Answers.push_back(answer);
  if (c.Button != nullptr) {
    QTest::mouseClick(form.findChild<QToolButton*>(c.Button), Qt::LeftButton);
  } else {
    auto* bar = form.findChild<QMenuBar*>("MenuDatos");
    QMenu* menu = form.findChild<QMenu*>(c.Menu);
    // The menu is opened with a click on its title, then hidden, and the item triggered.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QApplication::processEvents();
    menu->hide();
    form.findChild<QAction*>(c.MenuItem)->trigger();
  }
  QApplication::processEvents();
  // The command closed the cell's edit, so the name reached the model.
  EXPECT_FALSE(grid->IsEditing());
  const int subject = FindSubjectName(form.Model(), "LEN", -1);
  ASSERT_NE(subject, kNone);
  EXPECT_EQ(Cp1252ToUtf8(FieldText(form.Model().SubjectNames[subject].Name)), "Zzprueba");
  if (c.InFile) {
    // The saved file's bytes are searched for the name.
    std::ifstream file(form.CurrentDataPath(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find("Zzprueba"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PendingNameTest,
    ::testing::Values(
        PendingNameCase{"SaveButton", "SpeedButton3", nullptr, nullptr, {}, true},
        PendingNameCase{"PrintButton", "SpeedButton9", nullptr, nullptr, {}, false},
        PendingNameCase{"Generate", nullptr, "MPonerTodas", "MGenerar", {MessageResult::No}, false},
        PendingNameCase{"Quit", nullptr, "MSalir1", "MArchivos", {MessageResult::Yes}, true}),
    [](const ::testing::TestParamInfo<PendingNameCase>& info) {
      return std::string(info.param.Name);
    });

// Hours typed over on a line of "Asignaturas" and of a teacher's lines, left open, then the tool
// bar's "Salvar datos": the line is saved with them and nothing is left to save.
TEST_F(DataEntryProgramTest, HoursLeftTypedInALinesGridAreSavedFromTheToolBar) {
  TMarcoDatos* frame = Open();
  ASSERT_NE(frame, nullptr);
  form.resize(1280, 860);
  ShowAsOpened(form);
  const struct {
    DataEntryPage Page;
    const char* Grid;
  } grids[] = {{DataEntryPage::TabAsig, "DBGridAsig"},
               {DataEntryPage::TabProfes, "DBGridAsigProf"}};
  for (const auto& g : grids) {
    SCOPED_TRACE(g.Grid);
    frame->ChangePage(g.Page);
    auto* grid = frame->findChild<DataGrid*>(g.Grid);
    grid->setFocus();
    grid->SetCurrentField("NHORAS");
    // The line's ID is its index in the model's assignments.
    const int id = static_cast<int>(grid->Table().FieldByName("ID").AsInteger());
    // Always a different value: 7 becomes 6, anything else 7.
    const std::string typed = FieldText(form.Model().Assignments[id].Hours) == "7" ? "6" : "7";
    QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(typed));
    ASSERT_TRUE(grid->IsEditing());
    // The save button is clicked while the cell is still being edited.
    QTest::mouseClick(form.findChild<QToolButton*>("SpeedButton3"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(FieldText(form.Model().Assignments[id].Hours), typed);
    // Nothing is left to save after it.
    EXPECT_EQ(form.Model().Flags.DataModified, 0);
  }
}

TEST_F(DataEntryProgramTest, TheCommentTabTurnsTheWindowsPrintingOff) {
  TMarcoDatos* frame = Open();
  ASSERT_NE(frame, nullptr);
  auto* button = form.findChild<QWidget*>("SpeedButton9");
  auto* print = form.findChild<QAction*>("MImprimir");
  auto* fonts = form.findChild<QFontComboBox*>("OvcFontComboBox");
  auto* sizes = form.findChild<QWidget*>("OvcComboSizeFontBox");
  ShowAsOpened(form);
  // The comment tab turns printing and the font boxes off; the teachers tab brings them back.
  for (const bool comment : {true, false}) {
    frame->ChangePage(comment ? DataEntryPage::TabComent : DataEntryPage::TabProfes);
    EXPECT_EQ(button->isEnabled(), !comment);
    EXPECT_EQ(print->isEnabled(), !comment);
    EXPECT_EQ(fonts->isHidden(), comment);
    EXPECT_EQ(sizes->isHidden(), comment);
  }
}

}  // namespace
}  // namespace zuriplan::testing
