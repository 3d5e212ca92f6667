#include "dataentry/side_panels.h"

#include <QWidget>

#include "shell/frame_host.h"

namespace zuriplan {

QWidget& ShowSidePanel(FrameHost& window, const char* name, const std::function<QWidget*()>& make) {
  QWidget* panel = window.ToolWindow(name);
  if (panel == nullptr) {
    panel = make();
    panel->setObjectName(name);
    window.DockToolWindow(*panel);
  }
  HideSidePanels(window);
  panel->show();
  return *panel;
}

void HideSidePanels(FrameHost& window) {
  window.HideOtherToolWindows();
  if (SessionInfoPanel* info = window.SessionInfo()) info->HidePanel();
}

}  // namespace zuriplan
