// The large school of tools/make_large_school as the program takes it: the checks a new run
// makes before it starts, the data warnings asked for, find nothing to refuse in either week, and
// every subject name has the colours a subject name typed in gets, so its sessions read.
#include "tools/large_school.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "database/check_data.h"
#include "database/error_table.h"
#include "database/recreate_work_tables.h"
#include "generation/headless_school.h"
#include "model/colours.h"
#include "model/numbering.h"
#include "platform/host/scripted_host.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {
namespace {

namespace fs = std::filesystem;

class NoPanels : public ErrorPanels {
 public:
  void AdjustPanels() override {}
};

class LargeSchoolTest : public ::testing::TestWithParam<LargeSchoolWeek> {
 protected:
  // The school as the tool writes it, opened again as the program opens a data file.
  void SetUp() override {
    LargeSchoolShape shape;
    shape.Week = GetParam();
    const fs::path file = dir.Path() / "GRANDE.DAT";
    for (const char* folder : {"making", "opened", "checks"})
      fs::create_directories(dir.Path() / folder);
    {
      HeadlessSchool made(dir.Path() / "making");
      ASSERT_TRUE(BuildLargeSchool(made, shape));
      ASSERT_TRUE(made.Write(file.string()));
    }
    opened = std::make_unique<HeadlessSchool>(dir.Path() / "opened");
    ASSERT_TRUE(opened->Load(file.string()));
  }

  TempDir dir;
  std::unique_ptr<HeadlessSchool> opened;
};

// "Generar" from nothing: the checks before organising, the data warnings offered and wanted.
TEST_P(LargeSchoolTest, TheChecksBeforeARunWithTheWarningsFindNothing) {
  TimetableModel& model = opened->Model;
  TDataMod dataMod(dir.Path() / "checks");
  ScriptedHost host;
  ASSERT_TRUE(RecreateWorkTables(dataMod, host, Messages{}));
  ResetErrorTable(dataMod, model);
  NoPanels panels;
  const Settings settings;
  DataChecks checks(CheckContext{model, dataMod, opened->Texts}, host, panels, settings);
  model.Flags.OfferDataWarnings = 1;
  host.Answers.push_back(MessageResult::Yes);  // " ¿ HACER COMPROBACIONES ? "
  OrganisingTables tables;

  EXPECT_EQ(NumberAssignments(model, tables, checks, host, opened->Texts), 1);
  EXPECT_TRUE(host.Answers.empty());  // the warnings were asked for
  dbf::Table& errors = dataMod.TablaErrores;
  ASSERT_TRUE(errors.CheckBrowseMode());
  for (errors.First(); !errors.Eof(); errors.Next())
    if (errors.FieldByName("LINEA").AsInteger() >= 0)
      ADD_FAILURE() << Cp1252ToUtf8(errors.FieldByName("TEXTO").AsString());
}

TEST_P(LargeSchoolTest, EverySubjectNameHasTheColoursOfANewOneTypedIn) {
  const TimetableModel& model = opened->Model;
  ASSERT_GT(model.SubjectNameCount, 0);
  for (int slot = 0; slot < model.SubjectNameCount; ++slot) {
    const SubjectName& name = model.SubjectNames[slot];
    SCOPED_TRACE(FieldText(name.Abbrev));
    // Typed in on an empty subject names' tab, the subject of slot k is line k + 1.
    SubjectName typed{};
    GiveNewSubjectColours(model, slot + 1, typed);
    EXPECT_EQ(name.BackgroundColour, typed.BackgroundColour);
    EXPECT_EQ(name.BackgroundStyle, typed.BackgroundStyle);
    EXPECT_EQ(name.FontColour, typed.FontColour);
    EXPECT_NE(name.BackgroundColour, name.FontColour);
  }
}

INSTANTIATE_TEST_SUITE_P(Weeks, LargeSchoolTest,
                         ::testing::Values(LargeSchoolWeek::WholeHours, LargeSchoolWeek::HalfHours),
                         [](const ::testing::TestParamInfo<LargeSchoolWeek>& info) {
                           return info.param == LargeSchoolWeek::WholeHours ? "WholeHours"
                                                                            : "HalfHours";
                         });

}  // namespace
}  // namespace zuriplan::testing
