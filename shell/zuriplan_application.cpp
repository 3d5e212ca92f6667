#include "shell/zuriplan_application.h"

#include <QMessageBox>
#include <exception>

#include "platform/ui/dialog_focus_return.h"
#include "platform/ui/press_activation.h"
#include "platform/ui/qt_defaults.h"

namespace zuriplan {

ZuriplanApplication::ZuriplanApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName("zuriplan");
  PrepareQtDefaults(*this);
  ActivateWindowsOnPress(*this);
  ReturnFocusAfterDialogs(*this);
}

bool ZuriplanApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& failure) {
    ShowExceptionBox(failure.what());
  } catch (...) {
    ShowExceptionBox("unknown exception");
  }
  return false;
}

void ShowExceptionBox(const char* what) {
  QMessageBox::critical(QApplication::activeWindow(), "Zuriplan", QString::fromUtf8(what));
}

}  // namespace zuriplan
