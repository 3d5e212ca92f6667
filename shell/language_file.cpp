/*
 * Finds the language files of the program folder whatever their letter case on disk, and lists
 * them. Each lookup goes through ResolveNoCase and, when nothing matches, still returns a path
 * built from the expected spelling, so callers always get a path that may not exist.
 * LanguageFilePath falls back to kDefaultLanguage's file, ShippedCopyPath takes a path from it and
 * swaps the extension, and LanguageNames scans the folder.
 */
#include "shell/language_file.h"

#include <algorithm>
#include <system_error>

#include "model/settings.h"
#include "platform/text/ascii_case.h"
#include "platform/text/windows_path.h"

namespace zuriplan {
namespace fs = std::filesystem;

namespace {

// Only A to Z change, so non-ASCII bytes stay as they are; "Castellano" gives "castellano".
std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

}  // namespace

fs::path LanguageFilePath(const fs::path& programFolder, std::string_view language) {
  // A language that is not a bare file name is never joined to the folder; it goes straight to the
  // default.
  if (IsBareFileName(language)) {
    if (auto found =
            ResolveNoCase(programFolder, std::string(language).append(kLanguageFileExtension)))
      return *found;
  }
  const std::string fallback = std::string(kDefaultLanguage).append(kLanguageFileExtension);
  // When even the default file is missing, its path is built with the default spelling anyway.
  return ResolveNoCase(programFolder, fallback).value_or(programFolder / fallback);
}

fs::path ShippedCopyPath(const fs::path& languageFilePath) {
  const fs::path folder = languageFilePath.parent_path();
  const std::string name =
      ChangeExtension(languageFilePath.filename().string(), kShippedCopyExtension);
  // The swapped name is looked up case-insensitively beside the language file, with the same
  // fallback as above.
  return ResolveNoCase(folder, name).value_or(folder / name);
}

std::vector<std::string> LanguageNames(const fs::path& programFolder) {
  std::vector<std::string> names;
  std::error_code error;
  // With the error_code overloads, a missing folder or a failing step ends the loop and returns
  // the names gathered so far.
  for (fs::directory_iterator it(programFolder, error), end; !error && it != end;
       it.increment(error)) {
    const std::string file = it->path().filename().string();
    // The stem is clamped at zero: "ingles.IDI" gives 6, while ".IDI" gives 0 and is skipped.
    const std::size_t stem = file.size() - std::min(file.size(), kLanguageFileExtension.size());
    if (stem == 0 || !EqualsNoCase(std::string_view(file).substr(stem), kLanguageFileExtension))
      continue;
    // An error here also ends the scan, through the loop condition.
    if (!it->is_regular_file(error)) continue;
    names.push_back(LowerAscii(file.substr(0, stem)));
  }
  std::sort(names.begin(), names.end());
  // Sorting and then removing repeats merges files that differ only in case, such as "Ingles.IDI"
  // and "INGLES.idi", into one "ingles".
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace zuriplan
