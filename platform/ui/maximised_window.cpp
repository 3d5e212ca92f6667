#include "platform/ui/maximised_window.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace zuriplan {
namespace {

constexpr Qt::WindowStates kNotNormal =
    Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;

// The window manager's restore and its word on the state come in either order: the restored
// geometry is checked after each until one is seen that is not the maximised one.
class RestoreInside : public QObject {
 public:
  explicit RestoreInside(QWidget& window) : QObject(&window), window_(window) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::WindowStateChange:
        if (window_.windowState() & kNotNormal) {
          watching_ = false;
        } else if (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMaximized) {
          watching_ = true;
          CheckLater();
        }
        break;
      case QEvent::Move:
      case QEvent::Resize:
        if (window_.windowState() & Qt::WindowMaximized) maximised_ = window_.geometry();
        if (watching_) CheckLater();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void CheckLater() {
    QTimer::singleShot(0, this, [this] { Check(); });
  }

  void Check() {
    const QScreen* screen = window_.screen();
    if (!watching_ || screen == nullptr || (window_.windowState() & kNotNormal)) return;
    const QRect available = screen->availableGeometry();
    const QRect geometry = window_.geometry();
    const bool outside = !available.contains(window_.frameGeometry()) || geometry == available;
    if (!outside) {
      // Still the maximised geometry: the restored one is yet to come.
      if (geometry != maximised_) watching_ = false;
      return;
    }
    watching_ = false;
    const QSize size = (available.size() * 3 / 4).expandedTo(window_.minimumSize());
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(available.center());
    window_.setGeometry(placed);
  }

  QWidget& window_;
  QRect maximised_;
  bool watching_ = false;
};

}  // namespace

void OpenMaximised(QWidget& window) {
  if (const QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
  window.setWindowState(window.windowState() | Qt::WindowMaximized);
  window.installEventFilter(new RestoreInside(window));
}

}  // namespace zuriplan
