// A memo that holds no more than its stored form can: a change that brings in a character a
// stored text cannot keep (a letter Windows-1252 has no byte for, a zero or control character
// other than a line break), or would make the text too long and does not shorten it, is refused
// through the text-input guard, the text and the cursor staying as they were; a paste that does
// not fit or brings such a character is told. Letters written with combining accents are
// composed first (pasted_text.h). Nothing already in the memo is ever cut, whether typed, pasted
// or dropped.
#pragma once

#include "platform/ui/text_limit.h"

class QPlainTextEdit;

namespace zuriplan {

// Holds memo to limit from now on, in place of any limit it had; a memo is declared through
// DeclareTextLimit, and the guard calls this with no limit for a memo nobody declared.
void LimitMemo(QPlainTextEdit& memo, const TextLimit& limit);

bool IsMemoLimited(const QPlainTextEdit& memo);

}  // namespace zuriplan
