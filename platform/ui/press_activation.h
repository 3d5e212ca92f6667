// A press in an inactive window activates the window before the press is handled, as Windows and
// window managers do. Without a window manager the window system activates the window only after
// the press, between the press and its release, and the activation would undo what the press
// picked or started.
#pragma once

class QApplication;

namespace zuriplan {

void ActivateWindowsOnPress(QApplication& application);

}  // namespace zuriplan
