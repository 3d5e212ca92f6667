// The walk of a window by keyboard: every widget that keeps Tab for itself (a view that goes
// along its cells with it, a memo that types it) is left with Ctrl+Tab and Ctrl+Shift+Tab for the
// controls either side of it, without turning a page of the window's tabs.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "tests/support/user_input.h"

namespace zuriplan::testing {

// The ways out of a widget that keeps Tab, either key from a cell or from its open editor (whose
// text must reach the form first), and which side of the widget each reaches.
struct CtrlTabCase {
  const char* How;
  bool Editing;
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
  const char* Reached;
};
inline const CtrlTabCase kCtrlTabCases[] = {
    {"Ctrl+Tab", false, Qt::Key_Tab, Qt::ControlModifier, "after"},
    {"Ctrl+Shift+Tab", false, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "before"},
    {"Ctrl+Tab in the editor", true, Qt::Key_Tab, Qt::ControlModifier, "after"},
    {"Ctrl+Shift+Tab in the editor", true, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier,
     "before"},
};

inline bool Holds(const QWidget& area) {
  const QWidget* focus = QApplication::focusWidget();
  return focus != nullptr && (focus == &area || area.isAncestorOf(focus));
}

// The page each tab control of the window shows.
inline std::vector<int> ShownPages(const QWidget& window) {
  std::vector<int> pages;
  for (const QTabWidget* tabs : window.findChildren<QTabWidget*>())
    pages.push_back(tabs->currentIndex());
  return pages;
}

// A widget that takes Tab for itself: a view that goes along its cells with it, or a memo that
// types it.
inline bool KeepsTab(const QWidget& widget) {
  if (widget.focusPolicy() == Qt::NoFocus) return false;
  if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget))
    return view->tabKeyNavigation();
  if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&widget))
    return !memo->isReadOnly() && !memo->tabChangesFocus();
  return false;
}

inline std::string Name(const QWidget* widget) {
  return widget == nullptr
             ? "nothing"
             : widget->objectName().toStdString() + " (" + widget->metaObject()->className() + ")";
}

// A key where the user's keys go.
inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  QApplication::processEvents();
}

// Ctrl+Tab from the widget reaches a control of its window outside it, and Ctrl+Shift+Tab
// another, the one before it; neither turns a page of the window's tabs.
inline void ExpectLeftEitherWay(QWidget& grid) {
  std::vector<QWidget*> reached;
  for (const bool next : {true, false}) {
    SCOPED_TRACE(grid.objectName().toStdString() + (next ? " Ctrl+Tab" : " Ctrl+Shift+Tab"));
    grid.setFocus();
    QApplication::processEvents();
    // A grid that hands the focus on as it is entered (to an empty box above) is not left.
    if (!Holds(grid)) return;
    const std::vector<int> pages = ShownPages(*grid.window());
    if (next)
      Press(Qt::Key_Tab, Qt::ControlModifier);
    else
      Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_FALSE(Holds(grid)) << "stayed in the grid";
    EXPECT_EQ(focus->window(), grid.window()) << Name(focus);
    EXPECT_EQ(ShownPages(*grid.window()), pages) << "a page turned";
    reached.push_back(focus);
  }
  EXPECT_NE(reached[0], reached[1])
      << grid.objectName().toStdString() << " to " << Name(reached[0]) << " both ways";
}

// Every widget keeping Tab that the window shows on each page of its tabs, checked; how many.
inline int CheckShownGrids(QWidget& window) {
  int checked = 0;
  const auto checkShown = [&] {
    for (QWidget* grid : window.findChildren<QWidget*>())
      if (KeepsTab(*grid) && grid->isVisible() && grid->isEnabled()) {
        ExpectLeftEitherWay(*grid);
        ++checked;
      }
  };
  const QList<QTabWidget*> tabs = window.findChildren<QTabWidget*>();
  if (tabs.isEmpty()) checkShown();
  for (QTabWidget* pages : tabs)
    for (int page = 0; page < pages->count(); ++page) {
      if (!pages->isVisible() || !pages->isTabEnabled(page)) continue;
      ClickAt(TabSpot(*pages, page));
      QApplication::processEvents();
      checkShown();
    }
  return checked;
}

}  // namespace zuriplan::testing
