/*
 * Keeps the recent-files list newest first, each path once ignoring case and at most
 * kRecentFileCount long, and turns it into and back from the config file's slot array, oldest
 * lowest.
 */
#include "model/recent_files.h"

#include <algorithm>

#include "platform/text/ascii_case.h"
#include "platform/text/windows_path.h"

namespace zuriplan {

void AddRecentFile(std::vector<std::string>& recentFiles, std::string_view path) {
  if (path.empty()) return;
  std::erase_if(recentFiles,
                [path](const std::string& listed) { return EqualsNoCase(listed, path); });
  recentFiles.insert(recentFiles.begin(), std::string(path));
  if (recentFiles.size() > kRecentFileCount) recentFiles.resize(kRecentFileCount);
}

void RecordRecentFile(Settings& settings, std::string_view path) {
  if (path.empty()) return;
  AddRecentFile(settings.RecentFiles, path);
  settings.LastDataFolder = ExtractFolder(path);
}

RecentFileSlotTexts RecentFileSlots(const std::vector<std::string>& recentFiles) {
  RecentFileSlotTexts slots;
  const int count = std::min<int>(static_cast<int>(recentFiles.size()), kRecentFileCount);
  // Newest goes highest: with the list [a, b], a lands in slot kRecentFileCount - 1 and b in the
  // slot just below it.
  for (int i = 0; i < count; ++i) slots[kRecentFileCount - 1 - i] = recentFiles[i];
  return slots;
}

std::vector<std::string> RecentFilesFromSlots(const RecentFileSlotTexts& slots) {
  std::vector<std::string> recentFiles;
  // Replaying the slots from 0 up leaves the highest slot's path first; empty slots add nothing.
  for (const std::string& path : slots) AddRecentFile(recentFiles, path);
  return recentFiles;
}

}  // namespace zuriplan
