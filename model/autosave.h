// The backup data file: where it goes, the autosave that writes it while the program is idle,
// and the backup settings (name and interval) that the backup dialog edits.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "model/data_file_access.h"
#include "model/settings.h"
#include "model/timetable_model.h"

namespace zuriplan {

class Host;
class Messages;

// Seconds on a clock that never goes back, so that setting the system time neither stops the
// autosave nor makes it write twice.
int64_t AutosaveNow();

struct AutosaveClock {
  int64_t LastIdleTick = 0;  // seconds
  int64_t LastAutosave = 0;  // or the start of the program
};

void ResetAutosaveClock(AutosaveClock& clock, int64_t now);

// The backup file: backupName ("RESPALDO" unless it is a bare file name) with ".DAT", in the
// folder of the current data file, or in the program folder while that file was never saved
// (does not exist). An existing file of that name in another case is the one meant.
std::filesystem::path BackupPath(const std::string& backupName, const std::string& currentDataPath,
                                 const std::filesystem::path& programFolder);

// What writing the backup works on; the strings are the caller's own.
struct BackupContext {
  TimetableModel& Model;
  DataFileAccess& Files;
  const std::string& BackupName;
  const std::string& CurrentDataPath;
  const std::filesystem::path& ProgramFolder;
};

// Writes the backup, leaving the modified flags as they were. A backup path that names the
// current data file itself is not written: that would save the data set behind the user's back.
// True when written.
[[nodiscard]] bool WriteBackup(const BackupContext& context);

// What decides whether an idle tick may write the backup.
struct AutosaveConditions {
  bool DataLoaded = false;     // a data set was created, opened or imported
  bool RunInProgress = false;  // a generation run is going: its tentative state is no backup
  double IntervalMinutes = 10;
};

// Called on every idle: at most one check per second, and the backup is written only when a data
// set is loaded, no generation run is going and more than the interval passed since the last
// autosave. True when it wrote the backup.
bool AutosaveTick(AutosaveClock& clock, int64_t now, const AutosaveConditions& conditions,
                  const BackupContext& backup);

inline constexpr int kMaxBackupNameBytes = 255;  // Windows-1252 bytes
inline constexpr int kMinDialogInterval = 1;     // minutes, the backup dialog's range
inline constexpr int kMaxDialogInterval = 100;

// What the backup dialog edits; the form keeps it while it is shown.
struct BackupEntries {
  std::string Name;       // UTF-8
  int32_t Interval = 10;  // minutes
};

// The entries the dialog shows: the interval rounded and held to the dialog's range.
BackupEntries ReadBackupEntries(const Settings& settings);

// The dialog's OK: a name that is not a bare file name of at most 255 bytes, or an interval
// outside 1..100, is refused with a message and changes nothing (false, the dialog stays open);
// otherwise the settings take the entries and the result is true.
bool AcceptBackupEntries(const BackupEntries& entries, Settings& settings, Host& host,
                         const Messages& messages);

}  // namespace zuriplan
