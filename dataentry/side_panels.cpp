/*
 * Shows one side panel at a time in the info panel, making and docking it on first request.
 * HideSidePanels also hides the session information panel.
 */
#include "dataentry/side_panels.h"

#include <QWidget>

#include "dataentry/data_entry_window.h"

namespace zuriplan {

QWidget& ShowSidePanel(DataEntryWindow& window, const char* name, const std::function<QWidget*()>& make) {
  QWidget* panel = window.ToolWindow(name);
  if (panel == nullptr) {
    panel = make();
    panel->setObjectName(name);
    window.DockToolWindow(*panel);
  }
  // The order matters: hiding everything first and then showing the panel leaves exactly this one
  // visible.
  HideSidePanels(window);
  panel->show();
  return *panel;
}

void HideSidePanels(FrameWindow& window) {
  window.HideOtherToolWindows();
  window.HideSessionInfoPanel();
}

}  // namespace zuriplan
