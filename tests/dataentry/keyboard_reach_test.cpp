// The keyboard reaches every control of the running program's windows with a grid: Tab goes
// along a grid's cells or into a memo's text, and Ctrl+Tab and Ctrl+Shift+Tab go on to the
// controls either side of such a widget; the dialogs close with Esc and Tab walks them to their
// buttons.
#include "tests/support/keyboard_reach.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dataentry/cross_table_page.h"
#include "dataentry/data_entry_frame.h"
#include "platform/host/scripted_host.h"
#include "platform/ui/data_grid.h"
#include "shell/main_form.h"
#include "shell/printed_texts_dialog.h"
#include "shell/program_services.h"
#include "tests/support/sample_opened.h"
#include "tests/support/screenshot.h"
#include "tests/support/temp_dir.h"
#include "tests/support/user_input.h"

namespace zuriplan::testing {
namespace {

// The program's services with every dialog it runs shown active and handed to the test, then
// closed.
class ShowingServices : public ProgramServices {
 public:
  using ProgramServices::ProgramServices;
  int ExecDialog(QDialog& dialog) override {
    if (OnDialog) {
      ShowAsOpened(dialog);
      dialog.activateWindow();
      QApplication::processEvents();
      OnDialog(dialog);
    }
    return 0;
  }
  std::function<void(QDialog&)> OnDialog;
};

class KeyboardReachTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy(std::filesystem::path(ZURIPLAN_SOURCE_DIR) / "data" / "Plantillas",
                          folder.Path() / "Plantillas", std::filesystem::copy_options::recursive);
    frame = OpenSampleShown(form, host, sample);
    ASSERT_NE(frame, nullptr);
    QApplication::processEvents();
  }

  TempDir folder;
  TDataMod dataMod{folder.Path()};
  ShowingServices services{dataMod};
  ScriptedHost host;
  TMainForm form{services, folder.Path(), &host};
  std::filesystem::path sample = folder.Path() / "EJEMPLO.DAT";
  TMarcoDatos* frame = nullptr;
};

TEST_F(KeyboardReachTest, CtrlTabLeavesEveryWidgetKeepingTabOfEveryWindowAndCtrlShiftTabGoesBack) {
  EXPECT_GT(CheckShownGrids(form), 0) << "the main window";
  const struct {
    const char* Window;
    std::function<void()> Open;
  } dialogs[] = {
      {"MarcoPlanti", [this] { form.findChild<QAction*>("MConfigurarPlantillas")->trigger(); }},
      {"FormAnadirProfes", [this] { frame->BAnadirProfesClick(); }},
      {"FormAnadirAulas", [this] { frame->BAnadirAulasClick(); }},
      {"FormAnadirGrupo", [this] { frame->BAnadirGrupoClick(); }},
  };
  for (const auto& dialog : dialogs) {
    SCOPED_TRACE(dialog.Window);
    int checked = -1;
    services.OnDialog = [&](QDialog& shown) {
      if (shown.objectName() == dialog.Window) checked = CheckShownGrids(shown);
    };
    dialog.Open();
    EXPECT_GT(checked, 0);
  }
}

// "Pr/Gr/As": Ctrl+Tab from the cross table reaches its side fields, and Ctrl+Shift+Tab a control
// before the table.
TEST_F(KeyboardReachTest, CtrlTabLeadsFromTheCrossTableToItsSideFields) {
  form.Model().Parameters.CrossTableView = 1;  // "Usar Vista Pr/Gr/As"
  frame->ApplyLanguageLabels();
  ClickAt(TabSpot(*frame->findChild<QTabWidget*>("PageControl"),
                  static_cast<int>(DataEntryPage::TabPGA)));
  TCrossTablePage& page = *frame->CrossTablePage();
  ClickAt(TableGridSpot(*page.OvcTablePGA, TableCell{1, 1}));
  ASSERT_TRUE(page.OvcTablePGA->hasFocus());
  Press(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_TRUE(Holds(*frame->findChild<QWidget*>("PanelPGA")))
      << "reached " << Name(QApplication::focusWidget());
  page.OvcTablePGA->setFocus();
  Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(Holds(*page.OvcTablePGA));
  EXPECT_FALSE(Holds(*frame->findChild<QWidget*>("PanelPGA")))
      << "reached " << Name(QApplication::focusWidget());
}

// "Configuración de plantillas": Tab from its first control reaches "Color" before the grid that
// keeps it, and Esc in the grid, with nothing to take back, closes the window.
TEST_F(KeyboardReachTest, TheTemplateWindowIsWalkedByTabAndClosedByEsc) {
  bool colourReached = false;
  bool closed = false;
  services.OnDialog = [&](QDialog& window) {
    auto* list = window.findChild<QWidget*>("cbPlantillas");
    list->setFocus();
    QApplication::processEvents();
    for (int step = 0; step < 12 && !colourReached; ++step) {
      Press(Qt::Key_Tab, Qt::NoModifier);
      colourReached = QApplication::focusWidget() == window.findChild<QWidget*>("BColorAsig");
    }
    window.findChild<DataGrid*>("DBGridNomAsgPl")->setFocus();
    QApplication::processEvents();
    Press(Qt::Key_Escape, Qt::NoModifier);
    closed = window.isHidden();
  };
  form.findChild<QAction*>("MConfigurarPlantillas")->trigger();
  EXPECT_TRUE(colourReached);
  EXPECT_TRUE(closed);
}

// "Cambio de textos en impresión de horarios": Tab from its first box walks through the tables
// to "Aceptar".
TEST_F(KeyboardReachTest, TabWalksThePrintedTextsDialogToAccept) {
  TFormCambioIdioma dialog(form, false, &form);
  ShowAsOpened(dialog);
  dialog.activateWindow();
  dialog.findChild<QLineEdit*>("EdHorario")->setFocus();
  QApplication::processEvents();
  bool reached = false;
  for (int step = 0; step < 12 && !reached; ++step) {
    Press(Qt::Key_Tab, Qt::NoModifier);
    reached = QApplication::focusWidget() == dialog.findChild<QPushButton*>("BOK");
  }
  EXPECT_TRUE(reached) << "stopped in " << Name(QApplication::focusWidget());
}

}  // namespace
}  // namespace zuriplan::testing
