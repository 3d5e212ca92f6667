#include "platform/ui/leave_by_ctrl_tab.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>
#include <utility>

namespace zuriplan {

void LeaveByCtrlTab(QWidget& widget, std::function<void()> beforeLeaving) {
  // Shortcuts, so that an open editor, which takes Tab itself, lets the keys through too. The
  // second matches the Backtab that Shift makes of Tab.
  const std::pair<QKeySequence, Qt::Key> leaving[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_Tab), Qt::Key_Tab},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), Qt::Key_Backtab}};
  for (const auto& [keys, tab] : leaving)
    new QShortcut(
        keys, &widget,
        [&widget, beforeLeaving, tab = tab] {
          if (beforeLeaving) beforeLeaving();
          // A plain Tab given to the parent moves the focus on from the widget, past the widget's
          // own handling of it.
          QWidget* parent = widget.parentWidget();
          if (parent == nullptr) return;
          QKeyEvent key(QEvent::KeyPress, tab, Qt::NoModifier);
          QApplication::sendEvent(parent, &key);
        },
        Qt::WidgetWithChildrenShortcut);
}

}  // namespace zuriplan
