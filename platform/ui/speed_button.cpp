#include "platform/ui/speed_button.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace zuriplan {

void SetHint(QWidget* widget, const QString& hint) {
  const qsizetype bar = hint.indexOf('|');
  widget->setToolTip(bar < 0 ? hint : hint.left(bar));
  widget->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

QIcon LettersGlyph(const QString& letters) {
  QPixmap glyph(20, 20);
  glyph.fill(Qt::transparent);
  QPainter painter(&glyph);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(letters.size() > 1 ? 9 : 13);
  painter.setFont(font);
  painter.setPen(QColor(0, 0, 128));
  painter.drawText(glyph.rect(), Qt::AlignCenter, letters);
  return QIcon(glyph);
}

QToolButton* AddSpeedButton(QWidget* group, const char* name, const char* hint, const char* glyph,
                            const QString& letters) {
  const QString pictureName = QString::fromLatin1(glyph);
  const QIcon picture =
      pictureName.startsWith(":/") ? QIcon(pictureName) : QIcon::fromTheme(pictureName);
  auto* button = new QToolButton(group);
  button->setObjectName(name);
  button->setAutoRaise(true);
  button->setFixedSize(25, 25);
  button->setText(letters);
  button->setIcon(picture.isNull() ? LettersGlyph(letters) : picture);
  button->setFocusPolicy(Qt::NoFocus);  // a tool-bar click leaves the focus in the frame
  SetHint(button, QString::fromUtf8(hint));
  if (auto* layout = qobject_cast<QBoxLayout*>(group->layout())) layout->addWidget(button);
  return button;
}

}  // namespace zuriplan
