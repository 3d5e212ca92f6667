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

// The characters of utf8 that a stored text cannot keep as typed: those with no Windows-1252
// byte (and malformed sequences), the zero character, which ends a stored text, and the other
// control characters, which split a line of the text exports; a line break counts only where
// the text is no single line.
std::size_t UnstorableCount(std::string_view utf8, bool lineBreaks);

// The width of utf8 in Windows-1252 bytes: one per character or malformed sequence.
std::size_t Cp1252Length(std::string_view utf8);

}  // namespace zuriplan
