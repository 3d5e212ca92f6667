// Where the keys are after a dialog, in the main window on the solved sample: a dialog chosen in
// the menu bar walked by the keys gives them back to the timetable that had them before the menu
// opened, and a state recovered, which frees the frames that had them, gives them to the
// timetable of the rebuilt frame, none to the tool bar's font boxes.
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

#include "tests/solution/solution_frame_fixture.h"

namespace zuriplan::testing {
namespace {

// The program's services with every dialog shown as exec shows it, modal and active, and closed
// as its user would: the states dialog by "Recuperar" on its first state, any other at once.
class ShowingServices : public ProgramServices {
 public:
  using ProgramServices::ProgramServices;
  int ExecDialog(QDialog& dialog) override {
    Shown.push_back(dialog.objectName().toStdString());
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    dialog.activateWindow();
    for (int wait = 0; wait < 100 && QApplication::activeWindow() != &dialog; ++wait)
      QTest::qWait(10);
    if (auto* states = dialog.findChild<QListWidget*>("ListBoxEstados")) {
      states->setCurrentRow(0);
      QTest::mouseClick(dialog.findChild<QPushButton*>("BRecuperar"), Qt::LeftButton);
    }
    if (dialog.isVisible()) dialog.reject();
    return dialog.result();
  }
  std::vector<std::string> Shown;
};

using KeyList = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;

class KeyboardPlaceTest : public SolutionFrameTest {
 protected:
  std::unique_ptr<ProgramServices> MakeServices(TDataMod& data) override {
    return std::make_unique<ShowingServices>(data);
  }
  void SetUp() override {
    SolutionFrameTest::SetUp();
    form->Model().Flags.ErrorsFound = 0;
    Activate(*form);
  }
  static void Activate(QWidget& window) {
    window.activateWindow();
    for (int wait = 0; wait < 100 && QApplication::activeWindow() != &window; ++wait)
      QTest::qWait(10);
    ASSERT_EQ(QApplication::activeWindow(), &window);
  }
  // The teacher's week shown and a cell of it clicked.
  DrawGrid& ClickTeacherCell(GridCell cell) {
    TMarcoSoluc& frame = Frame(0);
    Show(frame, frame.TabProfe);
    DrawGrid& grid = *frame.DrawGridProf;
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(cell).center());
    EXPECT_TRUE(grid.hasFocus());
    return grid;
  }
  // Each key to the menu open, or else to the focus; with neither, the test fails and the keys
  // go nowhere (a key sent to no widget would end the whole program).
  static void Keys(const KeyList& keys) {
    for (const auto& [key, modifiers] : keys) {
      QWidget* popup = QApplication::activePopupWidget();
      QWidget* target = popup != nullptr ? popup : QApplication::focusWidget();
      ASSERT_NE(target, nullptr) << "no menu open and no focus for the keys";
      QTest::keyClick(target, key, modifiers);
    }
  }
  static void WaitFor(const std::function<bool()>& condition) {
    for (int wait = 0; wait < 100 && !condition(); ++wait) QTest::qWait(10);
  }
  ShowingServices& Showing() { return static_cast<ShowingServices&>(*services); }
};

struct MenuWalk {
  const char* Name;
  KeyList Keys;
};

// "Generar" > "Poner" > "Todas las sesiones", which opens the generation dialog.
const MenuWalk kWalks[] = {
    {"Alt+G, Right, Enter",
     {{Qt::Key_G, Qt::AltModifier}, {Qt::Key_Right, {}}, {Qt::Key_Return, {}}}},
    {"Alt+G, P, T", {{Qt::Key_G, Qt::AltModifier}, {Qt::Key_P, {}}, {Qt::Key_T, {}}}},
};

TEST_F(KeyboardPlaceTest, ADialogChosenInTheMenuBarByKeysGivesTheKeysBack) {
  for (const MenuWalk& walk : kWalks) {
    SCOPED_TRACE(walk.Name);
    DrawGrid& grid = ClickTeacherCell({2, 2});
    const std::size_t shown = Showing().Shown.size();
    Keys(walk.Keys);
    ASSERT_EQ(Showing().Shown.size(), shown + 1);
    EXPECT_EQ(Showing().Shown.back(), "FormGenerar");
    WaitFor([&grid] { return grid.hasFocus(); });
    ASSERT_EQ(QApplication::focusWidget(), &grid);
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.Current(), (GridCell{3, 2})) << "the arrows move the current cell at once";
  }
}

TEST_F(KeyboardPlaceTest, ARecoveredStateGivesTheKeysToTheRebuiltTimetable) {
  form->findChild<QAction*>("MSalvarestadoactual")->trigger();
  ClickTeacherCell({2, 2});
  const auto* fontName = form->findChild<QComboBox*>("OvcFontComboBox");
  const auto* fontSize = form->findChild<QComboBox*>("OvcComboSizeFontBox");
  const QString name = fontName->currentText();
  const QString size = fontSize->currentText();

  if (form->Model().Flags.DataModified) host.Answers.push_back(MessageResult::No);  // not saved
  form->findChild<QAction*>("MRecuperarEstadosAnteriores")->trigger();
  ASSERT_EQ(Showing().Shown.back(), "FormEstados");
  ASSERT_TRUE(form->SlotInUse(0)) << "the state was recovered";
  Activate(*form);  // as a window manager activates the window a dialog leaves
  const auto inFrames = [this] {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (form->DataFrameWidget()->isAncestorOf(focus) ||
                                form->SolutionFrameWidget(0)->isAncestorOf(focus));
  };
  WaitFor(inFrames);
  EXPECT_TRUE(inFrames()) << "the keys are in "
                          << (QApplication::focusWidget()
                                  ? QApplication::focusWidget()->objectName().toStdString()
                                  : std::string("nothing"));
  // They are in the timetable of the rebuilt frame, at its current cell.
  const DrawGrid* grid = Frame(0).ViewGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), grid);
  const GridCell current = grid->Current();
  if (QApplication::focusWidget() != nullptr)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(grid->Current(), (GridCell{current.Column, current.Row + 1}))
      << "Down moves the cell at once";
  EXPECT_EQ(fontName->currentText(), name);
  EXPECT_EQ(fontSize->currentText(), size);
}

}  // namespace
}  // namespace zuriplan::testing
