// The main window's status line: panel 0 for hints and the texts of long operations, panel 1
// with the progress meter, panel 2 for the held item in red bold.
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

namespace zuriplan {

class StatusLine : public QStatusBar {
  Q_OBJECT

 public:
  explicit StatusLine(QWidget* parent = nullptr);

  static constexpr int kPanelCount = 3;

  void SetPanelText(int panel, const QString& text);
  QString PanelText(int panel) const;
  QProgressBar* Meter() const { return meter_; }

 private:
  QLabel* hint_;
  QProgressBar* meter_;
  QLabel* held_;
};

}  // namespace zuriplan
