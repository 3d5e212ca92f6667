// Every message text the program looks up, by key, with its built-in text: the section "Otros"
// of a new language file is written from this list. A test keeps it in step with the message
// look-ups of the sources, so a new message is added here together with its look-up.
#pragma once

#include <vector>

#include "shell/language_file_texts.h"

namespace zuriplan {

std::vector<MessageText> BuiltinMessages();

}  // namespace zuriplan
