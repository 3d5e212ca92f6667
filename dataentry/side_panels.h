// The tool windows that the data-entry frame shows in the main window's info panel: the
// preference editor, the subject-colour panel and the connection-distribution panel. At most one
// of them is visible, and none beside the session information panel of the solution views.
#pragma once

#include <functional>

class QWidget;

namespace zuriplan {

class DataEntryWindow;
class FrameWindow;

inline constexpr const char* kSidePanelNames[] = {"FormPref", "FormColorNomAsg",
                                                  "FormDistriConex"};

// Shows the tool window of that objectName, made by make and docked in the info panel on first
// need, and hides the other side panels and the session information panel. Returns the window.
QWidget& ShowSidePanel(DataEntryWindow& window, const char* name, const std::function<QWidget*()>& make);

// Hides the side panels that exist and the session information panel.
void HideSidePanels(FrameWindow& window);

}  // namespace zuriplan
