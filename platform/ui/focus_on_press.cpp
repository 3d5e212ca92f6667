#include "platform/ui/focus_on_press.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace zuriplan {
namespace {

bool Inside(const QWidget& area, const QWidget* widget) {
  return widget != nullptr && (widget == &area || area.isAncestorOf(widget));
}

// Watches the whole application: the area's widgets come and go (report grids, tool windows'
// pages), and a press reaches the innermost one.
class PressFocus : public QObject {
 public:
  PressFocus(QWidget& area, QWidget& target) : QObject(&area), area_(area), target_(&target) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType()) return false;
    // A widget that takes the focus on a click has it already when the filter runs.
    if (Inside(area_, static_cast<QWidget*>(watched)) &&
        !Inside(area_, QApplication::focusWidget()) && target_)
      target_->setFocus(Qt::MouseFocusReason);
    return false;
  }

 private:
  QWidget& area_;
  QPointer<QWidget> target_;
};

}  // namespace

void FocusOnPress(QWidget& area, QWidget& target) {
  qApp->installEventFilter(new PressFocus(area, target));
}

}  // namespace zuriplan
