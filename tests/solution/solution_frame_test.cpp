// Solution frames inside the main window on the solved sample school.
#include "solution/solution_frame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QToolButton>
#include <QMouseEvent>
#include <QTabWidget>
#include <filesystem>
#include <memory>

#include "database/data_module.h"
#include "database/table_transfer.h"
#include "database/transfer_checks.h"
#include "database/transfer_frame.h"
#include "generation/headless_school.h"
#include "model/colours.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "platform/ui/data_navigator.h"
#include "platform/ui/draw_grid.h"
#include "platform/ui/scripted_host.h"
#include "shell/main_form.h"
#include "shell/program_services.h"
#include "solution/hold_session.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {
namespace {

namespace fs = std::filesystem;

class RecordingPanel : public SessionInfoPanel {
 public:
  void ShowPanel() override { Shown = true; }
  void HidePanel() override { Shown = false; }
  void ShowSelection(ResourceKind) override {}
  void SetHoursText(const std::string& text) override { Hours = text; }
  void SetEditedSessionText(const std::string& text) override { EditedSession = text; }
  bool Shown = false;
  std::string Hours;
  std::string EditedSession = "unset";
};

// The work tables are written while the frames are open: they close and reopen their cursors.
class QuietTransfer : public TransferChecks, public TransferFrame {
 public:
  explicit QuietTransfer(TMainForm& form) : form_(form) {}
  void CheckSubjectNames() override {}
  void CheckResources(ResourceKind) override {}
  void CheckTeacherAssignments() override {}
  void AddMissingTeacherAssignments() override {}
  dbf::Table* CurrentTable() override { return nullptr; }
  void SetCurrentTable(dbf::Table&) override {}
  std::vector<dbf::FilterCriterion> AssignmentFilterCriteria() override { return {}; }
  void ApplyAssignmentFilter(std::vector<dbf::FilterCriterion>) override {}
  void BindAssignmentLookups() override {}
  void ShowConnectionGrid(bool) override {}
  std::string CommentMemoText() override { return {}; }
  void AdjustPanels() override {}
  std::vector<SolutionFrameCommands*> OpenSolutionFrames() override {
    std::vector<SolutionFrameCommands*> frames;
    for (int slot = 0; slot < TMainForm::kSolutionSlots; ++slot)
      if (auto* frame = dynamic_cast<TMarcoSoluc*>(form_.SolutionFrameWidget(slot))) frames.push_back(frame);
    return frames;
  }

 private:
  TMainForm& form_;
};

class SolutionFrameTest : public ::testing::Test {
 protected:
  // The sample school with its timetable generated once for every test.
  static const std::string& SolvedSample() {
    static TempDir folder;
    static const std::string path = [] {
      const fs::path copy = folder / "EJEMPLO.DAT";
      fs::copy_file(fs::path(ZURIPLAN_SOURCE_DIR) / "data" / "EJEMPLO.DAT", copy);
      HeadlessSchool school(folder.Path());
      EXPECT_TRUE(school.Load(copy.string()));
      school.Generate(GenerationMode::PonerTodas, GenerationParameters{}, 1);
      const std::string solved = (folder / "RESUELTO.DAT").string();
      EXPECT_TRUE(school.Write(solved));
      return solved;
    }();
    return path;
  }

  void SetUp() override {
    const std::string sample = SolvedSample();
    dataMod = std::make_unique<TDataMod>(folder.Path());
    services = std::make_unique<ProgramServices>(*dataMod);
    form = std::make_unique<TMainForm>(*services, folder.Path(), &host);
    form->FormCreate();
    form->SetSessionInfoPanel(&panel);
    form->resize(1400, 900);
    form->show();
    const fs::path copy = folder / "RESUELTO.DAT";
    fs::copy_file(sample, copy);
    host.FileChoices.push_back(copy.string());
    form->FileOpen();
    ASSERT_TRUE(form->SlotInUse(0));
    QuietTransfer quiet(*form);
    TableTransfer transfer(form->Model(), *dataMod, host, form->Texts(), quiet, quiet);
    transfer.StoreTeachers();
    transfer.StoreGroups();
    transfer.StoreRooms();
    QApplication::processEvents();
  }

  TMarcoSoluc& Frame(int slot) { return *dynamic_cast<TMarcoSoluc*>(form->SolutionFrameWidget(slot)); }
  void Show(TMarcoSoluc& frame, QWidget* page) {
    frame.PageControl->setCurrentWidget(page);
    QApplication::processEvents();
  }
  bool Visible(const char* name) { return !form->findChild<QWidget*>(name)->isHidden(); }
  std::string Abbrev(ResourceKind kind, int entity) {
    return std::string(FieldText(form->Model().Resources(kind)[entity].Abbrev));
  }
  void SaveScreenshot(TMarcoSoluc& frame, const char* name) {
    fs::create_directories(ZURIPLAN_SCREENSHOTS);
    EXPECT_TRUE(frame.grab().save(QString::fromStdString(
        (fs::path(ZURIPLAN_SCREENSHOTS) / name).string())));
  }

  TempDir folder;
  ScriptedHost host;
  RecordingPanel panel;
  std::unique_ptr<TDataMod> dataMod;
  std::unique_ptr<ProgramServices> services;
  std::unique_ptr<TMainForm> form;
};

TEST_F(SolutionFrameTest, SlotsPagesViewsAndButtons) {
  TMarcoSoluc& docked = Frame(0);
  EXPECT_EQ(docked.objectName(), "MarcoSoluc");
  EXPECT_FALSE(docked.isWindow());
  form->OpenSolutionFrame();
  ASSERT_TRUE(form->SlotInUse(1));
  TMarcoSoluc& floating = Frame(1);
  EXPECT_EQ(floating.objectName(), "MarcoSoluc_1");
  EXPECT_TRUE(floating.isWindow());

  form->SolutionFrameActivated(0);
  EXPECT_EQ(form->MarcoSoluc(), &docked);
  EXPECT_EQ(docked.View(), SolutionView::Teacher);
  EXPECT_TRUE(Visible("SpeedButtonFijar"));

  Show(docked, docked.TabGrupos);
  EXPECT_EQ(docked.View(), SolutionView::AllGroups);
  EXPECT_EQ(docked.ViewGrid(), docked.DrawGridGrupos);
  EXPECT_EQ(docked.DrawGridGrupos->RowCount(), form->Model().Groups.Count + 1);
  EXPECT_EQ(docked.DrawGridGrupos->ColumnCount(), 5 * 6 + 1);
  EXPECT_EQ(docked.Entities().Count, form->Model().Groups.Count);

  Show(docked, docked.TabSinColocar);
  EXPECT_FALSE(Visible("SpeedButtonFijar"));
  EXPECT_TRUE(Visible("SpeedButtonEditar"));
  EXPECT_FALSE(docked.CurrentCell()) << "no timetable page";
  Show(docked, docked.TabComent);
  EXPECT_FALSE(Visible("SpeedButtonEditar"));
  EXPECT_FALSE(form->findChild<QWidget*>("SpeedButton9")->isEnabled());
  Show(docked, docked.TabOtros);
  docked.PageControlOtros->setCurrentWidget(docked.PageControlOtros->findChild<QWidget*>("TabProfDisp"));
  EXPECT_FALSE(Visible("SpeedButtonEditar"));
  EXPECT_FALSE(panel.Shown);
  Show(docked, docked.TabAula);
  EXPECT_EQ(docked.View(), SolutionView::Room);
  EXPECT_TRUE(Visible("SpeedButtonFijar"));
  EXPECT_TRUE(form->findChild<QWidget*>("SpeedButton9")->isEnabled());
  EXPECT_EQ(docked.CurrentCell(), (TimetableCell{0, 0, docked.ShownEntity()}));
}

TEST_F(SolutionFrameTest, SingleViewsFollowTheirCursor) {
  TMarcoSoluc& frame = Frame(0);
  Show(frame, frame.TabProfe);
  dbf::Table& cursor = frame.TablaProf;
  ASSERT_GT(cursor.RecordCount(), 3);
  DataNavigator& navigator = *frame.wwDBNavigatorProf;
  navigator.Click(NavigatorButton::First);
  for (int i = 0; i < 3; ++i) navigator.Click(NavigatorButton::Next);
  const std::string abbrev = cursor.FieldByName("ABREV").AsString();
  EXPECT_EQ(Abbrev(ResourceKind::Teacher, frame.ShownEntity()), abbrev);
  EXPECT_NE(frame.ShownEntity(), 0);
  EXPECT_EQ(frame.findChild<QLabel*>("DBTextProfABREV")->text().toStdString(), abbrev)
      << "the header's bound label";
  EXPECT_EQ(navigator.Button(NavigatorButton::Search)->toolTip().toStdString(), "Buscar profesor");

  // A row whose abbreviation the model does not know shows the first teacher.
  SetFieldText(form->Model().Teachers[frame.ShownEntity()].Abbrev, "????");
  cursor.Refresh();
  EXPECT_EQ(frame.ShownEntity(), 0);
}

TEST_F(SolutionFrameTest, AClickMakesTheCellUnderTheMouseCurrent) {
  form->OpenSolutionFrame();
  TMarcoSoluc& frame = Frame(1);
  frame.resize(900, 500);
  Show(frame, frame.TabProfe);
  DrawGrid& grid = *frame.DrawGridProf;
  const QPoint lower = grid.CellRect({3, 2}).center() + QPoint(0, 10);
  QMouseEvent press(QEvent::MouseButtonPress, lower, grid.viewport()->mapToGlobal(lower),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid.viewport(), &press);

  const CellLayout& layout = form->ProgramSettings().Layout(CellLayoutView::OneTeacher);
  EXPECT_EQ(grid.Current(), (GridCell{3, 2}));
  EXPECT_EQ(layout.CurrentDay, 2);
  EXPECT_EQ(layout.CurrentSlot, 2);
  EXPECT_EQ(layout.CurrentLowerHalf, 1);
  EXPECT_EQ(layout.CurrentEntity, frame.ShownEntity());
  EXPECT_EQ(layout.CurrentSession,
            form->Model().Teachers.Grids[frame.ShownEntity()][2 * 12 + 3]);
}

TEST_F(SolutionFrameTest, ActivationRegeneratesWhenDueAndDataErrorsLeadToTheDataFrame) {
  form->OpenSolutionFrame();
  TMarcoSoluc& floating = Frame(1);
  form->SolutionFrameActivated(0);
  form->Model().Flags.ErrorsFound = 1;
  floating.PageControlEnter();
  EXPECT_EQ(form->MarcoSoluc(), &Frame(0)) << "with data errors the frame stays inactive";

  form->Model().Flags.ErrorsFound = 0;
  form->Model().Flags.AutoReorganize = 1;
  form->Model().Flags.SessionsCurrent = 0;
  floating.PageControlEnter();
  EXPECT_EQ(form->MarcoSoluc(), &floating);
  EXPECT_EQ(form->Model().Flags.SessionsCurrent, 1) << "regenerated first";
}

TEST_F(SolutionFrameTest, StatisticsDescribeTheActiveFloatingFrameElseSlotZero) {
  TMarcoSoluc& docked = Frame(0);
  Show(docked, docked.TabProfe);
  docked.TablaProf.First();
  form->OpenSolutionFrame();
  TMarcoSoluc& floating = Frame(1);
  Show(floating, floating.TabProfe);
  floating.TablaProf.Last();
  const std::string lastTeacher =
      Cp1252ToUtf8(FieldText(form->Model().Teachers[floating.ShownEntity()].Name));
  const std::string firstTeacher =
      Cp1252ToUtf8(FieldText(form->Model().Teachers[docked.ShownEntity()].Name));
  ASSERT_NE(lastTeacher, firstTeacher);

  floating.activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(floating.isActiveWindow());
  docked.RefreshStatistics();
  EXPECT_EQ(panel.Hours.rfind("Profesor: " + lastTeacher + "\n", 0), 0u) << panel.Hours;
  EXPECT_NE(panel.Hours.find("Puestas: "), std::string::npos);

  form->activateWindow();
  QApplication::processEvents();
  floating.RefreshStatistics();
  EXPECT_EQ(panel.Hours.rfind("Profesor: " + firstTeacher + "\n", 0), 0u) << panel.Hours;
}

TEST_F(SolutionFrameTest, AClosedFrameFreesItsSlotAndEmptiesTheHeldText) {
  form->OpenSolutionFrame();
  TMarcoSoluc& floating = Frame(1);
  int session = 0;
  while (form->Model().Sessions[session].StartCell < 0) ++session;
  form->Model().Held.HeldSession = session;
  floating.FormActivate();
  ASSERT_FALSE(host.StatusTexts[2].back().empty());
  EXPECT_NE(panel.EditedSession, "");

  floating.close();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(form->SlotInUse(1));
  EXPECT_EQ(host.StatusTexts[2].back(), "");
  EXPECT_EQ(panel.EditedSession, "");
  EXPECT_TRUE(dataMod->TablaTextosCelda.Active()) << "slot 0 is still open";
  form->OpenSolutionFrame();
  EXPECT_TRUE(form->SlotInUse(1));
}

TEST_F(SolutionFrameTest, ScreenshotsOfATeacherAGroupAndAllRooms) {
  // The sample's subject names carry no colours; give them the palette's, as new rows get.
  TimetableModel& model = form->Model();
  for (int i = 0; i < model.SubjectNameCount; ++i) {
    model.SubjectNames[i].BackgroundColour = DefaultColour(model, i);
    model.SubjectNames[i].FontColour = 0;
  }
  form->OpenSolutionFrame();
  TMarcoSoluc& frame = Frame(1);
  frame.resize(1000, 620);
  form->SolutionFrameActivated(1);
  Show(frame, frame.TabProfe);
  frame.TablaProf.First();
  frame.TablaProf.MoveBy(2);
  frame.DrawGridProf->SetCurrent({3, 2});
  QApplication::processEvents();
  SaveScreenshot(frame, "teacher.png");
  Show(frame, frame.TabGrupo);
  frame.TablaGrup.First();
  QApplication::processEvents();
  SaveScreenshot(frame, "group.png");
  Show(frame, frame.TabAulas);
  SaveScreenshot(frame, "all_rooms.png");
}

}  // namespace
}  // namespace zuriplan::testing
