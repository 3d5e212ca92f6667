// Conversion between the Windows-1252 bytes of records and files and the UTF-8 of everything else.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zuriplan {

// Every byte has a character: the five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the C1 controls of the same number, so that every byte string comes back
// unchanged through Utf8ToCp1252.
std::string Cp1252ToUtf8(std::string_view bytes);

// A character with no Windows-1252 form, and every malformed UTF-8 sequence, becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);

// The character a Windows-1252 byte stands for.
char32_t Cp1252CodePoint(char byte);

// The Windows-1252 byte of a character, "?" when it has none.
char Cp1252Byte(char32_t code);

// Every character of utf8 has a Windows-1252 byte, so that the text is stored as it stands:
// false for a character that would become "?" and for malformed UTF-8.
bool HasCp1252Form(std::string_view utf8);

// The zero character and the other C0 and C1 control characters.
bool IsControlCharacter(char32_t code);

// Whether a stored text keeps the character: not when it has no Windows-1252 byte, nor the
// zero character, which ends a stored text, nor another control character, which splits a line
// of the text exports; a line break is kept only where the text is no single line.
bool IsStorableCharacter(char32_t code, bool lineBreaks);

// The characters of utf8 that a stored text cannot keep as typed (malformed sequences too).
std::size_t UnstorableCount(std::string_view utf8, bool lineBreaks);

// Windows-1252 bytes of a one-line text, each byte whose character it cannot keep made a blank.
std::string BlankUnstorableBytes(std::string_view bytes);

// The width of utf8 in Windows-1252 bytes: one per character or malformed sequence.
std::size_t Cp1252Length(std::string_view utf8);

}  // namespace zuriplan
