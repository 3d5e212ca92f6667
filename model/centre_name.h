// The name of the school, shown in the title band of every report and in the about box.
#pragma once

#include <string>

namespace zuriplan {

class Messages;

// The message "SNombreCentro" of the language file; empty until the user writes one there.
std::string CentreName(const Messages& messages);

}  // namespace zuriplan
