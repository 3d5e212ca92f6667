// A half hour typed into a line ("3½", typed as 3") on any tab that shows lines turns a whole-hour
// school to half hours as the tab is left, and the preference grid follows; a file saved before
// any tab was left opens in half hours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <string>
#include <string_view>

#include "dataentry/cross_table_page.h"
#include "dataentry/data_entry_frame.h"
#include "dataentry/pref_form.h"
#include "dataentry/pref_week_grid.h"
#include "frames/pending_work.h"
#include "model/connections.h"
#include "platform/text/fixed_field.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/table_grid.h"
#include "tests/dataentry/pref_panel_fixture.h"
#include "tests/support/pressing_program.h"
#include "tests/support/user_input.h"

namespace zuriplan::testing {
namespace {

constexpr const char* kHalfTyped = "3\"";
constexpr const char* kHalfStored = "3\xBD";

// Whether some line of the model holds the text in the field.
bool SomeLineHolds(const TimetableModel& model, const std::string& field, std::string_view text) {
  for (int a = 0; a < model.AssignmentCount; ++a) {
    const Assignment& line = model.Assignments[a];
    const std::string_view held = field == "NHORAS" ? FieldText(line.Hours)
                                  : field == "SESI" ? FieldText(line.SessionPattern)
                                                    : FieldText(line.ConnectedPattern);
    if (line.Id != kNone && held == text) return true;
  }
  return false;
}

// The tab typed on, where (a grid and its column, or the cross table's side edit), and the tab
// clicked next, one whose preference grid shows.
struct HalfHourCase {
  const char* Name;
  DataEntryPage Typed;
  const char* Grid;  // null: the cross table's side field
  const char* Field;
  DataEntryPage Next;
};

class HalfHourLinesTest : public PrefPanelTest, public ::testing::WithParamInterface<HalfHourCase> {
 protected:
  void SetUp() override {
    PrefPanelTest::SetUp();
    // Line 0 is connection 1, so that the connections tab has lines to show.
    model.Assignments[0].ConnectionNumber = 1;
    SetFieldText(model.Assignments[0].ConnectedPattern, "2");
    model.Parameters.HalfHourMode = 0;
    model.Flags.ConnectionsPending = 1;
    // As the main window does before it makes the frame.
    ASSERT_EQ(AssignConnections(model, host, messages), 1);
  }

  // The field's edit on the cross table's side, for a cell that holds a line.
  QLineEdit* CrossTableEdit(TMarcoDatos& frame, const std::string& field) {
    TCrossTablePage& page = *frame.CrossTablePage();
    TableGrid& grid = *page.OvcTablePGA;
    for (int click = 0; click < 2; ++click)  // the first only returns to the table
      ClickAt(TableGridSpot(grid, TableCell{2, 1}));
    EXPECT_FALSE(page.wwDBLookupComboDlgAsig2->Text().isEmpty()) << "no line in the cell";
    return field == "NHORAS" ? page.EdNHoras : field == "SESI" ? page.EdSesion : page.EdSesicon;
  }
};

TEST_P(HalfHourLinesTest, LeavingTheTabTurnsTheSchoolToHalfHours) {
  const HalfHourCase& c = GetParam();
  TMarcoDatos& frame = MakeDockedFrame();
  docking.Window.resize(1200, 700);
  docking.Window.show();
  docking.Window.activateWindow();
  frame.ChangePage(c.Typed);
  QApplication::processEvents();

  if (c.Grid != nullptr) {
    auto* grid = frame.findChild<DataGrid*>(c.Grid);
    ASSERT_NE(grid, nullptr);
    ASSERT_GT(grid->model()->rowCount(), 0);
    grid->setFocus();
    grid->SetCurrentField(c.Field);
    ClickAt(CellSpot(*grid, grid->currentIndex().row(), grid->currentIndex().column()));
    for (const QChar key : QString::fromUtf8(kHalfTyped))  // to the grid, then to its editor
      QTest::keyClicks(QApplication::focusWidget(), QString(key));
    ASSERT_TRUE(grid->IsEditing());
  } else {
    QLineEdit* edit = CrossTableEdit(frame, c.Field);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QString::fromUtf8(kHalfTyped));
  }
  ASSERT_EQ(model.Parameters.HalfHourMode, 0) << "turned before the tab was left";

  ClickAt(TabSpot(*frame.findChild<QTabWidget*>("PageControl"), static_cast<int>(c.Next)));
  QApplication::processEvents();

  ASSERT_EQ(frame.ActivePage(), c.Next);
  EXPECT_TRUE(SomeLineHolds(model, c.Field, kHalfStored)) << "the half hour never reached the line";
  EXPECT_EQ(model.Parameters.HalfHourMode, 1);
  TFormPref* form = frame.FormPref();
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(form->isHidden());
  PendingWorkList pending;
  const TFormPref fresh({model, dataMod, host, messages, pending, {}});
  for (int column = 1; column <= kPrefGridDataColumns; ++column)
    EXPECT_EQ(form->Grid()->IsColumnHiddenAt(column), fresh.Grid()->IsColumnHiddenAt(column))
        << column;
  EXPECT_FALSE(form->Grid()->IsColumnHiddenAt(2)) << "Monday's second half is hidden";
}

INSTANTIATE_TEST_SUITE_P(
    LinesTabs, HalfHourLinesTest,
    ::testing::Values(HalfHourCase{"Teachers", DataEntryPage::TabProfes, "DBGridAsigProf", "NHORAS",
                                   DataEntryPage::TabGrupos},
                      HalfHourCase{"Groups", DataEntryPage::TabGrupos, "DBGridAsigGrup", "SESI",
                                   DataEntryPage::TabProfes},
                      HalfHourCase{"Rooms", DataEntryPage::TabAulas, "DBGridAsigAula", "NHORAS",
                                   DataEntryPage::TabProfes},
                      HalfHourCase{"CrossTable", DataEntryPage::TabPGA, nullptr, "NHORAS",
                                   DataEntryPage::TabProfes},
                      HalfHourCase{"AllLines", DataEntryPage::TabAsig, "DBGridAsig", "SESI",
                                   DataEntryPage::TabProfes},
                      HalfHourCase{"Connections", DataEntryPage::TabConex, "DBGridConex", "SESICON",
                                   DataEntryPage::TabProfes}),
    [](const ::testing::TestParamInfo<HalfHourCase>& info) {
      return std::string(info.param.Name);
    });

// "Salvar datos" on the teachers' tab runs no check: the file keeps whole hours beside the line
// typed in halves. Read back, the line turns it to half hours.
class HalfHourFileTest : public PressingProgramTest {};

TEST_F(HalfHourFileTest, AFileSavedInWholeHoursWithAHalfHourLineOpensInHalfHours) {
  const std::filesystem::path sample = folder.Path() / "EJEMPLO.DAT";
  std::filesystem::copy_file(std::filesystem::path(ZURIPLAN_SOURCE_DIR) / "data" / "EJEMPLO.DAT",
                             sample);
  host.FileChoices.push_back(sample.string());
  form.FileOpen();
  ASSERT_EQ(form.Model().Parameters.HalfHourMode, 0);
  auto* frame = form.findChild<TMarcoDatos*>("MarcoDatos");
  ASSERT_NE(frame, nullptr);
  form.resize(1280, 860);
  form.show();
  form.activateWindow();
  frame->ChangePage(DataEntryPage::TabProfes);
  QApplication::processEvents();
  auto* grid = frame->findChild<DataGrid*>("DBGridAsigProf");
  ASSERT_GT(grid->model()->rowCount(), 0);
  grid->setFocus();
  grid->SetCurrentField("NHORAS");
  for (const QChar key : QString::fromUtf8(kHalfTyped))  // to the grid, then to its editor
    QTest::keyClicks(QApplication::focusWidget(), QString(key));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();

  QTest::mouseClick(form.findChild<QToolButton*>("SpeedButton3"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(form.Model().Parameters.HalfHourMode, 0) << "the save ran the line checks";
  ASSERT_EQ(form.Model().Flags.DataModified, 0) << "not saved";

  host.FileChoices.push_back(sample.string());
  form.FileOpen();
  EXPECT_TRUE(SomeLineHolds(form.Model(), "NHORAS", kHalfStored)) << "the half hour was not saved";
  EXPECT_EQ(form.Model().Parameters.HalfHourMode, 1);
}

}  // namespace
}  // namespace zuriplan::testing
