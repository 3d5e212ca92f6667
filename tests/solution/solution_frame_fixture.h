// Solution frames inside the main window on the solved sample school, with a recording session
// information panel.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>
#include <filesystem>
#include <memory>

#include "database/data_module.h"
#include "database/table_transfer.h"
#include "generation/headless_school.h"
#include "model/colours.h"
#include "model/week_reshape.h"
#include "platform/host/scripted_host.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "platform/ui/data_navigator.h"
#include "platform/ui/draw_grid.h"
#include "shell/main_form.h"
#include "shell/program_services.h"
#include "solution/hold_session.h"
#include "solution/solution_frame.h"
#include "tests/support/quiet_transfer.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {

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
class FramesTransfer : public QuietTransfer {
 public:
  explicit FramesTransfer(TMainForm& form) : form_(form) {}
  std::vector<SolutionFrameTables*> OpenSolutionFrames() override {
    std::vector<SolutionFrameTables*> frames;
    for (int slot = 0; slot < TMainForm::kSolutionSlots; ++slot)
      if (auto* frame = dynamic_cast<TMarcoSoluc*>(form_.SolutionFrameWidget(slot)))
        frames.push_back(frame);
    return frames;
  }

 private:
  TMainForm& form_;
};

class SolutionFrameTest : public ::testing::Test {
 protected:
  // The sample school, in a week of the given days (0: its own week), its timetable generated and
  // written into folder; returns the file's path.
  static std::string SolveSample(const fs::path& folder, int days) {
    const fs::path copy = folder / "EJEMPLO.DAT";
    fs::copy_file(fs::path(ZURIPLAN_SOURCE_DIR) / "data" / "EJEMPLO.DAT", copy);
    HeadlessSchool school(folder);
    EXPECT_TRUE(school.Load(copy.string()));
    if (days > 0)
      ReshapeWeek(school.Model, school.Options, days, school.Model.Parameters.HoursPerDay);
    school.Generate(GenerationMode::PonerTodas, GenerationParameters{}, 1);
    const std::string solved = (folder / "RESUELTO.DAT").string();
    EXPECT_TRUE(school.Write(solved));
    return solved;
  }
  // The sample school with its timetable generated once for every test.
  static const std::string& SolvedSample() {
    static TempDir folder;
    static const std::string path = SolveSample(folder.Path(), 0);
    return path;
  }
  // The same with a sixth day.
  static const std::string& SolvedSixDaySample() {
    static TempDir folder;
    static const std::string path = SolveSample(folder.Path(), 6);
    return path;
  }
  // The solved school the main window opens.
  virtual const std::string& School() { return SolvedSample(); }

  void SetUp() override {
    const std::string sample = School();
    dataMod = std::make_unique<TDataMod>(folder.Path());
    services = MakeServices(*dataMod);
    form = std::make_unique<TMainForm>(*services, folder.Path(), &UserHost());
    form->FormCreate();
    form->SetSessionInfoPanel(&panel);
    form->resize(1400, 900);
    form->show();
    const fs::path copy = folder / "RESUELTO.DAT";
    fs::copy_file(sample, copy);
    UserHost().FileChoices.push_back(copy.string());
    form->FileOpen();
    ASSERT_TRUE(form->SlotInUse(0));
    FramesTransfer quiet(*form);
    TableTransfer transfer(form->Model(), *dataMod, UserHost(), form->Texts(), quiet, quiet);
    transfer.StoreTeachers();
    transfer.StoreGroups();
    transfer.StoreRooms();
    QApplication::processEvents();
  }

  // The host the window's logic asks; a test may hand one of its own.
  virtual ScriptedHost& UserHost() { return host; }
  // The program's services the main window runs on; a test may answer their dialogs itself.
  virtual std::unique_ptr<ProgramServices> MakeServices(TDataMod& data) {
    return std::make_unique<ProgramServices>(data);
  }

  TMarcoSoluc& Frame(int slot) {
    return *dynamic_cast<TMarcoSoluc*>(form->SolutionFrameWidget(slot));
  }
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
    EXPECT_TRUE(frame.grab().save(
        QString::fromStdString((fs::path(ZURIPLAN_SCREENSHOTS) / name).string())));
  }

  TempDir folder;
  ScriptedHost host;
  RecordingPanel panel;
  std::unique_ptr<TDataMod> dataMod;
  std::unique_ptr<ProgramServices> services;
  std::unique_ptr<TMainForm> form;
};

}  // namespace zuriplan::testing
