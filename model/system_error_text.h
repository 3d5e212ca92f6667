// Why the system refused a file, told in the language file's words: the C library's own text
// follows the process locale, which is not the program's language.
#pragma once

#include <string>

namespace zuriplan {

class Messages;

// The system's error (an errno value) in words; an error without words of its own is told by
// its number and the C library's text.
std::string SystemErrorText(const Messages& texts, int errorNumber);

// That file could not be saved, and why (errorNumber, an errno value).
std::string CannotSaveText(const Messages& texts, const std::string& file, int errorNumber);

}  // namespace zuriplan
