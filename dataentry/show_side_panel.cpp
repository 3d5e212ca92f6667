/*
 * Finds or makes a named side panel, docks it on first need, and shows it alone. All other side
 * panels and the session information panel are hidden first.
 */
#include "dataentry/show_side_panel.h"

#include <QWidget>

#include "dataentry/data_entry_window.h"
#include "frames/side_panels.h"

namespace zuriplan {

QWidget& ShowSidePanel(DataEntryWindow& window, const char* name,
                       const std::function<QWidget*()>& make) {
  QWidget* panel = window.ToolWindow(name);
  if (panel == nullptr) {
    panel = make();
    panel->setObjectName(name);
    window.DockToolWindow(*panel);
  }
  // Hiding comes before show(), so the panel just asked for is the one left visible even though it
  // is a tool window too.
  HideSidePanels(window);
  panel->show();
  return *panel;
}

}  // namespace zuriplan
