// Where the focus goes in the data-entry frame: the tabs' entry and exit and the navigators, and
// the info panel's tool windows that tabs without a side panel hide.
#include <QApplication>
#include <QTabWidget>

#include "dataentry/data_entry_frame.h"
#include "dataentry/data_entry_window.h"
#include "dataentry/entity_pages.h"
#include "frames/side_panels.h"
#include "platform/ui/data_navigator.h"

namespace zuriplan {
namespace {

bool Inside(const QWidget* area, const QWidget* widget) {
  return area != nullptr && widget != nullptr && (area == widget || area->isAncestorOf(widget));
}

}  // namespace

void TMarcoDatos::ConnectFocusHandlers() {
  for (const EntityPageLayout& layout : EntityPageLayouts()) {
    auto* navigator = findChild<DataNavigator*>(layout.Navigator);
    connect(navigator, &DataNavigator::Clicked, this,
            [this, kind = layout.Kind] { wwDBNavigatorClick(kind); });
  }
  // A tab's entry and exit are the focus moving into it or out of it, inside the window.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    if (now == nullptr) return;
    // The page control is left for the error list, the tool bars or another frame of the window;
    // the find window and the dialogs are windows of their own and leave nothing.
    if (Inside(PageControl, old) && !Inside(PageControl, now) && now->window() == window())
      PageControlExit();
    const QWidget* names = pages_[static_cast<int>(DataEntryPage::TabNomAsg)];
    if (Inside(names, old) && !Inside(names, now)) TabNomAsgExit();
    const QWidget* teacherAssignments = pages_[static_cast<int>(DataEntryPage::TabAsigProf)];
    if (Inside(teacherAssignments, now) && !Inside(teacherAssignments, old))
      HideSidePanels(window_);
  });
}

// Only the shown tab's navigator can be clicked, and its own edit is the one that can take the
// focus: the entities last activated may be those of a hidden tab.
void TMarcoDatos::wwDBNavigatorClick(ResourceKind kind) {
  if (auto* edit = findChild<QWidget*>(EntityPageOf(kind).AbbrevEdit)) edit->setFocus();
}

// A row its hook refused stays in edit, and the list shows the rows posted before.
void TMarcoDatos::TabNomAsgExit() {
  if (dataMod_.TablaNomAsg.Active() && !dataMod_.TablaNomAsg.CheckBrowseMode()) return;
  if (dataMod_.TablaNomAsgList.Active()) dataMod_.TablaNomAsgList.Refresh();
}

}  // namespace zuriplan
