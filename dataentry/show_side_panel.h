// The data-entry frame's side panels are made on first need and docked in the main window's info
// panel; showing one hides the others (frames/side_panels.h).
#pragma once

#include <functional>

class QWidget;

namespace zuriplan {

class DataEntryWindow;

// Shows the tool window of that objectName, made by make and docked in the info panel on first
// need, and hides the other side panels and the session information panel. Returns the window.
QWidget& ShowSidePanel(DataEntryWindow& window, const char* name,
                       const std::function<QWidget*()>& make);

}  // namespace zuriplan
