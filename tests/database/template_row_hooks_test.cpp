// The row hooks of the course templates: defaults of new rows and the refusal of duplicates.
#include "database/template_row_hooks.h"

#include <gtest/gtest.h>

#include <string>

#include "database/data_module.h"
#include "database/template_files.h"
#include "model/colours.h"
#include "model/messages.h"
#include "model/timetable_model.h"
#include "platform/host/scripted_host.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {
namespace {

// SetUp needs AllocateModel to return 1. It writes fresh template files into the temporary folder
// and opens the three template tables. Members are built in declaration order: dir comes before
// dataMod, which is built from dir.Path(), and hooks comes last because it takes the model, data
// module, host and messages.
class TemplateRowHooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(AllocateModel(model), 1);
    WriteTemplateFiles(dir.Path());
    for (dbf::Table* table :
         {&dataMod.TablaNomAsgPl, &dataMod.TablaNivCurPl, &dataMod.TablaAsigCurPl})
      table->Open();
    // With this link an appended AsigCurPl row takes NIVCUR from the current NivCurPl row. The
    // tests below rely on that for their "ESO1" checks and for scoping duplicate subjects to one
    // level and course.
    dataMod.TablaAsigCurPl.SetMasterLink(dataMod.TablaNivCurPl, "NIVCUR", "NIVCUR");
  }

  // Inserts a row with the given field texts and posts it; whether the post went through.
  static bool Insert(dbf::Table& table,
                     const std::vector<std::pair<std::string, std::string>>& fields) {
    EXPECT_TRUE(table.Append());
    for (const auto& [name, text] : fields) table.FieldByName(name).SetString(text);
    // A false return is how a refused duplicate shows. The row is then left in insert state, so
    // the caller must Cancel before the next Append.
    return table.Post();
  }

  TempDir dir;
  TDataMod dataMod{dir.Path()};
  TimetableModel model;
  ScriptedHost host;
  Messages messages;
  TemplateRowHooks hooks{model, dataMod, host, messages};
};

TEST_F(TemplateRowHooksTest, NewRowsTakeTheLastNumberGivenAndTheDefaults) {
  // LastNewN is the number given to new rows. Set to 5, it shows up as N in both NomAsgPl and
  // AsigCurPl, and it selects DefaultColour(model, 5) for the background.
  dataMod.LastNewN = 5;
  ASSERT_TRUE(dataMod.TablaNomAsgPl.Append());
  dbf::Table& names = dataMod.TablaNomAsgPl;
  EXPECT_EQ(names.FieldByName("N").AsString(), "5");
  EXPECT_EQ(names.FieldByName("POND").AsString(), "1");
  EXPECT_EQ(names.FieldByName("COLORFONDO").AsString(), std::to_string(DefaultColour(model, 5)));
  EXPECT_EQ(names.FieldByName("ESTILOFOND").AsString(), "4");
  EXPECT_EQ(names.FieldByName("COLORFUENT").AsString(), "0");
  // Dropping the unposted name row keeps it out of the later inserts and counts.
  names.Cancel();

  // After this post NivCurPl stands on ESO 1, and the master link hands that row's key to the new
  // AsigCurPl row.
  ASSERT_TRUE(Insert(dataMod.TablaNivCurPl, {{"NIVEL", "ESO"}, {"CURSO", "1"}}));
  ASSERT_TRUE(dataMod.TablaAsigCurPl.Append());
  EXPECT_EQ(dataMod.TablaAsigCurPl.FieldByName("N").AsString(), "5");
  EXPECT_EQ(dataMod.TablaAsigCurPl.FieldByName("NIVCUR").AsString(), "ESO1");
}

TEST_F(TemplateRowHooksTest, ANewLevelAndCourseGetsItsKeyAndADuplicateIsRefused) {
  ASSERT_TRUE(Insert(dataMod.TablaNivCurPl, {{"NIVEL", "ESO"}, {"CURSO", "1"}}));
  // The key is NIVEL followed by CURSO with no separator, so "ESO" and "1" give "ESO1".
  EXPECT_EQ(dataMod.TablaNivCurPl.FieldByName("NIVCUR").AsString(), "ESO1");
  EXPECT_TRUE(host.Messages.empty());

  EXPECT_FALSE(Insert(dataMod.TablaNivCurPl, {{"NIVEL", "ESO"}, {"CURSO", "1"}}));
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Este curso ya existe.");
  EXPECT_EQ(host.Messages[0].Caption, MessageCaption::Attention);
  EXPECT_EQ(host.Messages[0].Icon, MessageIcon::Exclamation);
  EXPECT_EQ(host.Messages[0].Buttons, MessageButtons::Ok);
  // The refused row stays in insert state. Cancelling it leaves only the first ESO1 row, hence the
  // count of 1.
  EXPECT_EQ(dataMod.TablaNivCurPl.State(), dbf::TableState::Insert);  // left for correction
  dataMod.TablaNivCurPl.Cancel();
  EXPECT_EQ(dataMod.TablaNivCurPl.RecordCount(), 1);

  // Without a course nothing is checked; edits are never checked.
  EXPECT_TRUE(Insert(dataMod.TablaNivCurPl, {{"NIVEL", "BAC"}}));
  ASSERT_TRUE(Insert(dataMod.TablaNivCurPl, {{"NIVEL", "ESO"}, {"CURSO", "2"}}));
  // Editing ESO2 so it becomes ESO1 posts. The message count stays at 1, which shows the duplicate
  // check runs on inserts only.
  ASSERT_TRUE(dataMod.TablaNivCurPl.Edit());
  dataMod.TablaNivCurPl.FieldByName("CURSO").SetString("1");
  EXPECT_TRUE(dataMod.TablaNivCurPl.Post());
  EXPECT_EQ(host.Messages.size(), 1u);
}

TEST_F(TemplateRowHooksTest, ASubjectIsRefusedTwiceInANameTableAndInOneLevelAndCourse) {
  dataMod.TablaNomAsgPl.SetIndexName("ABREV");
  ASSERT_TRUE(Insert(dataMod.TablaNomAsgPl, {{"ABREV", "MAT"}}));
  EXPECT_FALSE(Insert(dataMod.TablaNomAsgPl, {{"ABREV", "MAT"}}));
  dataMod.TablaNomAsgPl.Cancel();
  // A row with no ABREV posts even though MAT already exists, so an empty abbreviation is not
  // checked against other rows.
  EXPECT_TRUE(Insert(dataMod.TablaNomAsgPl, {{"NOMBRE", "sin abreviatura"}}));

  ASSERT_TRUE(Insert(dataMod.TablaNivCurPl, {{"NIVEL", "ESO"}, {"CURSO", "1"}}));
  ASSERT_TRUE(Insert(dataMod.TablaNivCurPl, {{"NIVEL", "ESO"}, {"CURSO", "2"}}));
  // Standing on ESO1 scopes the subject inserts to that key. After moving to ESO2, the same MAT is
  // accepted.
  ASSERT_TRUE(dataMod.TablaNivCurPl.Locate("NIVCUR", std::string("ESO1")));
  ASSERT_TRUE(Insert(dataMod.TablaAsigCurPl, {{"ABREV", "MAT"}}));
  EXPECT_FALSE(Insert(dataMod.TablaAsigCurPl, {{"ABREV", "MAT"}}));
  dataMod.TablaAsigCurPl.Cancel();
  ASSERT_TRUE(dataMod.TablaNivCurPl.Locate("NIVCUR", std::string("ESO2")));
  EXPECT_TRUE(Insert(dataMod.TablaAsigCurPl, {{"ABREV", "MAT"}}));

  // One refusal comes from the name table and one from the level-and-course subjects; both give
  // the same text.
  ASSERT_EQ(host.Messages.size(), 2u);
  EXPECT_EQ(host.Messages[0].Text, "Esta asignatura ya existe.");
  EXPECT_EQ(host.Messages[1].Text, "Esta asignatura ya existe.");
}

}  // namespace
}  // namespace zuriplan::testing
