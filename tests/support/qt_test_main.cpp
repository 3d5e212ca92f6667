// The main of test programs that drive forms: one QApplication for all their tests, on the
// offscreen platform unless another is asked for, with Qt's Spanish texts, window activation on a
// press and the focus given back after dialogs set as the program sets them, and no icon theme,
// as on a desktop whose theme lacks the tool bar's names.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/ui/dialog_focus_return.h"
#include "platform/ui/press_activation.h"
#include "platform/ui/qt_defaults.h"

int main(int argc, char* argv[]) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  zuriplan::PrepareQtDefaults(application);
  zuriplan::ActivateWindowsOnPress(application);
  zuriplan::ReturnFocusAfterDialogs(application);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
