/*
 * Maps a form's instance name to its language-file section, and tells form instance names apart
 * from component names. Both use the same fixed main-window name and the prefixes "Form" and
 * "Marco".
 */
#include "shell/translation_section.h"

namespace zuriplan {
namespace {

constexpr std::string_view kMainFormName = "MainForm";
constexpr std::string_view kFormPrefixes[] = {"Form", "Marco"};
constexpr std::size_t kSectionNameLimit = 20;

}  // namespace

std::string TranslationSection(std::string_view formName) {
  if (formName == kMainFormName) return "Menu";
  // For example, "MarcoSoluc_2" is cut at the underscore to "MarcoSoluc", loses "Marco" and
  // becomes "Soluc", which maps to "Soluciones".
  std::string_view section = formName.substr(0, formName.find('_'));
  for (const std::string_view prefix : kFormPrefixes) {
    if (section.starts_with(prefix)) {
      section = section.substr(prefix.size(), kSectionNameLimit);
      break;
    }
  }
  if (section == "Soluc") return "Soluciones";
  return std::string(section);
}

bool IsFormInstanceName(std::string_view name) {
  if (name == kMainFormName) return true;
  for (const std::string_view prefix : kFormPrefixes) {
    // A capital letter must follow the prefix, so "FormEstados" counts as a form but "Formato" or
    // a bare "Marco" does not.
    if (name.size() > prefix.size() && name.starts_with(prefix) && name[prefix.size()] >= 'A' &&
        name[prefix.size()] <= 'Z')
      return true;
  }
  return false;
}

}  // namespace zuriplan
