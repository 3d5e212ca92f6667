// The paper and orientation boxes both print dialogs share: "Tamaño de papel" with A4 and A3,
// and "Orientación" with two items without text, each beside a picture of an upright or lying
// sheet; a click on a picture picks its item.
#pragma once

#include <QGroupBox>

class QRadioButton;
class QToolButton;

namespace zuriplan {

// A radio group of the system's kind: one item checked at a time, numbered from 0.
class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(const QString& name, const QString& caption, QWidget* parent);
  QRadioButton* AddItem(const QString& text, int row, int column);
  int ItemIndex() const;
  void SetItemIndex(int index);

 private:
  std::vector<QRadioButton*> items_;
};

// "Tamaño de papel" (or the caption given): A4 item 0, A3 item 1.
RadioGroup* CreatePaperGroup(const QString& caption, QWidget* parent);

// "Orientación": portrait item 0 beside fcImageBtn1, landscape item 1 beside fcImageBtn2.
RadioGroup* CreateOrientationGroup(QWidget* parent);

}  // namespace zuriplan
