// Saved states: full copies of the data set and its solution kept beside the data file under its
// name with the extensions ".V01" to ".V99", listed, recovered and deleted from the states
// dialog. Files are found whatever the case of their names, and keep the case they have.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/data_file_access.h"
#include "model/timetable_model.h"

namespace zuriplan {

class Host;
class Messages;

inline constexpr int kMaxSavedStates = 99;

struct SavedState {
  int Number;  // 1..kMaxSavedStates
  std::filesystem::path File;
  std::time_t Modified;
};

// What saving and recovering a state work on.
struct SavedStateContext {
  TimetableModel& Model;
  std::string CurrentDataPath;
  DataFileAccess& Files;
  Host& UserHost;
  const Messages& Texts;
};

// The state number of fileName beside the data file whose base name is dataName: 1..99 for that
// name with ".V" and two digits, ignoring case; 0 for every other name (".VOM" included).
int SavedStateNumber(std::string_view fileName, std::string_view dataName);

// The states of the data file, by number and then by name; nothing when the folder cannot be
// listed or there is no data file name.
std::optional<std::vector<SavedState>> ListSavedStates(const std::string& currentDataPath);

// The line of the states dialog: the number as "%02d", three blanks and the file's local
// modification time as "%Y-%m-%d  %H:%M:%S".
std::string SavedStateLine(const SavedState& state);

// The number a line of the states dialog starts with; 0 when it starts with none.
int SavedStateNumberOfLine(std::string_view line);

// The lowest number 1..99 that no state uses; 0 when all are taken.
int NextFreeStateNumber(const std::vector<SavedState>& states);

// Writes the data set as the state with the next free number, leaving the modified flags as they
// were. Returns that number; 0 when nothing was written: a folder that cannot be listed (silent),
// all numbers taken ("SLimiteEstados") or a failed write (reported by the writer).
[[nodiscard]] int SaveNextState(const SavedStateContext& context);

enum class StateRecovery { Stopped, Recovered, ReadFailed };

// What a recovery asks of the main window.
struct RecoveryFrames {
  // Replaces the open data set as every command does: the frames close with the data checks
  // off, the work tables are made again and bringIn reads the state; when it fails, the
  // previous data set comes back, in its frames, and the result is false. source names the
  // state's file in a message.
  std::function<bool(const std::string& source, const std::function<bool()>& bringIn)> Replace;
  std::function<void()> ShowRecovered;  // ShowDataFrame(0) and OpenSolutionFrame
};

// Reads state number into the model as the current data file. The state must exist and pass the
// reader's checks before anything changes; then an unsaved data set is offered for saving
// ("SArchivActModif": Yes saves, Cancel or a failed save stops), and the data set is replaced by
// the state, read and shown in the frames with the solution present.
StateRecovery RecoverSavedState(const SavedStateContext& context, int number,
                                const RecoveryFrames& frames);

// n 1..99 deletes state n, n -1 every state; any other n nothing. The current data file itself is
// never deleted, and a folder that cannot be listed deletes nothing.
void DeleteSavedStates(const std::string& currentDataPath, int n);

}  // namespace zuriplan
