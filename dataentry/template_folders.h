// The course templates below the program folder: the listing the template window and the
// add-group wizard share, the check of a new template's name, the making of a template from the
// base tables, and the opening of one in the data module's template database.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zuriplan {

class Messages;
class TDataMod;

// The sub-folders of "Plantillas" that are templates, sorted by name: real folders (no symbolic
// link), not hidden (no leading "."), writable by their owner. Names in UTF-8; none when there
// is no "Plantillas".
std::vector<std::string> ListTemplates(const std::filesystem::path& programFolder);

// The template to open: current when listed, else the first listed; "" when none is.
std::string ChooseTemplate(const std::vector<std::string>& listed, const std::string& current);

inline constexpr int kTemplateNameBytes = 40;

// A bare file name without a leading ".", of at most kTemplateNameBytes Windows-1252 bytes, each
// character having a Windows-1252 form.
bool IsValidTemplateName(std::string_view utf8);

// Makes the template's folder (with any missing parent) and copies into it every ".dbf" and
// then every ".mdx" file of "Plantillas" (extensions in any letter case) that it lacks under
// that name in any letter case. False, with error saying why in the words of texts, when the
// folder cannot be made or a copy fails; the name must be valid.
[[nodiscard]] bool CreateTemplate(const std::filesystem::path& programFolder,
                                  const std::string& name, const Messages& texts,
                                  std::string& error);

// Points the template database at the template and opens the five template components.
// False, with error saying why in the words of texts and every template component closed, when
// a table cannot be opened.
[[nodiscard]] bool OpenTemplate(TDataMod& dataMod, const std::string& name, const Messages& texts,
                                std::string& error);

}  // namespace zuriplan
