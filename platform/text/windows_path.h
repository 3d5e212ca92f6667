// File names are Windows names: stored paths use "\" as separator and were written on a file
// system that ignores letter case. These helpers find such names on a case-sensitive one and
// take stored paths apart whichever separator they use.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zuriplan {

// The existing file or folder inside folder whose name equals name without regard to ASCII
// case; an exact match wins, else the first match in byte order. Nothing when there is none,
// when folder does not exist, or when name is not a single component.
std::optional<std::filesystem::path> ResolveNoCase(const std::filesystem::path& folder,
                                                   std::string_view name);

// base joined with relative ("\" or "/" separators), each existing component with its case on
// disk. Components from the first missing one on are kept as given, so that the result names
// what a caller may create. "." components are dropped, ".." ones kept.
std::filesystem::path ResolvePathNoCase(const std::filesystem::path& base,
                                        std::string_view relative);

// "\" becomes "/".
std::string NormaliseSeparators(std::string_view path);

// The part after the last separator.
std::string ExtractFileName(std::string_view path);

// The part before the last separator, without trailing separators (the root keeps its own).
std::string ExtractFolder(std::string_view path);

// The file name's extension from its last dot on (".dat"); empty when it has no dot.
std::string ExtractExtension(std::string_view path);

// path with its extension replaced by ext (".bak"; a missing dot is added) or removed when ext
// is empty.
std::string ChangeExtension(std::string_view path, std::string_view ext);

// The file name without its extension.
std::string BaseName(std::string_view path);

// True for a name a user or a settings file may supply as one file name inside a known folder:
// not empty, no "/", "\" or ":", no "..", no control characters.
bool IsBareFileName(std::string_view name);

}  // namespace zuriplan
