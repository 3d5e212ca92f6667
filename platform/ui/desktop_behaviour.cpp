/*
 * Installs the program's three application-wide behaviours on one QApplication, through a single
 * call shared by the program and its window tests.
 */
#include "platform/ui/desktop_behaviour.h"

#include "platform/ui/dialog_focus_return.h"
#include "platform/ui/pending_edit.h"
#include "platform/ui/press_activation.h"

namespace zuriplan {

void PrepareDesktopBehaviour(QApplication& application) {
  ActivateWindowsOnPress(application);
  EndEditsBeforeCommands(application);
  ReturnFocusAfterDialogs(application);
}

}  // namespace zuriplan
