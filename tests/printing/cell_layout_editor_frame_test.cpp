// The cell layout editor opened by the main window's command through the solution frame: the
// frame lays out its grid from the edited layout, and the data file's settings keep it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <memory>

#include "database/data_module.h"
#include "generation/headless_school.h"
#include "model/config_file.h"
#include "platform/host/scripted_host.h"
#include "platform/ui/draw_grid.h"
#include "printing/cell_layout_editor.h"
#include "shell/main_form.h"
#include "shell/program_services.h"
#include "solution/solution_frame.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {
namespace {

namespace fs = std::filesystem;

// The program's services, with the editor driven by the test where it would run modally.
class DrivenEditorServices : public ProgramServices {
 public:
  using ProgramServices::ProgramServices;
  // For the cell layout editor, this records its parent, shows it and lets Drive act on it instead
  // of running a modal loop. It then returns the result that BOK or a cancel set. Any other dialog
  // goes to the base services.
  int ExecDialog(QDialog& dialog) override {
    auto* editor = qobject_cast<TFormConfCelda*>(&dialog);
    if (editor == nullptr) return ProgramServices::ExecDialog(dialog);
    Opened.push_back(editor->parentWidget());
    editor->show();
    QApplication::processEvents();
    Drive(*editor);
    return editor->result();
  }
  std::function<void(TFormConfCelda&)> Drive;
  std::vector<QWidget*> Opened;
};

TEST(CellLayoutEditorFrame, OkReachesTheFramesGridAndTheDataFilesSettings) {
  TempDir folder;
  const fs::path data = folder / "ESCUELA.DAT";
  {
    const fs::path sample = folder / "EJEMPLO.DAT";
    fs::copy_file(fs::path(ZURIPLAN_SOURCE_DIR) / "data" / "EJEMPLO.DAT", sample);
    HeadlessSchool school(folder.Path());
    ASSERT_TRUE(school.Load(sample.string()));
    ASSERT_TRUE(school.Write(data.string()));
  }
  ScriptedHost host;
  TDataMod dataMod(folder.Path());
  DrivenEditorServices services(dataMod);
  TMainForm form(services, folder.Path(), &host);
  form.FormCreate();
  form.resize(1200, 800);
  form.show();
  // Queued before FileOpen so the scripted host answers the open-file prompt with the written data
  // file.
  host.FileChoices.push_back(data.string());
  form.FileOpen();
  ASSERT_TRUE(form.SlotInUse(0));
  auto& frame = *dynamic_cast<TMarcoSoluc*>(form.SolutionFrameWidget(0));
  form.SolutionFrameActivated(0);
  QApplication::processEvents();
  ASSERT_EQ(frame.View(), SolutionView::Teacher);

  // Drive runs inside ExecDialog while the editor is shown. It arms one item, places it with a
  // press on the band, sets three lines and accepts.
  services.Drive = [](TFormConfCelda& editor) {
    editor.ItemButtons[3]->click();  // "Asignatura (nombre)"
    // A press on the cell panel places it there.
    QTest::mouseClick(editor.windowHandle(), Qt::LeftButton, {},
                      editor.PanelCelda->mapTo(&editor, QPoint(30, 2)));
    QApplication::processEvents();
    editor.SpinNLin->setValue(3);
    editor.BOK->click();
  };
  // The opened editor must belong to the active solution frame, and only one editor opens.
  form.ConfigureCellLayout();
  ASSERT_EQ(services.Opened, std::vector<QWidget*>{&frame});

  const CellLayout& layout = form.ProgramSettings().Layout(CellLayoutView::OneTeacher);
  EXPECT_STREQ(layout.ItemCodes[0], "As4");
  EXPECT_STREQ(layout.ItemCodes[1], "As40");
  EXPECT_STREQ(layout.ItemCodes[2], "Gr");
  EXPECT_EQ(layout.ItemRects[1].Left, 30);
  EXPECT_EQ(layout.LineCount, 3);
  // The frame's row height is line height × line count × 2 in half-hour mode. For example, a line
  // height of 20 gives 20 × 3 × 2 = 120. The column width is the line width plus 20.
  const int halves = form.Model().Parameters.HalfHourMode != 0 ? 2 : 1;
  EXPECT_EQ(frame.DrawGridProf->RowHeight(1), layout.LineHeight * 3 * halves);
  EXPECT_EQ(frame.DrawGridProf->ColumnWidth(1), layout.LineWidth + 20);

  Settings readBack;
  GeneralParameters parameters;
  StateFlags flags;
  // Reading the data file's settings back shows that OK stored the layout there, not only in
  // memory.
  ASSERT_TRUE(
      LoadSettings(SettingsMode::DataFile, form.Environment(), readBack, parameters, flags));
  EXPECT_EQ(readBack.Layout(CellLayoutView::OneTeacher), layout);
}

}  // namespace
}  // namespace zuriplan::testing
