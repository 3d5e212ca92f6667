// A command of the data-entry frame stops at a row its hook refuses: the row stays as the hook
// left it, in edit with what was typed, and nothing that needed it written runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <string>

#include "platform/ui/data_grid.h"
#include "tests/dataentry/data_entry_frame_fixture.h"
#include "tests/support/user_input.h"

namespace zuriplan::testing {
namespace {

constexpr const char* kRefusal = "Fila rechazada";

struct RefusedRowCase {
  const char* Name;
  DataEntryPage Page;
  dbf::Table& (*Refusing)(TDataMod& dataMod);
  const char* Widget;  // where the user types: a field's edit, else a column of the lines
  const char* Field;
  const char* Typed;
  // The user's command, then what it would have done had it gone on.
  std::function<void(TMarcoDatos& frame)> Command;
  std::function<void(const LineCommands& lines, int dialogsRun)> Stopped;
};

QTabWidget& Tabs(TMarcoDatos& frame) { return *frame.findChild<QTabWidget*>("PageControl"); }

// Text typed into a field's edit.
void TypeIntoField(TMarcoDatos& frame, const char* field, const char* text) {
  auto* edit = frame.findChild<QWidget*>(field);
  ASSERT_NE(edit, nullptr);
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  TypeInto(edit, QString::fromUtf8(text));
}

// A value typed into the first line's cell of the all-lines grid.
void TypeIntoLine(TMarcoDatos& frame, const char* field, const char* text) {
  DataGrid& grid = *frame.Grid(DataEntryGrid::DBGridAsig);
  ClickAt(CellSpot(grid, 0, grid.Model().ColumnOf(field)));
  TypeAtFocus(QString::fromUtf8(text));
}

class RefusedRowTest : public DataEntryFrameTest,
                       public ::testing::WithParamInterface<RefusedRowCase> {
 protected:
  void TearDown() override {
    if (frame_) frame_->close();
    DataEntryFrameTest::TearDown();
  }

  TMarcoDatos& ShownFrame(DataEntryPage page) {
    TMarcoDatos& frame = MakeFrame(0);
    frame.ChangePage(page);
    frame.resize(900, 500);
    frame.show();
    frame.activateWindow();
    QApplication::processEvents();
    return frame;
  }

  // The table's post hook refuses every row and says so, as a hook that finds a row wrong does.
  void RefusePosts(dbf::Table& table) {
    table.Events().BeforePost = [this](dbf::Table&) {
      host.ShowMessage(MessageCaption::Attention, kRefusal, MessageIcon::Exclamation,
                       MessageButtons::Ok);
      return false;
    };
  }
};

TEST_P(RefusedRowTest, TheCommandStopsAndTheRowKeepsWhatWasTyped) {
  const RefusedRowCase& c = GetParam();
  int dialogsRun = 0;
  execDialog = [&dialogsRun](QDialog&) { return ++dialogsRun, 0; };
  TMarcoDatos& frame = ShownFrame(c.Page);
  dbf::Table& table = c.Refusing(dataMod);
  RefusePosts(table);
  if (c.Widget != nullptr)
    TypeIntoField(frame, c.Widget, c.Typed);
  else
    TypeIntoLine(frame, c.Field, c.Typed);

  c.Command(frame);
  QApplication::processEvents();

  ASSERT_FALSE(host.Messages.empty());
  EXPECT_EQ(host.Messages.back().Text, kRefusal);
  EXPECT_EQ(table.State(), dbf::TableState::Edit);
  EXPECT_EQ(table.FieldByName(c.Field).AsString(), c.Typed);
  EXPECT_EQ(Tabs(frame).currentIndex(), static_cast<int>(c.Page));
  if (c.Stopped) c.Stopped(lineCommands, dialogsRun);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, RefusedRowTest,
    ::testing::Values(
        RefusedRowCase{"AnotherTab", DataEntryPage::TabProfes,
                       [](TDataMod& d) -> dbf::Table& { return d.TablaProf; }, "wwDBEditAbrevProf",
                       "ABREV", "ANX",
                       [](TMarcoDatos& frame) {
                         ClickAt(TabSpot(Tabs(frame), static_cast<int>(DataEntryPage::TabAsig)));
                       },
                       nullptr},  // the tab shown is the one left
        RefusedRowCase{"AddTeachersDialog", DataEntryPage::TabProfes,
                       [](TDataMod& d) -> dbf::Table& { return d.TablaProf; }, "wwDBEditAbrevProf",
                       "ABREV", "ANX",
                       [](TMarcoDatos& frame) {
                         QTest::mouseClick(frame.findChild<QPushButton*>("BAnadirProfes"),
                                           Qt::LeftButton);
                       },
                       [](const LineCommands&, int dialogsRun) { EXPECT_EQ(dialogsRun, 0); }},
        RefusedRowCase{
            "OrderByATitle", DataEntryPage::TabAsig,
            [](TDataMod& d) -> dbf::Table& { return d.TablaAsig; }, nullptr, "AULA", "A9",
            [](TMarcoDatos& frame) {
              DataGrid& grid = *frame.Grid(DataEntryGrid::DBGridAsig);
              ClickAt(SectionSpot(*grid.horizontalHeader(), grid.Model().ColumnOf("PROF")));
            },
            [](const LineCommands& lines, int) { EXPECT_EQ(lines.SortedColumn(), ""); }}),
    [](const ::testing::TestParamInfo<RefusedRowCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace zuriplan::testing
