#include "platform/ui/memo_capacity.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

#include "platform/text/cp1252.h"
#include "platform/ui/pasted_text.h"
#include "platform/ui/text_input_guard.h"

namespace zuriplan {
namespace {

constexpr const char* kCapacityName = "MemoCapacity";

std::size_t Unstorable(const QString& text) { return UnstorableCount(text.toStdString(), true); }

// Remembers the last text that fitted and where its cursor stood, to go back to on a refusal.
class MemoCapacity : public QObject {
 public:
  MemoCapacity(QPlainTextEdit& memo, TextLimit limit)
      : QObject(&memo), memo_(memo), limit_(std::move(limit)) {
    setObjectName(kCapacityName);
    if (!limit_.StoredSize)
      limit_.StoredSize = [](const QString& text) { return Cp1252Length(text.toStdString()); };
    Accept();
    connect(&memo_, &QPlainTextEdit::textChanged, this, [this] { TextChanged(); });
    connect(&memo_, &QPlainTextEdit::cursorPositionChanged, this, [this] { CursorMoved(); });
    connect(&memo_, &QPlainTextEdit::selectionChanged, this, [this] { CursorMoved(); });
  }

 private:
  void Accept() {
    text_ = memo_.toPlainText();
    size_ = limit_.StoredSize(text_);
    bad_ = Unstorable(text_);
    RememberCursor();
  }
  void RememberCursor() {
    const QTextCursor cursor = memo_.textCursor();
    anchor_ = cursor.anchor();
    position_ = cursor.position();
  }
  // A move within the text that stands; during a change the text differs and it waits.
  void CursorMoved() {
    if (memo_.document()->characterCount() - 1 == text_.size() && memo_.toPlainText() == text_)
      RememberCursor();
  }
  // Where what came in begins, when it ends at the cursor.
  int Start(const QString& text) const {
    return ChangeStart(text_, {text, memo_.textCursor().position()});
  }
  bool Fits(std::size_t size) const {
    return limit_.Capacity <= 0 || size <= static_cast<std::size_t>(limit_.Capacity) ||
           size <= size_;
  }
  // Puts the letters composed in place of the text, within the change that brought them, so
  // that one undo takes both back; the memo tells the composed text as a change of its own.
  bool Composed(const QString& text) {
    const EditedText composed = ComposeLetters({text, memo_.textCursor().position()});
    if (composed.Text == text) return false;
    QTextCursor cursor(memo_.document());
    cursor.joinPreviousEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(composed.Text);
    cursor.endEditBlock();
    cursor.setPosition(composed.Cursor);
    memo_.setTextCursor(cursor);
    return true;
  }
  void TextChanged() {
    const QString text = memo_.toPlainText();
    if (Composed(text)) return;
    // A text already too long may always shrink.
    const bool fits = Fits(limit_.StoredSize(text));
    const bool storable = Unstorable(text) <= bad_;
    if (fits && storable) {
      Accept();
      return;
    }
    const int cameFrom = Start(text);
    // A key brings one character; more came in at once, and are told.
    const bool typed = !CameInAtOnce(text_, text, TextInputGuard::IsTyping());
    {
      const QSignalBlocker quiet(&memo_);
      memo_.setPlainText(text_);
      QTextCursor cursor = memo_.textCursor();
      cursor.setPosition(anchor_);
      cursor.setPosition(position_, QTextCursor::KeepAnchor);
      memo_.setTextCursor(cursor);
    }
    RefuseInput(memo_, typed ? QString()
                       : storable
                           ? TooLongMessage(limit_)
                           : UnstorableMessage(
                                 limit_, FirstUnstorable(text, cameFrom, true).value_or(U'?')));
  }

  QPlainTextEdit& memo_;
  TextLimit limit_;
  QString text_;
  std::size_t size_ = 0;
  std::size_t bad_ = 0;
  int anchor_ = 0;
  int position_ = 0;
};

QObject* CapacityOf(const QPlainTextEdit& memo) {
  return memo.findChild<QObject*>(kCapacityName, Qt::FindDirectChildrenOnly);
}

}  // namespace

void LimitMemo(QPlainTextEdit& memo, const TextLimit& limit) {
  delete CapacityOf(memo);
  new MemoCapacity(memo, limit);
}

bool IsMemoLimited(const QPlainTextEdit& memo) { return CapacityOf(memo) != nullptr; }

}  // namespace zuriplan
