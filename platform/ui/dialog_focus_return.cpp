#include "platform/ui/dialog_focus_return.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <map>

namespace zuriplan {
namespace {

bool Inside(const QWidget& area, const QWidget* widget) {
  return widget != nullptr && (widget == &area || area.isAncestorOf(widget));
}

constexpr char kReturnsFocus[] = "zuriplanReturnsFocus";

// A modal window, or a modeless one marked to act as one on closing.
bool ReturnsFocus(const QObject* object) {
  if (!object->isWidgetType()) return false;
  const auto* widget = static_cast<const QWidget*>(object);
  return widget->isWindow() && (widget->isModal() || widget->property(kReturnsFocus).toBool());
}

// A menu walked by the keys has them only while it is open: the menu bar that its Alt keys open
// takes the focus, a pop-up menu takes the keys. They belong to the widget that had the focus
// before the menu opened.
bool HoldsKeysForAMenu(const QWidget* widget) {
  return qobject_cast<const QMenuBar*>(widget) != nullptr ||
         widget->window()->windowType() == Qt::Popup;
}

bool IsUserInput(QEvent::Type type) {
  return type == QEvent::KeyPress || type == QEvent::ShortcutOverride ||
         type == QEvent::MouseButtonPress;
}

// Who opened a dialog: the widget the user's key or click went to (a command may disable it
// before its dialog shows, which moves the focus on), and the focus when the dialog showed.
struct Openers {
  QPointer<QWidget> Input;
  QPointer<QWidget> Shown;
};

// The opener's window becomes active again, with the opener holding the focus. Nothing happens
// while another modal window (a dialog shown again, the next box of a command) has the keyboard,
// or once the program has put the focus somewhere else itself (a data set opened meanwhile); a
// menu bar left with it by the menu that opened the dialog does not count.
void GiveBack(const Openers& openers) {
  const QWidget* now = QApplication::focusWidget();
  if (now != nullptr && now != openers.Shown && !HoldsKeysForAMenu(now)) return;
  for (const QPointer<QWidget>& opener : {openers.Input, openers.Shown}) {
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
      Input(QApplication::focusWidget());
    else if (event->type() == QEvent::Show && ReturnsFocus(watched))
      Opened(static_cast<QWidget*>(watched));
    else if (event->type() == QEvent::Hide && ReturnsFocus(watched))
      Closed(static_cast<QWidget*>(watched));
    return false;
  }

 private:
  void Input(QWidget* focus) {
    if (focus == nullptr || !HoldsKeysForAMenu(focus)) inputFocus_ = focus;
  }

  void Opened(QWidget* dialog) {
    // Shown again after closing, the focus may still lie in it.
    const auto outside = [dialog](QWidget* widget) {
      return widget != nullptr && !Inside(*dialog, widget) && !HoldsKeysForAMenu(widget) ? widget
                                                                                         : nullptr;
    };
    const Openers openers{outside(inputFocus_), outside(QApplication::focusWidget())};
    if (openers.Input.isNull() && openers.Shown.isNull()) return;
    if (openers_.find(dialog) == openers_.end())
      connect(dialog, &QObject::destroyed, this, [this, dialog] { openers_.erase(dialog); });
    openers_[dialog] = openers;
  }

  void Closed(QWidget* dialog) {
    const auto found = openers_.find(dialog);
    if (found == openers_.end()) return;
    // On the next turn of the event loop: the command that showed the dialog may enable its
    // opener again, and the window system answers the hiding with an activation of its own.
    QTimer::singleShot(0, this, [openers = found->second] { GiveBack(openers); });
  }

  QPointer<QWidget> inputFocus_;
  std::map<const QWidget*, Openers> openers_;
};

}  // namespace

void ReturnFocusAfterDialogs(QApplication& application) {
  application.installEventFilter(new FocusReturn(&application));
}

void ReturnFocusOnClose(QWidget& window) { window.setProperty(kReturnsFocus, true); }

}  // namespace zuriplan
