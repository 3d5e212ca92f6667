/*
 * Installs an event filter, parented to the widget so that it is deleted with it, that shows each
 * single printable key press to a handler before the widget sees it. The handler may let the
 * character through, swallow it, or change it; a changed character is sent to the same widget as a
 * new key press.
 */
#include "platform/ui/typed_characters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace zuriplan {

namespace {

class TypedCharacterFilter : public QObject {
 public:
  TypedCharacterFilter(QWidget& widget, std::function<bool(QChar&)> handler)
      : QObject(&widget), handler_(std::move(handler)) {
    widget.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // replaying_ lets the substituted key press through without handing it to the handler a second
    // time.
    if (event->type() != QEvent::KeyPress || replaying_) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->text().size() != 1 || !key->text()[0].isPrint()) return false;
    QChar character = key->text()[0];
    if (!handler_(character)) return true;
    if (character == key->text()[0]) return false;
    // The box takes the new character as if it had been typed, with its own rules (length,
    // mask, change signals).
    QKeyEvent replaced(QEvent::KeyPress, 0, key->modifiers(), QString(character));
    replaying_ = true;
    QApplication::sendEvent(watched, &replaced);
    replaying_ = false;
    return true;
  }

 private:
  std::function<bool(QChar&)> handler_;
  bool replaying_ = false;
};

}  // namespace

void FilterTypedCharacters(QWidget& widget, std::function<bool(QChar& character)> handler) {
  new TypedCharacterFilter(widget, std::move(handler));
}

}  // namespace zuriplan
