// The shell services of the running program over a real data module and real work tables.
#include "shell/program_services.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "database/data_module.h"
#include "platform/host/scripted_host.h"
#include "platform/text/fixed_field.h"
#include "shell/main_form.h"
#include "tests/fakes/recording_services.h"
#include "tests/model/model_builders.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh temporary folder, a data module whose tables live in it, the real program
// services over that module, a scripted host that hands out file choices and collects messages,
// and a main window built over all of them.
class ProgramServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TMainForm>(services, folder.Path(), &host);
    // The current data path points at Centro.dat in the temporary folder, which is where
    // SaveDataSet writes in the first test and which the autosave test expects to stay absent.
    form->SetCurrentDataPath((folder / "Centro.dat").string());
  }

  // Declared in the order they must outlive one another.
  TempDir folder;
  TDataMod dataMod{folder.Path()};
  ProgramServices services{dataMod};
  ScriptedHost host;
  std::unique_ptr<TMainForm> form;
};

// This is a round trip through the real writer and reader: the save writes Centro.dat and clears
// DataModified, and FileOpen with the host choosing that file loads the teacher back.
TEST_F(ProgramServicesTest, DataFilesAreWrittenAndReadWithTheWorkTablesOfTheDataModule) {
  TimetableModel& model = form->Model();
  PutResource(model.Teachers, 0, "ANA");
  SetFieldText(model.Teachers[0].Department, "MATES");
  model.Flags.DataModified = 1;

  ASSERT_TRUE(form->SaveDataSet());
  EXPECT_TRUE(fs::exists(folder / "Centro.dat"));
  EXPECT_EQ(model.Flags.DataModified, 0);

  // The model is emptied so the abbreviation read afterwards can only have come from the file.
  ClearModel(model);
  host.FileChoices.push_back((folder / "Centro.dat").string());
  form->FileOpen();

  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(FieldText(model.Teachers[0].Abbrev), "ANA");
  // Loading the file also fills the data module's department table, so MATES is found by key as
  // its only row.
  dbf::Table& departments = dataMod.TablaDepart;
  departments.Open();
  EXPECT_TRUE(departments.FindKey({dbf::Value(std::string("MATES"))}));
  EXPECT_EQ(departments.RecordCount(), 1);
  departments.Close();
}

// With data loaded and modified and a backup interval of 0, the tick writes RESPALDO.DAT beside
// the program, yet Centro.dat is never written and DataModified stays 1, because a backup is not a
// save.
TEST_F(ProgramServicesTest, TheAutosaveWritesTheBackupBesideTheProgramUntilTheDataFileIsSaved) {
  form->ProgramSettings().BackupInterval = 0;
  form->Model().Flags.DataModified = 1;
  form->FileState().DataLoaded = 1;
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));  // the next second
  services.AutosaveTick(*form);

  EXPECT_TRUE(fs::exists(folder / "RESPALDO.DAT"));
  EXPECT_FALSE(fs::exists(folder / "Centro.dat"));
  EXPECT_EQ(form->Model().Flags.DataModified, 1);
}

// TablaProf is left on LUIS while the abbreviation-ordered cursor starts on ANA, so the cursor
// ending on LUIS shows the frame followed the teacher table's current record.
TEST_F(ProgramServicesTest, ASolutionFrameIsPositionedOnTheTeacherOfTheDataModule) {
  dbf::Table& teachers = dataMod.TablaProf;
  teachers.Open();
  for (const auto& [n, abbreviation] : {std::pair{1, "LUIS"}, std::pair{2, "ANA"}}) {
    ASSERT_TRUE(teachers.Append());
    teachers.FieldByName("N").SetInteger(n);
    teachers.FieldByName("ABREV").SetString(abbreviation);
    ASSERT_TRUE(teachers.Post());
  }
  teachers.First();  // LUIS
  dbf::Table& cursor = dataMod.TablaProfList;
  cursor.Open();
  cursor.First();  // ANA, in the order of the abbreviations
  RecordingSolutionFrame frame(0, SolutionView::Teacher);
  frame.Cursor = &cursor;

  services.PositionSolutionFrame(frame, ResourceKind::Teacher);

  EXPECT_EQ(cursor.FieldByName("ABREV").AsString(), "LUIS");
  // The synchronisation flag must be back to false once positioning is done.
  EXPECT_FALSE(dataMod.SyncingFrames);
  cursor.Close();
  teachers.Close();
}

}  // namespace
}  // namespace zuriplan::testing
