// What the program's windows do beyond Qt's defaults, set once for the program and for every
// test of its windows, so that the two never differ.
#pragma once

class QApplication;

namespace zuriplan {

// A press activates its window first, a typed value is ended before any command, and closing a
// dialog gives the keyboard back to the widget that opened it.
void PrepareDesktopBehaviour(QApplication& application);

}  // namespace zuriplan
