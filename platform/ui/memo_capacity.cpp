#include "platform/ui/memo_capacity.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

#include "platform/text/cp1252.h"

namespace zuriplan {
namespace {

// Remembers the last text that fitted and where its cursor stood, to go back to on a refusal.
class MemoCapacity : public QObject {
 public:
  MemoCapacity(QPlainTextEdit& memo, std::function<std::size_t(const QString&)> storedSize,
               std::size_t capacity)
      : QObject(&memo), memo_(memo), storedSize_(std::move(storedSize)), capacity_(capacity) {
    Accept();
    connect(&memo_, &QPlainTextEdit::textChanged, this, [this] { TextChanged(); });
    connect(&memo_, &QPlainTextEdit::cursorPositionChanged, this, [this] { CursorMoved(); });
    connect(&memo_, &QPlainTextEdit::selectionChanged, this, [this] { CursorMoved(); });
  }

 private:
  void Accept() {
    text_ = memo_.toPlainText();
    size_ = storedSize_(text_);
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
  void TextChanged() {
    const QString text = memo_.toPlainText();
    const std::size_t size = storedSize_(text);
    // A text set by the program, or already too long, may always shrink; a character the
    // stored form has no byte for is never taken.
    if (HasCp1252Form(text.toStdString()) && (size <= capacity_ || size <= size_)) {
      Accept();
      return;
    }
    {
      const QSignalBlocker quiet(&memo_);
      memo_.setPlainText(text_);
      QTextCursor cursor = memo_.textCursor();
      cursor.setPosition(anchor_);
      cursor.setPosition(position_, QTextCursor::KeepAnchor);
      memo_.setTextCursor(cursor);
    }
    QApplication::beep();
  }

  QPlainTextEdit& memo_;
  std::function<std::size_t(const QString&)> storedSize_;
  std::size_t capacity_;
  QString text_;
  std::size_t size_ = 0;
  int anchor_ = 0;
  int position_ = 0;
};

}  // namespace

void LimitMemo(QPlainTextEdit& memo, std::function<std::size_t(const QString& text)> storedSize,
               std::size_t capacity) {
  new MemoCapacity(memo, std::move(storedSize), capacity);
}

}  // namespace zuriplan
