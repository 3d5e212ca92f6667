// The edit keys in the running program: the data-entry frame's pop-up shows the same keys as the
// main window's "Editar" menu, and each key pressed in a grid runs its command once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>

#include "database/data_module.h"
#include "dataentry/data_entry_frame.h"
#include "platform/host/scripted_host.h"
#include "platform/ui/data_grid.h"
#include "shell/main_form.h"
#include "shell/program_services.h"
#include "tests/support/screenshot.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {
namespace {

TEST(EditKeysTest, AKeyPressedInAGridRunsTheMainMenusCommandOnce) {
  TempDir folder;
  const std::filesystem::path sample = folder.Path() / "EJEMPLO.DAT";
  std::filesystem::copy_file(std::filesystem::path(ZURIPLAN_SOURCE_DIR) / "data" / "EJEMPLO.DAT",
                             sample);
  TDataMod dataMod{folder.Path()};
  ProgramServices services{dataMod};
  ScriptedHost host;
  TMainForm form{services, folder.Path(), &host};
  host.FileChoices.push_back(sample.string());
  form.FileOpen();
  auto* frame = form.findChild<TMarcoDatos*>("MarcoDatos");
  ASSERT_NE(frame, nullptr);
  form.resize(1280, 860);
  ShowAsOpened(form);
  form.activateWindow();
  frame->ChangePage(DataEntryPage::TabAsig);
  DataGrid* grid = frame->Grid(DataEntryGrid::DBGridAsig);
  grid->setFocus();
  QApplication::processEvents();
  dbf::Table& lines = dataMod.TablaAsig;
  const int count = lines.RecordCount();

  QTest::keyClick(grid, Qt::Key_S, Qt::ControlModifier);  // suppress line
  EXPECT_EQ(lines.RecordCount(), count - 1);
  QTest::keyClick(grid, Qt::Key_R, Qt::ControlModifier);  // recover line
  QTest::keyClick(grid, Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(lines.RecordCount(), count + 1);
  QTest::keyClick(grid, Qt::Key_Insert);  // insert line: a line written at once
  EXPECT_EQ(lines.RecordCount(), count + 2);
  EXPECT_EQ(lines.State(), dbf::TableState::Browse);
}

}  // namespace
}  // namespace zuriplan::testing
