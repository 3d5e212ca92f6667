// What a new language file holds: the texts of every form, each built as it starts with its
// built-in captions, and the built-in message texts (shell/language_file_messages.h).
//
// The forms are listed in language_catalog.cpp, one line each: a new form adds its line there,
// and the test of the shipped files then asks for "update_language_files" to be run.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace zuriplan {

inline constexpr const char* kShippedLanguageFile = "Castellano.IDI";
inline constexpr const char* kShippedLanguageCopy = "Castellano.INI";

// The bytes of the default language file; nothing, with error filled, when a text cannot be
// stored. Needs a QApplication.
std::optional<std::string> BuildDefaultLanguageFile(std::string& error);

// Builds every form of the catalogue in turn, as it starts, and hands it to visit; each is freed
// before the next is built. prepare, when given, first fills the scratch program folder the forms
// start in (a course template, say). Needs a QApplication.
void ForEachCatalogForm(
    const std::function<void(QWidget& form)>& visit,
    const std::function<void(const std::filesystem::path& folder)>& prepare = {});

// Writes the default language file and its untouched copy into folder.
[[nodiscard]] bool WriteDefaultLanguageFiles(const std::filesystem::path& folder,
                                             std::string& error);

}  // namespace zuriplan
