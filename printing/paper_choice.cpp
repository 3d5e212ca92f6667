/*
 * Builds the radio groups for the print dialogs' paper and orientation choices, and the sheet
 * pictures beside the orientation items. A RadioGroup keeps its buttons in items_ in the order
 * added, so an item's index is its position; ItemIndex and SetItemIndex read and set the checked
 * item by that index. The grid layout made in the constructor places each item at the row and
 * column given. The orientation group alternates item and picture along one row, each picture an
 * auto-raised tool button whose click checks its item.
 */
#include "printing/paper_choice.h"

#include <QGridLayout>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QToolButton>

namespace zuriplan {
namespace {

// A sheet with a folded corner and a few lines of text, upright or lying.
QPixmap SheetPicture(bool lying) {
  const QSize size = lying ? QSize(40, 28) : QSize(28, 40);
  QPixmap picture(size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  // w and h are the last pixel coordinates; fold cuts 7 pixels off the top-right corner.
  const int w = size.width() - 1, h = size.height() - 1, fold = 7;
  const QPolygon sheet(
      {QPoint(0, 0), QPoint(w - fold, 0), QPoint(w, fold), QPoint(w, h), QPoint(0, h)});
  painter.setBrush(Qt::white);
  painter.setPen(Qt::black);
  painter.drawPolygon(sheet);
  painter.drawPolyline(QPolygon({QPoint(w - fold, 0), QPoint(w - fold, fold), QPoint(w, fold)}));
  painter.setPen(Qt::gray);
  // Gray text lines run every 4 pixels: for the upright sheet (h 39), y goes 12, 16 … 32.
  for (int y = fold + 5; y < h - 3; y += 4) painter.drawLine(4, y, w - 5, y);
  return picture;
}

}  // namespace

RadioGroup::RadioGroup(const QString& name, const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent) {
  setObjectName(name);
  new QGridLayout(this);
}

QRadioButton* RadioGroup::AddItem(const QString& text, int row, int column) {
  auto* item = new QRadioButton(text, this);
  // Names follow the position, as in RGPapel_0 and RGPapel_1.
  item->setObjectName(objectName() + "_" + QString::number(items_.size()));
  static_cast<QGridLayout*>(layout())->addWidget(item, row, column);
  items_.push_back(item);
  return item;
}

int RadioGroup::ItemIndex() const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i]->isChecked()) return static_cast<int>(i);
  // -1 when nothing is checked, as before any SetItemIndex.
  return -1;
}

void RadioGroup::SetItemIndex(int index) {
  // An index out of range changes nothing.
  if (index >= 0 && index < static_cast<int>(items_.size())) items_[index]->setChecked(true);
}

RadioGroup* CreatePaperGroup(const QString& caption, QWidget* parent) {
  auto* group = new RadioGroup("RGPapel", caption, parent);
  group->AddItem("A4", 0, 0);
  group->AddItem("A3", 0, 1);
  return group;
}

RadioGroup* CreateOrientationGroup(QWidget* parent) {
  auto* group = new RadioGroup("RGOrienta", "Orientación", parent);
  auto* grid = static_cast<QGridLayout*>(group->layout());
  for (int item = 0; item < 2; ++item) {
    // Item 0 takes column 0 and its picture column 1; item 1 takes columns 2 and 3.
    group->AddItem(QString(), 0, 2 * item);
    auto* picture = new QToolButton(group);
    picture->setObjectName(item == 0 ? "fcImageBtn1" : "fcImageBtn2");
    const QPixmap sheet = SheetPicture(item == 1);
    picture->setIcon(sheet);
    picture->setIconSize(sheet.size());
    picture->setAutoRaise(true);
    grid->addWidget(picture, 0, 2 * item + 1);
    // item is captured by value, so each picture checks its own item.
    QObject::connect(picture, &QToolButton::clicked, group,
                     [group, item] { group->SetItemIndex(item); });
  }
  return group;
}

}  // namespace zuriplan
