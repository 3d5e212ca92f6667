// The main of test programs that drive forms: one QApplication for all their tests, on the
// offscreen platform unless another is asked for, with Qt's Spanish texts, the desktop behaviour
// and the text-input guard set as the program sets them, and no icon theme, as on a desktop
// whose theme lacks the tool bar's names.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/ui/desktop_behaviour.h"
#include "platform/ui/qt_defaults.h"
#include "platform/ui/text_input_guard.h"

int main(int argc, char* argv[]) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  zuriplan::PrepareQtDefaults(application);
  zuriplan::PrepareDesktopBehaviour(application);
  // Tests watch the guard's refusals rather than see its messages.
  zuriplan::TextInputGuard::Install(application, {});
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
