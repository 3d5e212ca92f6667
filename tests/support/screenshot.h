// Windows as the user sees them: shown offscreen at the size they open with, saved as an image
// under the build folder's "screenshots" to be looked at, and checked for controls that are cut.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <string>

namespace zuriplan::testing {

// Shows window as the program opens it (a dialog at its own size, unless it was maximised) and
// lets its layouts settle.
inline void ShowAsOpened(QWidget& window) {
  if (!window.isVisible()) window.show();
  QApplication::processEvents();
}

// The width a text needs as a button draws it, without the mnemonic marker.
inline int TextWidth(const QWidget& widget, QString text) {
  text.remove(QRegularExpression("&(?!&)"));
  int widest = 0;  // a caption of several lines needs its widest line
  for (const QString& line : text.split('\n'))
    widest = std::max(widest, widget.fontMetrics().horizontalAdvance(line));
  return widest;
}

// The width a control needs to show its text whole; 0 for controls that scroll or wrap.
inline int NeededWidth(const QWidget& control) {
  if (auto* label = qobject_cast<const QLabel*>(&control))
    return label->wordWrap() || label->text().isEmpty() ? 0 : label->sizeHint().width();
  if (qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control))
    return control.sizeHint().width();
  if (auto* button = qobject_cast<const QPushButton*>(&control)) {
    if (button->text().isEmpty()) return 0;
    const int margin = control.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &control);
    const int frame = control.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &control);
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    return TextWidth(control, button->text()) + icon + margin + 2 * frame;
  }
  return 0;
}

// Every visible control lies inside its parent and, when it shows a text, is wide and high
// enough for it. What lies inside a scrolling area (tree, list, grid, scroll box) may scroll.
inline void ExpectNothingCut(const QWidget& window) {
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&window) || control->isWindow()) continue;
    bool scrolls = false;
    for (const QWidget* up = control->parentWidget(); up != &window && up != nullptr;
         up = up->parentWidget())
      scrolls = scrolls || qobject_cast<const QAbstractScrollArea*>(up) != nullptr;
    if (scrolls) continue;
    const QWidget* parent = control->parentWidget();
    EXPECT_TRUE(parent->rect().contains(control->geometry()))
        << control->objectName().toStdString() << " (" << control->metaObject()->className()
        << ") sticks out of " << parent->objectName().toStdString();
    EXPECT_GE(control->width(), NeededWidth(*control))
        << control->objectName().toStdString() << " cuts its text";
    if (NeededWidth(*control) > 0) {
      EXPECT_GE(control->height(), control->fontMetrics().height())
          << control->objectName().toStdString() << " cuts its text";
    }
  }
}

// Saves window as <name>.png in the screenshots folder of the build.
inline void SaveScreenshot(QWidget& window, const std::string& name) {
  QDir().mkpath(ZURIPLAN_SCREENSHOTS);
  const QString path = QString(ZURIPLAN_SCREENSHOTS) + "/" + QString::fromStdString(name) + ".png";
  EXPECT_TRUE(window.grab().save(path, "PNG")) << path.toStdString();
}

// Shows window as opened, saves its image and checks that nothing in it is cut.
inline void ExpectShownWhole(QWidget& window, const std::string& name) {
  ShowAsOpened(window);
  SaveScreenshot(window, name);
  ExpectNothingCut(window);
}

}  // namespace zuriplan::testing
