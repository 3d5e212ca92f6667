// The list of recently opened data files: newest first, each path once (paths are compared
// ignoring case, kept with their case as given), at most kRecentFileCount long.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/settings.h"

namespace zuriplan {

// The ConfigFile keeps six slots, oldest in slot 0; the newest path is in slot 4 and slot 5 is
// written empty.
inline constexpr int kRecentFileSlots = 6;
using RecentFileSlotTexts = std::array<std::string, kRecentFileSlots>;

// Puts path first. Its earlier copies go; the others keep their order and the oldest is dropped
// only when the list is full. An empty path changes nothing.
void AddRecentFile(std::vector<std::string>& recentFiles, std::string_view path);

// After a data file was opened: path joins the recent files and its folder becomes
// LastDataFolder. An empty path (no data file yet) changes nothing.
void RecordRecentFile(Settings& settings, std::string_view path);

RecentFileSlotTexts RecentFileSlots(const std::vector<std::string>& recentFiles);

// The list that the slots of a ConfigFile give, read from slot 0 up as a sequence of opens, so
// that the newest copy of a path counts.
std::vector<std::string> RecentFilesFromSlots(const RecentFileSlotTexts& slots);

}  // namespace zuriplan
