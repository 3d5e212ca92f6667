// Small text services for the fixed character fields of the records and for plain strings.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zuriplan {

// The decimal value that the C library's atol reads from text: leading white space, an optional
// sign, then digits; 0 when there are none. Values beyond the range of long saturate.
long AtoL(std::string_view text);

// The text without its trailing (or leading) blanks.
std::string_view WithoutTrailingBlanks(std::string_view text);
std::string_view WithoutLeadingBlanks(std::string_view text);

// In place. The span overloads work on a zero-terminated fixed field (a char array converts to
// the span); the text ends at its first zero byte or at the end of the field, and the bytes
// after the trimmed text are zeroed, so that the stored record holds no stale characters.
void TrimRight(std::string& text);
void TrimLeft(std::string& text);
void TrimRight(std::span<char> field);
void TrimLeft(std::span<char> field);

// Copies the characters of text, without a terminator, into buffer from offset on, never past
// the buffer's end: what does not fit is cut. Returns the position of the last character
// written, or offset itself when nothing was written (empty text, or offset outside the buffer).
int CopyTextAt(std::span<char> buffer, std::string_view text, int offset);

}  // namespace zuriplan
