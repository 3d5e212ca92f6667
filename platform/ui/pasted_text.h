// What a box does to text that came in at once (a paste, a drop) before judging it: letters
// another program wrote as a base letter and a combining accent are composed (NFC), so that
// "José" so written is the "José" a stored text holds; a one-line box drops the one line break
// a spreadsheet's cell carries at its end. What stays unstorable is then named in the refusal.
#pragma once

#include <QString>
#include <optional>

namespace zuriplan {

// A box's text and where its cursor stands.
struct EditedText {
  QString Text;
  int Cursor = 0;
};

// text with its letters composed; the cursor stays after the same characters.
EditedText ComposeLetters(const EditedText& edited);

// Drops the line break (LF or CR LF) that ends what came in just before the cursor, from
// cameFrom on; nothing when none does.
std::optional<EditedText> WithoutTrailingBreak(const EditedText& edited, int cameFrom);

// Where what came into shown ends in edited begins: the length of their common start, no
// further than the cursor.
int ChangeStart(const QString& shown, const EditedText& edited);

// Whether text came from shown at once (a paste, a drop) rather than by a key. Only a change
// made while a key is typed (typing) can be a key's, and only when no more than one character
// stands between the start and the end the two texts share; so a paste of one character, or
// one that begins with the text it replaces, is told as a paste.
bool CameInAtOnce(const QString& shown, const QString& text, bool typing);

// The first character of text, from from on (or anywhere when none there), that a stored text
// cannot keep: one with no Windows-1252 byte, or a control character (a line break but in a
// memo, lineBreaks).
std::optional<char32_t> FirstUnstorable(const QString& text, int from, bool lineBreaks);

}  // namespace zuriplan
