// The application object. An exception that escapes a command is shown in an error box and the
// program goes on, as the window framework the users know did; Qt itself cannot carry an
// exception through its event loop.
#pragma once

#include <QApplication>

namespace zuriplan {

// The program's title, its trailing blank included.
inline constexpr char kProgramTitle[] = "Zuriplan. Generador de horarios ";

// Gives the program its title as the name the desktop shows for it. Not as its display name: Qt
// appends that to every window caption on Linux, and the captions are the system's own.
void NameTheProgram(QCoreApplication& application);

class ZuriplanApplication : public QApplication {
 public:
  ZuriplanApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

// The error box of an exception that escaped a command: the user is told in Spanish that the
// command did not complete; what the exception says, meant for a bug report, is behind the
// box's details button.
void ShowInternalError(const char* what);

}  // namespace zuriplan
