/*
 * Applies the data-file naming rules by comparing extensions and base names without regard to
 * case. Companion paths are formed from the data file's base name, then resolved against the
 * entries already in its folder, whatever their case.
 */
#include "model/data_file_paths.h"

#include <system_error>

#include "platform/text/ascii_case.h"
#include "platform/text/windows_path.h"

namespace zuriplan {

bool HasDataFileExtension(std::string_view path) {
  return EqualsNoCase(ExtractExtension(path), kDataFileExtension);
}

bool IsAnonymousDataSet(std::string_view dataPath) {
  return EqualsNoCase(BaseName(dataPath), BaseName(kAnonymousDataFileName));
}

std::string DataFilePathForSaveAs(std::string_view chosenPath) {
  // A ".dat" in any case is kept as typed, so "x.Dat" stays "x.Dat"; any other extension is
  // replaced, so "x.txt" becomes "x.DAT".
  if (HasDataFileExtension(chosenPath)) return std::string(chosenPath);
  return ChangeExtension(chosenPath, kDataFileExtension);
}

std::filesystem::path CompanionFilePath(std::string_view dataPath, std::string_view extension) {
  const std::filesystem::path folder = ExtractFolder(dataPath);
  const std::string name = BaseName(dataPath) + std::string(extension);
  // An empty folder means dataPath had no directory part, so the search runs in the current
  // directory. When no name matches in any case, the path is the folder joined with the name as
  // formed.
  return ResolveNoCase(folder.empty() ? "." : folder, name).value_or(folder / name);
}

bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  // Equal normalised paths match even when neither file exists. Otherwise equivalent compares the
  // files on disk, and any error, such as a missing file, counts as a mismatch.
  if (a.lexically_normal() == b.lexically_normal()) return true;
  std::error_code error;
  return std::filesystem::equivalent(a, b, error) && !error;
}

}  // namespace zuriplan
