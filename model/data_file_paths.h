// Names around a data file: its extension, the name of a data set never saved, and its companion
// files beside it (".CFG", ".VOM"), which are found whatever the case of their names. Paths keep
// the case they were given.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zuriplan {

inline constexpr std::string_view kDataFileExtension = ".DAT";
inline constexpr std::string_view kCommentFileExtension = ".VOM";
// The name of a new data set, in the LastDataFolder.
inline constexpr std::string_view kAnonymousDataFileName = "anonimo.dat";

// The extension is ".dat" in any case.
bool HasDataFileExtension(std::string_view path);

// The data set was never given a name of its own: its base name is "ANONIMO" in any case.
bool IsAnonymousDataSet(std::string_view dataPath);

// The path a save-as writes for the chosen path: a ".dat" typed in any case is kept, any other
// extension becomes ".DAT".
std::string DataFilePathForSaveAs(std::string_view chosenPath);

// The file beside dataPath with its base name and the given extension: an existing file whose
// name differs only in case, else the name as formed.
std::filesystem::path CompanionFilePath(std::string_view dataPath, std::string_view extension);

// Both name the same file: the same path once normalised, or two existing paths to one file.
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace zuriplan
