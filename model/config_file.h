// Reading and writing the ConfigFile: the program's "ZURIPLAN.CFG" in the program folder (mode 1)
// and the one beside each data file, with its name and the extension "CFG" (mode 2), which makes a
// data set carry its own layouts, fonts, printed texts, weights and panel sizes.
#pragma once

#include <filesystem>
#include <string>

#include "model/settings.h"
#include "model/timetable_model.h"
#include "platform/text/file_result.h"

namespace zuriplan {

inline constexpr const char* kProgramConfigFileName = "ZURIPLAN.CFG";

// The file of the mode; an existing file of that name in another letter case is the one meant.
// Empty in mode 2 while there is no data file, and for a data file with the extension "CFG".
std::filesystem::path ConfigFilePath(SettingsMode mode, const SettingsEnvironment& where);

// Mode 1 sets every setting to its default and reads the program's file over them; mode 2 does so
// only when the data file's own file can be read, and changes nothing otherwise. A file that is
// missing, shorter than 12000 bytes or without the magic is not read, and never deleted. After a
// read, a CurrentLanguage without a language file in the program folder becomes "Castellano",
// panel sizes that do not fit the main window are recomputed from it, and the solution panel's
// height becomes also the height it is restored to. True when a file was read.
bool LoadSettings(SettingsMode mode, const SettingsEnvironment& where, Settings& settings,
                  GeneralParameters& parameters, StateFlags& flags);

// Replaces the file of the mode; a file that cannot be written (or, in mode 2, a data file that
// is not there: ENOENT) fails with the system's reason, any previous file untouched.
FileResult SaveSettings(SettingsMode mode, const SettingsEnvironment& where,
                        const Settings& settings, const GeneralParameters& parameters,
                        const StateFlags& flags);

}  // namespace zuriplan
