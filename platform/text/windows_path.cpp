/*
 * Takes stored paths apart by the positions of their last separator and last dot, and finds names
 * on disk without regard to case: ResolveNoCase matches one name inside a folder, and
 * ResolvePathNoCase walks a relative path component by component through it.
 */
#include "platform/text/windows_path.h"

#include <system_error>

#include "platform/text/ascii_case.h"

namespace zuriplan {
namespace fs = std::filesystem;

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Position just after the last separator, 0 when there is none.
std::size_t FileNameStart(std::string_view path) {
  const std::size_t last = path.find_last_of("/\\");
  return last == std::string_view::npos ? 0 : last + 1;
}

// Position of the extension's dot inside path, or path.size() when the file name has none.
std::size_t ExtensionStart(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  // A dot before the file name belongs to a folder: in a.b\c the name has no extension.
  return dot == std::string_view::npos || dot < FileNameStart(path) ? path.size() : dot;
}

bool Exists(const fs::path& path) {
  std::error_code ignored;
  // symlink_status counts a dangling link as existing; any error counts as not existing.
  return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

std::optional<fs::path> ResolveNoCase(const fs::path& folder, std::string_view name) {
  const bool singleComponent = !name.empty() &&
                               name.find_first_of("/\\") == std::string_view::npos &&
                               name.find('\0') == std::string_view::npos;
  std::error_code error;
  if (!singleComponent || !fs::is_directory(folder, error)) return std::nullopt;
  // An exact match needs no folder scan.
  if (Exists(folder / name)) return folder / name;

  std::optional<std::string> best;
  // A read error ends the scan with the matches found so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string candidate = it->path().filename().string();
    // Keeping the smallest name makes the choice independent of the order in which the folder
    // lists its entries.
    if (EqualsNoCase(candidate, name) && (!best || candidate < *best)) best = std::move(candidate);
  }
  if (!best) return std::nullopt;
  return folder / *best;
}

fs::path ResolvePathNoCase(const fs::path& base, std::string_view relative) {
  fs::path result = base;
  bool resolving = true;  // false once a component is missing: nothing below it can exist
  std::size_t start = 0;
  while (start <= relative.size()) {
    std::size_t end = start;
    while (end < relative.size() && !IsSeparator(relative[end])) ++end;
    const std::string_view component = relative.substr(start, end - start);
    start = end + 1;
    if (component.empty() || component == ".") continue;

    std::optional<fs::path> found;
    if (resolving && component != "..") found = ResolveNoCase(result, component);
    // ".." is never looked up but does not stop resolving; any other component that is not found
    // stops it for the rest of the path.
    resolving = resolving && (found || component == "..");
    result = found ? *found : result / component;
  }
  return result;
}

std::string NormaliseSeparators(std::string_view path) {
  std::string normalised(path);
  for (char& c : normalised)
    if (c == '\\') c = '/';
  return normalised;
}

std::string ExtractFileName(std::string_view path) {
  return std::string(path.substr(FileNameStart(path)));
}

std::string ExtractFolder(std::string_view path) {
  std::string_view folder = path.substr(0, FileNameStart(path));
  const std::size_t lastKept = folder.find_last_not_of("/\\");
  if (lastKept != std::string_view::npos) return std::string(folder.substr(0, lastKept + 1));
  return std::string(folder.substr(0, 1));  // the root, or empty
}

std::string ExtractExtension(std::string_view path) {
  return std::string(path.substr(ExtensionStart(path)));
}

std::string ChangeExtension(std::string_view path, std::string_view ext) {
  std::string changed(path.substr(0, ExtensionStart(path)));
  if (!ext.empty() && ext.front() != '.') changed += '.';
  changed += ext;
  return changed;
}

std::string BaseName(std::string_view path) {
  const std::size_t start = FileNameStart(path);
  return std::string(path.substr(start, ExtensionStart(path) - start));
}

bool IsBareFileName(std::string_view name) {
  // ".." anywhere, as in a..b, is refused.
  if (name.empty() || name.find("..") != std::string_view::npos || name == ".") return false;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

}  // namespace zuriplan
