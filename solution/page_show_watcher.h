// Runs a handler each time a page is shown by its form: a page control's change of page or the
// form showing it, not the window system restoring a window.
#pragma once

#include <QEvent>
#include <QWidget>
#include <functional>

namespace zuriplan {

class PageShowWatcher : public QObject {
 public:
  PageShowWatcher(QWidget* page, std::function<void()> onShow)
      : QObject(page), onShow_(std::move(onShow)) {
    page->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !event->spontaneous()) onShow_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onShow_;
};

}  // namespace zuriplan
