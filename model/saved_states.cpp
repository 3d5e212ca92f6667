/*
 * Lists, writes, recovers and deletes the saved states of the current data file. ListSavedStates
 * scans the data file's folder and feeds every other step: SaveNextState takes the lowest free
 * number from its list, and FindSavedState and DeleteSavedStates pick states out of it by number.
 * A listing that fails, even part way, gives no list, so nothing is written, read or deleted from
 * a partial view. Recovery finds and checks the state file, then offers to save unsaved work,
 * before Replace touches the open data set.
 */
#include "model/saved_states.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <system_error>

#include "model/messages.h"
#include "platform/host/host.h"
#include "platform/text/ascii_case.h"
#include "platform/text/windows_path.h"

namespace zuriplan {
namespace fs = std::filesystem;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number of two leading digits, or 0.
int TwoDigitNumber(std::string_view text) {
  // A text shorter than two characters, or one with a non-digit among its first two, gives 0,
  // which no state uses; "07x" gives 7.
  if (text.size() < 2 || !IsDigit(text[0]) || !IsDigit(text[1])) return 0;
  return (text[0] - '0') * 10 + (text[1] - '0');
}

fs::path FolderOf(const std::string& path) {
  const std::string folder = ExtractFolder(path);
  // A path without a folder part lists the working folder.
  return folder.empty() ? fs::path(".") : fs::path(folder);
}

std::time_t ModificationTime(const fs::path& file) {
  std::error_code error;
  const fs::file_time_type stamp = fs::last_write_time(file, error);
  // A file whose time cannot be read shows time 0 instead of failing the whole listing.
  if (error) return 0;
  return std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(
          std::chrono::file_clock::to_sys(stamp)));
}

// The file of state number, the first by name when two differ only in case.
std::optional<fs::path> FindSavedState(const std::string& currentDataPath, int number) {
  const auto states = ListSavedStates(currentDataPath);
  if (!states) return std::nullopt;
  const auto found = std::find_if(states->begin(), states->end(),
                                  [&](const SavedState& state) { return state.Number == number; });
  if (found == states->end()) return std::nullopt;
  return found->File;
}

std::string StateFileName(const std::string& currentDataPath, int number) {
  std::array<char, 8> extension{};
  // number is 1..99 here, so the extension always has four characters: 7 gives ".V07", which
  // SavedStateNumber reads back as 7.
  std::snprintf(extension.data(), extension.size(), ".V%02d", number);
  return BaseName(currentDataPath) + extension.data();
}

// Offers to save an unsaved data set; false when the user cancelled or the save failed.
Done OfferToSave(const SavedStateContext& context) {
  const StateFlags& flags = context.Model.Flags;
  if (flags.DataModified == 0 && flags.SolutionModified == 0) return true;
  const std::string question = context.Texts.FormatMessage(
      "SArchivActModif", "Archivo actual (%s) ha sido modificado. ¿Salvar?",
      BaseName(context.CurrentDataPath));
  switch (context.UserHost.ShowMessage(MessageCaption::Warning, question, MessageIcon::Question,
                                       MessageButtons::YesNoCancel)) {
    case MessageResult::Yes:
      return context.Files.Save(context.CurrentDataPath);
    case MessageResult::No:
      return true;
    // Cancel, and any other answer, stop the caller.
    default:
      return false;
  }
}

}  // namespace

int SavedStateNumber(std::string_view fileName, std::string_view dataName) {
  const std::string extension = ExtractExtension(fileName);
  // The extension must have four characters with V, in either case, as its second, and the base
  // name must equal the data name ignoring case. For example, "DATA.v12" beside data name "data"
  // gives 12, and ".VOM" gives 0 from TwoDigitNumber.
  if (extension.size() != 4 || AsciiUpper(extension[1]) != 'V' ||
      !EqualsNoCase(BaseName(fileName), dataName))
    return 0;
  const int number = TwoDigitNumber(std::string_view(extension).substr(2));
  // "00" gives 0 and so is no state. Two digits cannot pass 99.
  return number <= kMaxSavedStates ? number : 0;
}

std::optional<std::vector<SavedState>> ListSavedStates(const std::string& currentDataPath) {
  const std::string dataName = BaseName(currentDataPath);
  if (dataName.empty()) return std::nullopt;
  std::error_code error;
  fs::directory_iterator it(FolderOf(currentDataPath), error);
  if (error) return std::nullopt;

  std::vector<SavedState> states;
  // increment(error) reports a failing step through error instead of throwing, and the loop stops
  // on it.
  for (const fs::directory_iterator end; !error && it != end; it.increment(error)) {
    const fs::path& file = it->path();
    const int number = SavedStateNumber(file.filename().string(), dataName);
    std::error_code ignored;
    if (number > 0 && !it->is_directory(ignored))
      states.push_back({number, file, ModificationTime(file)});
  }
  // A partial list could hide a taken number, and the next state would overwrite it.
  if (error) return std::nullopt;
  std::sort(states.begin(), states.end(), [](const SavedState& a, const SavedState& b) {
    // Equal numbers arise from names that differ only in case. Ordering them by file name makes
    // the pick among them repeatable.
    return a.Number != b.Number ? a.Number < b.Number : a.File.filename() < b.File.filename();
  });
  return states;
}

std::string SavedStateLine(const SavedState& state) {
  std::tm local{};
  localtime_r(&state.Modified, &local);
  std::array<char, 32> when{};
  std::strftime(when.data(), when.size(), "%Y-%m-%d  %H:%M:%S", &local);
  std::array<char, 48> line{};
  std::snprintf(line.data(), line.size(), "%02d   %s", state.Number, when.data());
  return line.data();
}

int SavedStateNumberOfLine(std::string_view line) { return TwoDigitNumber(line); }

int NextFreeStateNumber(const std::vector<SavedState>& states) {
  // Slot 0 is never a state number, so the search starts at 1; with 1, 2 and 4 taken it returns 3.
  std::array<bool, kMaxSavedStates + 1> taken{};
  for (const SavedState& state : states) taken[state.Number] = true;
  const auto free = std::find(taken.begin() + 1, taken.end(), false);
  return free == taken.end() ? 0 : static_cast<int>(free - taken.begin());
}

int SaveNextState(const SavedStateContext& context) {
  const auto states = ListSavedStates(context.CurrentDataPath);
  if (!states) return 0;
  const int number = NextFreeStateNumber(*states);
  if (number == 0) {
    context.UserHost.ShowMessage(
        MessageCaption::Attention,
        context.Texts.LoadMessage(
            "SLimiteEstados",
            "Se ha alcanzado el limite de estados\\nDeben ser borrados algunos de los existentes"),
        MessageIcon::Exclamation, MessageButtons::Ok);
    return 0;
  }
  const fs::path file =
      FolderOf(context.CurrentDataPath) / StateFileName(context.CurrentDataPath, number);
  return WriteDataCopy(context.Files, file, context.Model) ? number : 0;
}

StateRecovery RecoverSavedState(const SavedStateContext& context, int number,
                                const RecoveryFrames& frames) {
  const auto file = FindSavedState(context.CurrentDataPath, number);
  // The state is found and checked before OfferToSave, so a missing or failing state stops without
  // asking the user anything.
  if (!file || !context.Files.Check(*file) || !OfferToSave(context)) return StateRecovery::Stopped;

  const bool recovered = frames.Replace(file->string(), [&] {
    // Read as the data file itself, so that the next save never overwrites the state.
    if (!context.Files.Read(*file, context.CurrentDataPath)) return false;
    frames.ShowRecovered();
    // This is set only after a successful read inside bringIn. On a failed read, Replace brings
    // back the previous data set as it was.
    context.Model.Flags.SolutionPresent = 1;
    return true;
  });
  return recovered ? StateRecovery::Recovered : StateRecovery::ReadFailed;
}

void DeleteSavedStates(const std::string& currentDataPath, int n) {
  if (n != -1 && (n < 1 || n > kMaxSavedStates)) return;
  const auto states = ListSavedStates(currentDataPath);
  if (!states) return;
  for (const SavedState& state : *states) {
    if (n != -1 && state.Number != n) continue;
    // A state name that resolves to the current data file is skipped, so the data file itself is
    // kept.
    if (!SameFile(state.File, currentDataPath)) {
      std::error_code ignored;
      fs::remove(state.File, ignored);
    }
    if (n != -1) return;  // only the first of names that differ in case
  }
}

}  // namespace zuriplan
