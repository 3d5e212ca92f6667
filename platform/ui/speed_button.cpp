/*
 * Builds flat 25 by 25 tool buttons inside a group and splits a hint into tool-tip and status
 * text.
 */
#include "platform/ui/speed_button.h"

#include <QBoxLayout>
#include <QIcon>
#include <QToolButton>

namespace zuriplan {

void SetHint(QWidget* widget, const QString& hint) {
  // Only the first bar splits: "Open|Opens a plan" gives the tool tip "Open" and the status text
  // "Opens a plan".
  const qsizetype bar = hint.indexOf('|');
  widget->setToolTip(bar < 0 ? hint : hint.left(bar));
  widget->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

QToolButton* AddSpeedButton(QWidget* group, const char* name, const char* hint, const char* glyph,
                            const QString& letters) {
  auto* button = new QToolButton(group);
  button->setObjectName(name);
  button->setAutoRaise(true);
  button->setFixedSize(25, 25);
  button->setText(letters);
  button->setIcon(QIcon(QString::fromLatin1(glyph)));
  button->setFocusPolicy(Qt::NoFocus);  // a tool-bar click leaves the focus in the frame
  SetHint(button, QString::fromUtf8(hint));
  // A group without a box layout still parents the button but leaves its placement to the caller.
  if (auto* layout = qobject_cast<QBoxLayout*>(group->layout())) layout->addWidget(button);
  return button;
}

}  // namespace zuriplan
