// The bytes of a whole language file, built from the screens' own texts and the built-in
// message texts: Windows-1252, CR LF line ends.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/language_file_lines.h"

namespace zuriplan {

struct LanguageSection {
  std::string Name;
  std::vector<SectionLine> Lines;
};

// One "[Name]" block per section name, in the order first given: blocks of the same name (case
// ignored) are joined, and of keys repeated inside one the first is kept, as a reader would.
// Nothing, with error filled, when a name or text cannot be stored.
std::optional<std::string> LanguageFileBytes(const std::vector<LanguageSection>& sections,
                                             std::string& error);

}  // namespace zuriplan
