// Texts of tables written by DOS programs, in code page 437 or 850, to and from the
// Windows-1252 bytes every record of ours holds. Each code page is one table of its characters;
// the Windows-1252 bytes follow from them.
#pragma once

#include <string>
#include <string_view>

namespace zuriplan {

enum class OemCodePage { Cp437, Cp850 };

// The character an OEM byte stands for; bytes below 0x80 are ASCII in both code pages.
char32_t OemCodePoint(OemCodePage page, char oem);

// Each byte to its Windows-1252 byte ("?" where the character has none).
char OemToCp1252(OemCodePage page, char oem);
std::string OemToCp1252(OemCodePage page, std::string_view oem);

// Each byte to its character in UTF-8: nothing is lost, so two different texts stay different.
std::string OemToUtf8(OemCodePage page, std::string_view oem);

// Each Windows-1252 byte to the code page's byte of the same character; a character the code
// page lacks becomes "?".
std::string Cp1252ToOem(OemCodePage page, std::string_view windows);

}  // namespace zuriplan
