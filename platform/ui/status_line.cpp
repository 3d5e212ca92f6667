/*
 * Builds the main window's status bar from three widgets placed left to right (a hint label, a
 * fixed-width progress meter and a label for the held item) and lets callers read or write the two
 * labels by panel number.
 */
#include "platform/ui/status_line.h"

namespace zuriplan {

StatusLine::StatusLine(QWidget* parent)
    : QStatusBar(parent),
      hint_(new QLabel(this)),
      meter_(new QProgressBar(this)),
      held_(new QLabel(this)) {
  setObjectName("StatusLine");
  setFixedHeight(20);
  setSizeGripEnabled(false);
  hint_->setObjectName("StatusLinePanel0");
  hint_->setMinimumWidth(250);
  meter_->setObjectName("OvcMeter1");
  meter_->setFixedWidth(100);
  meter_->setTextVisible(false);
  meter_->setRange(0, 100);
  meter_->setValue(0);
  meter_->setStyleSheet("QProgressBar::chunk { background-color: navy; }");
  held_->setObjectName("StatusLinePanel2");
  held_->setMinimumWidth(50);
  held_->setStyleSheet("color: red; font-weight: bold;");
  addWidget(hint_);
  addWidget(meter_);
  // A stretch of 1 gives the held panel all the spare width, so the hint and the meter keep their
  // own sizes.
  addWidget(held_, 1);
}

void StatusLine::SetPanelText(int panel, const QString& text) {
  if (panel == 0) hint_->setText(text);
  if (panel == 2) {
    held_->setText(text);
    held_->repaint();  // the held item shows at once, even inside a long handler
  }
}

QString StatusLine::PanelText(int panel) const {
  if (panel == 0) return hint_->text();
  if (panel == 2) return held_->text();
  // Panel 1 and any other number carry no text: reading gives an empty string and writing does
  // nothing.
  return {};
}

}  // namespace zuriplan
