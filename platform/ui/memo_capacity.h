// A memo that holds no more than its stored form can: a change that brings in a character
// Windows-1252 has no byte for, or would make the text too long and does not shorten it, is
// refused with a beep, the text and the cursor staying as they were. Nothing already in the
// memo is ever cut, whether typed, pasted or dropped.
#pragma once

#include <cstddef>
#include <functional>

#include <QString>

class QPlainTextEdit;

namespace zuriplan {

// storedSize measures a text as the memo's field keeps it (bytes, line breaks as stored). The
// limit lives as long as the memo.
void LimitMemo(QPlainTextEdit& memo, std::function<std::size_t(const QString& text)> storedSize,
               std::size_t capacity);

}  // namespace zuriplan
