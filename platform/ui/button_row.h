// The buttons under a form's contents: in a row at its right-hand side, in the order given.
#pragma once

#include <QHBoxLayout>
#include <QPushButton>
#include <initializer_list>

namespace zuriplan {

inline QHBoxLayout* RightAlignedButtons(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  for (QPushButton* button : buttons) row->addWidget(button);
  return row;
}

}  // namespace zuriplan
