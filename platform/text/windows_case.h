// Upper case of Windows-1252 text as the Windows ANSI code page has it, whatever the process
// locale: the ASCII letters, the accented Latin letters (á becomes Á, ñ becomes Ñ) and š, œ, ž, ÿ.
// ß and µ have no upper-case form there and stay.
#pragma once

#include <string>
#include <string_view>

namespace zuriplan {

char WindowsUpper(char byte);
std::string WindowsUpper(std::string_view bytes);

}  // namespace zuriplan
