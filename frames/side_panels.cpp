/*
 * Hides the side panels through the window, then the session information panel.
 */
#include "frames/side_panels.h"

#include "frames/frame_window.h"

namespace zuriplan {

void HideSidePanels(FrameWindow& window) {
  window.HideOtherToolWindows();
  window.HideSessionInfoPanel();
}

}  // namespace zuriplan
