// The language files: one "<language>.IDI" per interface language in the program folder, with a
// section per screen and the message texts in "Otros"; beside each, "<language>.INI", the copy
// as shipped, which nothing writes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zuriplan {

inline constexpr std::string_view kLanguageFileExtension = ".IDI";
inline constexpr std::string_view kShippedCopyExtension = ".INI";

// The ".IDI" file of language in programFolder, whatever its letter case on disk. A language
// that is not a bare file name or has no file there gives the file of "Castellano" instead.
std::filesystem::path LanguageFilePath(const std::filesystem::path& programFolder,
                                       std::string_view language);

// The untouched ".INI" copy beside a language file, whatever its letter case on disk.
std::filesystem::path ShippedCopyPath(const std::filesystem::path& languageFilePath);

// One name per ".IDI" file of programFolder, lower-cased and without the extension, in order.
std::vector<std::string> LanguageNames(const std::filesystem::path& programFolder);

}  // namespace zuriplan
