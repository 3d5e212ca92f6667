#include "platform/ui/press_activation.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace zuriplan {
namespace {

class PressActivation : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress)
      Activate(watched, *static_cast<QMouseEvent*>(event));
    return false;
  }

 private:
  static void Activate(QObject* watched, const QMouseEvent& press) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only a press the window system delivers holds its button in the application's state; the
    // window's own activation follows it later and then finds the window active already.
    if (widget == nullptr || widget->isActiveWindow() ||
        !(QGuiApplication::mouseButtons() & press.button()))
      return;
    QWidget* window = widget->window();
    if (!window->testAttribute(Qt::WA_ShowWithoutActivating) &&
        !(window->windowFlags() & Qt::WindowDoesNotAcceptFocus))
      QApplication::setActiveWindow(window);
  }
};

}  // namespace

void ActivateWindowsOnPress(QApplication& application) {
  application.installEventFilter(new PressActivation(&application));
}

}  // namespace zuriplan
