// Windows that open maximised fill the screen's available room themselves: without a window
// manager nobody maximises them, and they would open at their smallest size.
#pragma once

class QWidget;

namespace zuriplan {

// Gives a window that has not been shown yet the available geometry of its screen and the
// maximised state, which a window manager then keeps.
void OpenMaximised(QWidget& window);

}  // namespace zuriplan
