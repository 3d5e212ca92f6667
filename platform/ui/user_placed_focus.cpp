#include "platform/ui/user_placed_focus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace zuriplan {
namespace {

// The focus coming back to where it was: its window activated again, a pop-up or a menu closed.
bool ComesBack(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
         reason == Qt::MenuBarFocusReason;
}

class UserPlacedFocus : public QObject {
 public:
  UserPlacedFocus(std::vector<QWidget*> widgets, std::function<QWidget*()> home)
      : QObject(widgets.front()), widgets_(std::move(widgets)), home_(std::move(home)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        tabTyped_ = key == Qt::Key_Tab || key == Qt::Key_Backtab;
        break;
      }
      case QEvent::MouseButtonPress:
        tabTyped_ = false;
        // A click on a widget that has the focus already moves none, and is a choice all the same.
        if (watched->isWidgetType() && Inside(static_cast<QWidget*>(watched))) userPlaced_ = true;
        break;
      case QEvent::FocusIn:
        if (Guarded(watched)) Arrived(static_cast<QFocusEvent*>(event)->reason());
        break;
      case QEvent::FocusOut:
        if (Guarded(watched) && !ComesBack(static_cast<QFocusEvent*>(event)->reason()))
          userPlaced_ = false;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  bool Guarded(const QObject* object) const {
    return std::find(widgets_.begin(), widgets_.end(), object) != widgets_.end();
  }
  bool Inside(const QWidget* widget) const {
    return std::any_of(widgets_.begin(), widgets_.end(), [widget](const QWidget* guarded) {
      return guarded == widget || guarded->isAncestorOf(widget);
    });
  }

  void Arrived(Qt::FocusReason reason) {
    const bool tabbed = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    userPlaced_ = reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason ||
                  (tabbed && tabTyped_) || (ComesBack(reason) && userPlaced_);
    // The command that moved it may still be building the widget that is to have it.
    if (!userPlaced_) QTimer::singleShot(0, this, [this] { HandOn(); });
  }

  void HandOn() {
    if (userPlaced_ || !Guarded(QApplication::focusWidget())) return;
    if (QWidget* home = home_()) home->setFocus(Qt::OtherFocusReason);
  }

  std::vector<QWidget*> widgets_;
  std::function<QWidget*()> home_;
  bool tabTyped_ = false;    // the user's last key or click was Tab or Backtab
  bool userPlaced_ = false;  // the user put the focus into one of the widgets
};

}  // namespace

void TakeFocusOnlyFromTheUser(std::initializer_list<QWidget*> widgets,
                              std::function<QWidget*()> home) {
  new UserPlacedFocus(widgets, std::move(home));
}

}  // namespace zuriplan
