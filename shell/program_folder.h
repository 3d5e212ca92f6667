// The program folder holds the settings, the language files, the work tables and the sample
// school. It is never the current folder: the work tables are deleted and recreated there.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/text/folder_lock.h"

namespace zuriplan {

class Host;

// $ZURIPLAN_HOME when set, else $XDG_DATA_HOME/zuriplan (an XDG_DATA_HOME that is not absolute
// does not count), else $HOME/.local/share/zuriplan. Empty values count as unset; empty when
// none is set.
std::filesystem::path ChooseProgramFolder(const char* zuriplanHome, const char* xdgDataHome,
                                          const char* home);

// Creates folder when missing and copies into it every file of the seed folders, sub-folders
// included, that it lacks under any letter case; files already there stay as they are, and the
// first seed folder that has a file gives it. False, with error filled (a sentence to show the
// user), when the folder cannot be made or a file cannot be copied.
bool PrepareProgramFolder(const std::filesystem::path& folder,
                          const std::vector<std::filesystem::path>& seedFolders,
                          std::string& error);

// What a program started on a folder that another one holds is told (which process holds it), or
// why the folder cannot be held; empty when the program may start: the lock is held, or the
// folder's file system gives no locks at all.
std::string FolderLockRefusal(const std::filesystem::path& folder, const FolderLock& lock);

// Tells the user, once, that the folder's file system gives no locks, so that a second program
// started on it would not be noticed; nothing for every other outcome.
void TellFolderLockNotice(Host& host, const std::filesystem::path& folder, const FolderLock& lock);

}  // namespace zuriplan
