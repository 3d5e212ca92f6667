/*
 * Sets up the Qt application with the program's name and defaults. Exceptions escaping event
 * delivery become an error box, so the event loop continues.
 */
#include "shell/zuriplan_application.h"

#include <QMessageBox>
#include <exception>

#include "platform/ui/desktop_behaviour.h"
#include "platform/ui/qt_defaults.h"

namespace zuriplan {

void NameTheProgram(QCoreApplication& application) {
  application.setApplicationName(QString::fromUtf8(kProgramTitle));
}

ZuriplanApplication::ZuriplanApplication(int& argc, char** argv) : QApplication(argc, argv) {
  NameTheProgram(*this);
  PrepareQtDefaults(*this);
  PrepareDesktopBehaviour(*this);
}

bool ZuriplanApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& failure) {
    ShowInternalError(failure.what());
  } catch (...) {
    ShowInternalError("unknown exception");
  }
  // Returned only after a caught exception, reporting the event as unhandled.
  return false;
}

void ShowInternalError(const char* what) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Atención"),
                  QStringLiteral("Error interno: la orden no se ha completado."), QMessageBox::Ok,
                  QApplication::activeWindow());
  // The object name lets the widget report and its tests find the box.
  box.setObjectName("InternalError");
  box.setDetailedText(QString::fromUtf8(what));
  box.exec();
}

}  // namespace zuriplan
