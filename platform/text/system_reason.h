// Why the system refused a file, told in the language file's words: the C library's own text
// follows the process locale, which is not the program's language.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zuriplan {

// The language file's text for a message key, or builtin where it has none.
using MessageLookup = std::function<std::string(std::string_view key, std::string_view builtin)>;

// The system's error (an errno value) in words; an error without words of its own is told by
// its number and the C library's text.
std::string SystemReasonText(int errorNumber, const MessageLookup& lookup);

}  // namespace zuriplan
