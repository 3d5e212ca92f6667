/*
 * Helpers for a text being edited and its cursor: composing letters into Unicode form C while
 * keeping the cursor after the same letters, removing a line break that ends at the cursor,
 * finding where a change begins, telling whether a change brought more than one character, and
 * finding a character that cannot be stored.
 */
#include "platform/ui/pasted_text.h"

#include <QList>
#include <algorithm>

#include "platform/text/cp1252.h"

namespace zuriplan {
namespace {

std::optional<char32_t> FirstUnstorableIn(QStringView text, bool lineBreaks) {
  for (const char32_t code : text.toUcs4())
    if (!IsStorableCharacter(code, lineBreaks)) return code;
  return std::nullopt;
}

}  // namespace

EditedText ComposeLetters(const EditedText& edited) {
  const QString composed = edited.Text.normalized(QString::NormalizationForm_C);
  if (composed == edited.Text) return edited;
  // The cursor is mapped by composing the text before it: "e" plus a combining acute with the
  // cursor at 2 becomes "é" with the cursor at 1.
  const int cursor = static_cast<int>(
      edited.Text.left(edited.Cursor).normalized(QString::NormalizationForm_C).size());
  return {composed, std::min(cursor, static_cast<int>(composed.size()))};
}

std::optional<EditedText> WithoutTrailingBreak(const EditedText& edited, int cameFrom) {
  int end = edited.Cursor;
  // Only a break inside what came in, after cameFrom, is removed, and a "\r\n" pair goes as one.
  if (end <= cameFrom || edited.Text[end - 1] != QLatin1Char('\n')) return std::nullopt;
  int start = end - 1;
  if (start > cameFrom && edited.Text[start - 1] == QLatin1Char('\r')) --start;
  return EditedText{QString(edited.Text).remove(start, end - start), start};
}

int ChangeStart(const QString& shown, const EditedText& edited) {
  const int most = std::min(static_cast<int>(shown.size()), edited.Cursor);
  int start = 0;
  while (start < most && shown[start] == edited.Text[start]) ++start;
  return start;
}

bool CameInAtOnce(const QString& shown, const QString& text, bool typing) {
  if (!typing) return true;
  const qsizetype shared = std::min(shown.size(), text.size());
  qsizetype start = 0;
  while (start < shared && shown[start] == text[start]) ++start;
  qsizetype end = 0;
  // The common suffix may not overlap the prefix. Example: "abc" becoming "abXc" gives start 2 and
  // end 1, so 1 character came in, which counts as typed; pasting "XY" gives 2, which counts as at
  // once.
  while (end < shared - start && shown[shown.size() - 1 - end] == text[text.size() - 1 - end])
    ++end;
  return text.size() - start - end > 1;
}

std::optional<char32_t> FirstUnstorable(const QString& text, int from, bool lineBreaks) {
  // The search starts where the change began, so the character reported is one that came in; the
  // whole text is the fallback.
  if (std::optional<char32_t> code = FirstUnstorableIn(QStringView(text).mid(from), lineBreaks))
    return code;
  return FirstUnstorableIn(text, lineBreaks);
}

}  // namespace zuriplan
