// The enabled and shown state, and the shortcut, of every command of the main window's menus and
// tool bar, and of the solution frame's pop-up menus, on each page of the data-entry frame and of a
// solution frame, against the states recorded in command_states.txt. Rebuilding the commands must
// leave each as it was; a difference is written beside the screenshots for comparison.
#include <QMenuBar>
#include <QToolButton>
#include <fstream>
#include <sstream>

#include "tests/solution/solution_frame_fixture.h"

namespace zuriplan::testing {
namespace {

// Actions without an object name are left out, so only named commands appear in the record.
void RecordAction(std::ostream& out, const QAction& action, const std::string& name) {
  if (name.empty()) return;
  out << "  " << name << (action.isEnabled() ? " enabled" : " disabled")
      << (action.isVisible() ? "" : " hidden");
  if (!action.shortcut().isEmpty())
    out << " " << action.shortcut().toString(QKeySequence::PortableText).toStdString();
  out << "\n";
}

// The menu's own action comes first, then its entries, going into each submenu depth first so its
// entries follow its line.
void RecordMenu(std::ostream& out, const QMenu& menu) {
  RecordAction(out, *menu.menuAction(), menu.objectName().toStdString());
  for (const QAction* action : menu.actions()) {
    if (action->menu() != nullptr)
      RecordMenu(out, *action->menu());
    else
      RecordAction(out, *action, action->objectName().toStdString());
  }
}

class CommandStatesTest : public SolutionFrameTest {
 protected:
  void Record(const std::string& state, TMarcoSoluc& frame) {
    // Pending events are processed first so states changed by focus or page switches are in place
    // before they are read.
    QApplication::processEvents();
    states_ << state << "\n";
    for (const char* bar : {"MenuInicio", "MenuDatos"}) {
      const auto* menuBar = form->findChild<QMenuBar*>(bar);
      if (menuBar == nullptr) continue;
      // isVisibleTo the form counts a bar as shown when the form would show it, even if the form
      // itself is not on screen.
      states_ << " " << bar << (menuBar->isVisibleTo(form.get()) ? "" : " hidden") << "\n";
      for (const QAction* action : menuBar->actions())
        if (action->menu() != nullptr) RecordMenu(states_, *action->menu());
    }
    states_ << " SpeedBarInicio\n";
    for (const QToolButton* button :
         form->findChild<QWidget*>("SpeedBarInicio")->findChildren<QToolButton*>()) {
      if (button->objectName().isEmpty()) continue;
      states_ << "  " << button->objectName().toStdString()
              << (button->isEnabled() ? " enabled" : " disabled")
              << (button->isVisibleTo(form.get()) ? "" : " hidden") << "\n";
    }
    states_ << " " << frame.objectName().toStdString() << "\n";
    // findChildren also reaches nested menus, and only named ones are recorded.
    for (const QMenu* popup : frame.findChildren<QMenu*>())
      if (!popup->objectName().isEmpty()) RecordMenu(states_, *popup);
  }

  std::ostringstream states_;
};

TEST_F(CommandStatesTest, EveryCommandKeepsItsStateOnEachPageOfEachFrame) {
  TMarcoSoluc& solution = Frame(0);
  form->activateWindow();
  auto* data = form->findChild<QWidget*>("MarcoDatos");
  ASSERT_NE(data, nullptr);
  auto* dataPages = data->findChild<QTabWidget*>("PageControl");
  ASSERT_NE(dataPages, nullptr);
  // Each data page is recorded while focused; focus then returns to the solution frame's pages
  // before the next one.
  for (int page = 0; page < dataPages->count(); ++page) {
    dataPages->setCurrentIndex(page);
    dataPages->setFocus();
    Record("data " + dataPages->currentWidget()->objectName().toStdString(), solution);
    solution.PageControl->setFocus();
    QApplication::processEvents();
  }
  for (int page = 0; page < solution.PageControl->count(); ++page) {
    QWidget* shown = solution.PageControl->widget(page);
    Show(solution, shown);
    solution.PageControl->setFocus();
    // The TabOtros page holds report pages of its own, each recorded under its own name instead of
    // the tab's.
    if (shown != solution.TabOtros) {
      Record("solution " + shown->objectName().toStdString(), solution);
      continue;
    }
    for (int report = 0; report < solution.PageControlOtros->count(); ++report) {
      solution.PageControlOtros->setCurrentIndex(report);
      Record("solution " + solution.PageControlOtros->currentWidget()->objectName().toStdString(),
             solution);
    }
  }

  const fs::path recorded = fs::path(ZURIPLAN_SOURCE_DIR) / "tests/solution/command_states.txt";
  std::ifstream in(recorded);
  const std::string expected{std::istreambuf_iterator<char>(in), {}};
  // A missing command_states.txt reads as empty text, so it too gives a difference.
  if (states_.str() != expected) {
    fs::create_directories(ZURIPLAN_SCREENSHOTS);
    std::ofstream(fs::path(ZURIPLAN_SCREENSHOTS) / "command_states.txt") << states_.str();
  }
  EXPECT_EQ(states_.str(), expected);
}

}  // namespace
}  // namespace zuriplan::testing
