#include "platform/ui/pending_edit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace zuriplan {
namespace {

constexpr char kDiscardsPendingEdit[] = "discardsPendingEdit";

// The box being typed into: a cell editor of an item view, or the control holding the focus;
// what is pressed inside it (a look-up's arrow or search button) belongs to the edit.
QWidget* EditingBox(QWidget* focus) {
  for (QWidget* widget = focus; widget != nullptr && !widget->isWindow();
       widget = widget->parentWidget()) {
    QWidget* parent = widget->parentWidget();
    auto* view =
        parent != nullptr ? qobject_cast<QAbstractItemView*>(parent->parentWidget()) : nullptr;
    if (view != nullptr && parent == view->viewport()) return widget;
    if (dynamic_cast<PendingEdit*>(widget) != nullptr) return widget;
  }
  return focus;
}

bool Inside(const QWidget* box, const QObject* object) {
  for (auto* widget = qobject_cast<const QWidget*>(object); widget != nullptr;
       widget = widget->parentWidget())
    if (widget == box) return true;
  return false;
}

// The widget a press gives the focus to, as the application chooses it; null for none.
QWidget* FocusTakenByPress(QWidget* pressed) {
  for (QWidget* widget = pressed; widget != nullptr; widget = widget->parentWidget()) {
    if (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus)) return widget;
    if (widget->isWindow()) break;
  }
  return nullptr;
}

class EditEnder : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::Show:
        EndBefore(watched, event->type());
        break;
      default:
        break;
    }
    return false;
  }

 private:
  static void EndBefore(QObject* watched, QEvent::Type type) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return;
    QWidget* box = EditingBox(focus);
    if (Inside(box, watched)) return;
    if (type == QEvent::Show) {
      // A menu opening, from the menu bar's keys or a pop-up: what it runs comes next.
      auto* menu = qobject_cast<QMenu*>(watched);
      if (menu == nullptr || Inside(box, menu->parentWidget())) return;
    } else if (type != QEvent::Shortcut) {
      auto* pressed = qobject_cast<QWidget*>(watched);
      if (pressed == nullptr || pressed->property(kDiscardsPendingEdit).toBool()) return;
      // A press that moves the focus ends the edit as the control is left.
      QWidget* taker = FocusTakenByPress(pressed);
      if (taker != nullptr && taker != focus) return;
    }
    EndFocusedEdit();
  }
};

void EndEditsFrom(QWidget* focus) {
  // An edit ended may close the box it was typed in: the chain is taken first.
  std::vector<QPointer<QWidget>> chain;
  for (QWidget* widget = focus; widget != nullptr; widget = widget->parentWidget())
    if (dynamic_cast<PendingEdit*>(widget) != nullptr) chain.emplace_back(widget);
  for (const QPointer<QWidget>& widget : chain)
    if (widget) dynamic_cast<PendingEdit*>(widget.data())->EndPendingEdit();
}

}  // namespace

void EndFocusedEdit() { EndEditsFrom(QApplication::focusWidget()); }

void MarkDiscardsPendingEdit(QWidget& button) { button.setProperty(kDiscardsPendingEdit, true); }

void EndEditsBeforeCommands(QApplication& application) {
  application.installEventFilter(new EditEnder(&application));
}

}  // namespace zuriplan
