// The tool windows that the data-entry frame shows in the main window's info panel: the
// preference editor, the subject-colour panel and the connection-distribution panel. At most one
// of them is visible, and none beside the session information panel of the solution views, so
// every frame hides them when it shows something else.
#pragma once

namespace zuriplan {

class FrameWindow;

inline constexpr const char* kSidePanelNames[] = {"FormPref", "FormColorNomAsg", "FormDistriConex"};

// Hides the side panels that exist and the session information panel.
void HideSidePanels(FrameWindow& window);

}  // namespace zuriplan
