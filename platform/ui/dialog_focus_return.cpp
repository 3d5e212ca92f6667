#include "platform/ui/dialog_focus_return.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <map>

namespace zuriplan {
namespace {

bool Inside(const QWidget& area, const QWidget* widget) {
  return widget != nullptr && (widget == &area || area.isAncestorOf(widget));
}

bool IsModalWindow(const QObject* object) {
  if (!object->isWidgetType()) return false;
  const auto* widget = static_cast<const QWidget*>(object);
  return widget->isWindow() && widget->isModal();
}

bool IsUserInput(QEvent::Type type) {
  return type == QEvent::KeyPress || type == QEvent::ShortcutOverride ||
         type == QEvent::MouseButtonPress;
}

// Who opened a dialog, best first: the widget the user's key or click went to (a command may
// disable it before its dialog shows, which moves the focus on), then the focus when it showed.
using Openers = std::array<QPointer<QWidget>, 2>;

// The opener's window becomes active again, with the opener holding the focus; unless another
// modal window (a dialog shown again, the next box of a command) has the keyboard now.
void GiveBack(const Openers& openers) {
  for (const QPointer<QWidget>& opener : openers) {
    if (opener.isNull() || !opener->isVisible() || !opener->isEnabled()) continue;
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && !Inside(*modal, opener)) return;
    QWidget* window = opener->window();
    opener->setFocus(Qt::ActiveWindowFocusReason);
    if (!window->isActiveWindow()) {
      window->activateWindow();
      QApplication::setActiveWindow(window);
    }
    return;
  }
}

class FocusReturn : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (IsUserInput(event->type()) && watched->isWidgetType())
      inputFocus_ = QApplication::focusWidget();
    else if (event->type() == QEvent::Show && IsModalWindow(watched))
      Opened(static_cast<QWidget*>(watched));
    else if (event->type() == QEvent::Hide && IsModalWindow(watched))
      Closed(static_cast<QWidget*>(watched));
    return false;
  }

 private:
  void Opened(QWidget* dialog) {
    Openers openers;
    int count = 0;
    for (QWidget* candidate : {inputFocus_.data(), QApplication::focusWidget()}) {
      // Shown again after closing, the focus may still lie in it; a pop-up menu is gone by now.
      if (candidate == nullptr || Inside(*dialog, candidate) ||
          candidate->window()->windowType() == Qt::Popup)
        continue;
      openers[count++] = candidate;
    }
    if (count == 0) return;
    if (openers_.find(dialog) == openers_.end())
      connect(dialog, &QObject::destroyed, this, [this, dialog] { openers_.erase(dialog); });
    openers_[dialog] = openers;
  }

  void Closed(QWidget* dialog) {
    const auto found = openers_.find(dialog);
    if (found == openers_.end()) return;
    // After the command that showed the dialog has ended (it may enable its opener again) and
    // after the window system's own activation that the hiding sets off.
    QTimer::singleShot(0, this, [openers = found->second] { GiveBack(openers); });
  }

  QPointer<QWidget> inputFocus_;
  std::map<const QWidget*, Openers> openers_;
};

}  // namespace

void ReturnFocusAfterDialogs(QApplication& application) {
  application.installEventFilter(new FocusReturn(&application));
}

}  // namespace zuriplan
