// The application object. An exception that escapes a command is shown in an error box and the
// program goes on, as the window framework the users know did; Qt itself cannot carry an
// exception through its event loop.
#pragma once

#include <QApplication>

namespace zuriplan {

class ZuriplanApplication : public QApplication {
 public:
  ZuriplanApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

// The error box of an exception; what is what the exception says.
void ShowExceptionBox(const char* what);

}  // namespace zuriplan
