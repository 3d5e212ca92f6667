#include "dataentry/side_panels.h"

#include <QWidget>
#include <cstring>

#include "shell/frame_host.h"

namespace zuriplan {

QWidget& ShowSidePanel(FrameHost& window, const char* name, const std::function<QWidget*()>& make) {
  QWidget* panel = window.ToolWindow(name);
  if (panel == nullptr) {
    panel = make();
    panel->setObjectName(name);
    window.DockToolWindow(*panel);
  }
  HideSidePanels(window, name);
  panel->show();
  return *panel;
}

void HideSidePanels(FrameHost& window, const char* except) {
  for (const char* name : kSidePanelNames) {
    if (except != nullptr && std::strcmp(name, except) == 0) continue;
    if (QWidget* panel = window.ToolWindow(name)) panel->hide();
  }
  if (SessionInfoPanel* info = window.SessionInfo()) info->HidePanel();
}

}  // namespace zuriplan
