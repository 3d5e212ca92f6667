// Windows that open maximised fill the screen's available room themselves: without a window
// manager nobody maximises them, and they would open at their smallest size. Restored, they lie
// within the available room, so that their title bar can still be reached.
#pragma once

class QWidget;

namespace zuriplan {

// Gives a window that has not been shown yet the available geometry of its screen and the
// maximised state, which a window manager then keeps. When the window manager restores it to
// that geometry, its frame would stick out; it is then given three quarters of the available
// room, centred.
void OpenMaximised(QWidget& window);

}  // namespace zuriplan
