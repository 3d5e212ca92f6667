#include "generation/condition_symbols.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zuriplan {
namespace {

constexpr int kSide = 16;

// The three levels: a disc in the colour of the level with a white mark.
void PaintLevel(QPainter& painter, int level) {
  static const QColor kDiscs[] = {QColor(0xc6, 0x28, 0x28), QColor(0x2e, 0x7d, 0x32),
                                  QColor(0x15, 0x45, 0x9c)};
  painter.setPen(Qt::NoPen);
  painter.setBrush(kDiscs[level]);
  painter.drawEllipse(QRectF(1, 1, kSide - 2, kSide - 2));
  painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  switch (level) {
    case 0:  // "No": a bar across
      painter.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
      break;
    case 1: {  // "Si": a tick
      QPainterPath tick;
      tick.moveTo(4.5, 8.5);
      tick.lineTo(7, 11);
      tick.lineTo(11.5, 5);
      painter.drawPath(tick);
      break;
    }
    default:  // "Obligatoria": an exclamation mark
      painter.drawLine(QPointF(8, 4), QPointF(8, 8.5));
      painter.drawPoint(QPointF(8, 11.8));
      break;
  }
}

// The heavy-subject rules: the rule's letter on an amber square.
void PaintLetter(QPainter& painter, QChar letter) {
  painter.setPen(QPen(QColor(0x8a, 0x5a, 0x00), 1));
  painter.setBrush(QColor(0xff, 0xc1, 0x07));
  painter.drawRoundedRect(QRectF(0.5, 0.5, kSide - 1, kSide - 1), 3, 3);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(12);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(0, 0, kSide, kSide), Qt::AlignCenter, QString(letter));
}

}  // namespace

QIcon ConditionSymbol(int image) {
  if (image < 0 || image >= kConditionSymbolCount) return {};
  QPixmap pixmap(kSide, kSide);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  if (image < 3)
    PaintLevel(painter, image);
  else
    PaintLetter(painter, QString("?PFA")[image - 3]);
  painter.end();
  return QIcon(pixmap);
}

}  // namespace zuriplan
