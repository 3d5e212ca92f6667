// Closing a modal dialog gives the keyboard back to the widget that had it when the dialog opened,
// as Windows does; for a dialog chosen in a menu walked by the keys (the menu bar's Alt keys, the
// pop-up of the Menu key), to the widget that had it before the menu opened. A window manager
// activates some window of its own choice (another panel of the main window, say), and without
// one no window is active and keys go nowhere.
#pragma once

class QApplication;
class QWidget;

namespace zuriplan {

void ReturnFocusAfterDialogs(QApplication& application);

// A modeless window that opens to be typed into (the find window) gives the keyboard back on
// closing as a modal dialog does.
void ReturnFocusOnClose(QWidget& window);

}  // namespace zuriplan
