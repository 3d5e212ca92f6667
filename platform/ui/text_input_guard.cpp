/*
 * Watches every event of the application through one filter object that is a direct child of the
 * QApplication, so Of finds it by object name. For each event, the filter records whether a
 * text-bringing key or an input-method commit is being handled. On events that can come before
 * user input, it puts a limit on the widget: line edits get a TypedTextLimit from their declared
 * limit, and editable memos get a memo limit. Refusals go through Refuse, which beeps, emits
 * Refused and hands any message to the tell callback. The filter never consumes an event.
 */
#include "platform/ui/text_input_guard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <optional>

#include "platform/text/cp1252.h"
#include "platform/ui/memo_capacity.h"
#include "platform/ui/typed_text_limit.h"

namespace zuriplan {
namespace {

// The events that come before anything a user does to a box: shown, focused, typed into,
// pressed (a context menu's paste), dragged over.
bool ComesBeforeInput(QEvent::Type type) {
  // Govern runs on each of these events; repeats cost little, because a box already limited is
  // skipped.
  switch (type) {
    case QEvent::Polish:
    case QEvent::Show:
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

// Whether event starts typing (a key that brings text, an input method's commit) or ends it (a
// key released, a shortcut, a click, a context menu, a drop, each of which may paste); nothing
// for any other event, which leaves typing as it was.
std::optional<bool> TypesText(const QEvent& event) {
  // Example: pressing "a" sets typing to true and its release sets it back to false; Ctrl+V gives
  // false, so a paste is never taken as typing. Unlisted events leave typing_ as it was.
  switch (event.type()) {
    case QEvent::KeyPress: {
      const auto& key = static_cast<const QKeyEvent&>(event);
      return !key.text().isEmpty() && !key.modifiers().testFlag(Qt::ControlModifier);
    }
    case QEvent::InputMethod:
      return !static_cast<const QInputMethodEvent&>(event).commitString().isEmpty();
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::Drop:
      return false;
    default:
      return std::nullopt;
  }
}

TextInputGuard* ApplicationGuard() {
  const QCoreApplication* application = QCoreApplication::instance();
  // Null before a QApplication exists, and before Install.
  return application != nullptr ? TextInputGuard::Of(*application) : nullptr;
}

bool InSystemChooser(const QWidget& box) {
  // Walks up through every parent, so any box nested inside one of these dialogs is skipped.
  for (const QWidget* widget = &box; widget != nullptr; widget = widget->parentWidget())
    if (qobject_cast<const QFileDialog*>(widget) != nullptr ||
        qobject_cast<const QFontDialog*>(widget) != nullptr ||
        qobject_cast<const QColorDialog*>(widget) != nullptr)
      return true;
  return false;
}

void GovernLine(QLineEdit& edit) {
  // A spin box's own line edit is left to the spin box.
  if (qobject_cast<QAbstractSpinBox*>(edit.parentWidget()) != nullptr || InSystemChooser(edit))
    return;
  // An edit that already has a TypedTextLimit keeps it, which makes repeated calls harmless.
  if (qobject_cast<const TypedTextLimit*>(edit.validator()) != nullptr) return;
  TypedTextLimit::Apply(edit, DeclaredTextLimit(edit).value_or(TextLimit{}));
}

// A memo's viewport takes its presses and drops.
QPlainTextEdit* MemoOf(QWidget& widget) {
  if (auto* memo = qobject_cast<QPlainTextEdit*>(&widget)) return memo;
  auto* memo = qobject_cast<QPlainTextEdit*>(widget.parentWidget());
  return memo != nullptr && memo->viewport() == &widget ? memo : nullptr;
}

// A character as a refusal names it: the control characters a paste brings by what they do.
QString CharacterName(char32_t character) {
  switch (character) {
    case U'\n':
      return QStringLiteral("el salto de línea");
    case U'\r':
      return QStringLiteral("el retorno de carro");
    case U'\t':
      return QStringLiteral("el tabulador");
    case U'\0':
      return QStringLiteral("el carácter nulo");
    default:
      break;
  }
  const QString code =
      QStringLiteral("U+%1").arg(static_cast<uint>(character), 4, 16, QLatin1Char('0')).toUpper();
  if (IsControlCharacter(character)) return QStringLiteral("el carácter de control %1").arg(code);
  return QStringLiteral("el carácter «%1» (%2)").arg(QString::fromUcs4(&character, 1), code);
}

}  // namespace

TextInputGuard::TextInputGuard(QApplication& application, TellFunction tell)
    : QObject(&application), tell_(std::move(tell)) {
  setObjectName(QStringLiteral("TextInputGuard"));
  application.installEventFilter(this);
}

TextInputGuard& TextInputGuard::Install(QApplication& application, TellFunction tell) {
  // A second call returns the existing guard, and the new tell function is dropped.
  if (TextInputGuard* guard = Of(application)) return *guard;
  return *new TextInputGuard(application, std::move(tell));
}

TextInputGuard* TextInputGuard::Of(const QObject& application) {
  return application.findChild<TextInputGuard*>(QStringLiteral("TextInputGuard"),
                                                Qt::FindDirectChildrenOnly);
}

void TextInputGuard::Govern(QWidget& box) {
  if (auto* edit = qobject_cast<QLineEdit*>(&box)) {
    GovernLine(*edit);
  } else if (QPlainTextEdit* memo = MemoOf(box);
             memo != nullptr && !memo->isReadOnly() && !IsMemoLimited(*memo)) {
    LimitMemo(*memo, {});
  }
}

bool TextInputGuard::IsTyping() {
  const TextInputGuard* guard = ApplicationGuard();
  return guard != nullptr && guard->typing_;
}

bool TextInputGuard::eventFilter(QObject* watched, QEvent* event) {
  // typing_ is updated before Govern, for every event and every object.
  if (const std::optional<bool> typing = TypesText(*event)) typing_ = *typing;
  if (ComesBeforeInput(event->type()) && watched->isWidgetType())
    Govern(*static_cast<QWidget*>(watched));
  return false;
}

void TextInputGuard::Refuse(QWidget& box, const QString& message) {
  // The beep and the signal happen on every refusal; the tell function is called only for a
  // non-empty message.
  QApplication::beep();
  emit Refused(&box, message);
  if (!message.isEmpty() && tell_) tell_(box, message);
}

void TellInMessageBox(QWidget& box, const QString& message) {
  // The zero-delay timer shows the warning after the current handler returns. The box as context
  // drops the call if the box is destroyed first, and the QPointer gives a null parent if the
  // window has gone.
  QTimer::singleShot(0, &box, [window = QPointer<QWidget>(box.window()), message] {
    QMessageBox::warning(window, QStringLiteral("Atención"), message);
  });
}

void RefuseInput(QWidget& box, const QString& message) {
  if (TextInputGuard* guard = ApplicationGuard())
    guard->Refuse(box, message);
  else
    QApplication::beep();
}

// The field's name fills %1 and its capacity fills %2.
QString TooLongMessage(const TextLimit& limit) {
  return QStringLiteral(
             "«%1» admite %2 caracteres como mucho: el texto no cabe entero y no se ha cambiado.")
      .arg(QString::fromStdString(limit.Field))
      .arg(limit.Capacity);
}

QString UnstorableMessage(const TextLimit& limit, char32_t character) {
  return QStringLiteral("«%1» no admite %2: el texto no se ha cambiado.")
      .arg(QString::fromStdString(limit.Field), CharacterName(character));
}

}  // namespace zuriplan
