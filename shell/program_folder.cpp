/*
 * Finds and prepares the program folder, and turns the folder lock's outcome into text for the
 * user. ChooseProgramFolder picks the path from environment values, and PrepareProgramFolder
 * creates the folder and seeds it from the seed folders without overwriting anything.
 * FolderLockRefusal and TellFolderLockNotice read a FolderLock made elsewhere: the first gives the
 * reason not to start, the second a warning for a folder without locks. Failure texts use built-in
 * reasons because the language file has not been read yet.
 */
#include "shell/program_folder.h"

#include <optional>
#include <string_view>
#include <system_error>

#include "platform/host/host.h"
#include "platform/text/atomic_file.h"
#include "platform/text/system_reason.h"
#include "platform/text/windows_path.h"

namespace zuriplan {
namespace {

// A null pointer and an empty string both count as unset.
bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

// Copies what target lacks of source, folder by folder; the first file or folder that fails
// stops the copy.
FileResult SeedFolder(const std::filesystem::path& source, const std::filesystem::path& target) {
  std::error_code failure;
  for (const auto& entry : std::filesystem::directory_iterator(source, failure)) {
    const std::string name = entry.path().filename().string();
    // A name already present under any letter case is matched, so an existing "Ayuda.txt" keeps
    // "AYUDA.TXT" from being copied. When no name matches, the source's spelling is used.
    const std::filesystem::path present = ResolveNoCase(target, name).value_or(target / name);
    if (entry.is_directory(failure)) {
      std::filesystem::create_directories(present, failure);
      if (failure) return FileFailure{present, failure.value()};
      if (FileResult seeded = SeedFolder(entry.path(), present); !seeded) return seeded;
    } else if (!std::filesystem::exists(present, failure)) {
      FileFailure unread;
      // The whole file is read, up to kMaxWholeFileBytes; a failed read fills unread, which is
      // returned as it is.
      const std::optional<std::string> bytes =
          ReadWholeFile(entry.path(), kMaxWholeFileBytes, &unread);
      if (!bytes) return unread;
      // A failure stops the copy here, and the files copied before it stay in place.
      if (FileResult written = WriteFileAtomically(present, *bytes); !written) return written;
    }
  }
  return {};
}

// The system's reason in the program's own words: the language file is not read yet.
std::string BuiltinReason(int errorNumber) {
  // The lambda ignores the key and returns the built-in text, so no translation is looked up.
  return SystemReasonText(
      errorNumber, [](std::string_view, std::string_view builtin) { return std::string(builtin); });
}

std::string FailureText(const FileFailure& failure) {
  return failure.File.string() + ": " + BuiltinReason(failure.ErrorNumber);
}

}  // namespace

std::filesystem::path ChooseProgramFolder(const char* zuriplanHome, const char* xdgDataHome,
                                          const char* home) {
  // A relative value is made absolute against the current folder at call time; for example "datos"
  // run from /tmp gives /tmp/datos.
  if (IsSet(zuriplanHome)) return std::filesystem::absolute(zuriplanHome);
  // A relative XDG_DATA_HOME is passed over, and the choice falls through to HOME.
  if (IsSet(xdgDataHome) && std::filesystem::path(xdgDataHome).is_absolute())
    return std::filesystem::path(xdgDataHome) / "zuriplan";
  if (IsSet(home)) return std::filesystem::path(home) / ".local" / "share" / "zuriplan";
  // An empty path is what PrepareProgramFolder refuses with its "no folder" sentence.
  return {};
}

bool PrepareProgramFolder(const std::filesystem::path& folder,
                          const std::vector<std::filesystem::path>& seedFolders,
                          std::string& error) {
  if (folder.empty()) {
    error = "No hay carpeta del programa: defina la variable ZURIPLAN_HOME o HOME.";
    return false;
  }
  std::string reason;
  std::error_code failure;
  // create_directories reports no error when the folder already exists.
  std::filesystem::create_directories(folder, failure);
  if (failure) {
    reason = BuiltinReason(failure.value());
  } else if (!std::filesystem::is_directory(folder)) {
    reason = "no es una carpeta";
  } else {
    // Seed folders are taken in order, and a file already present is never copied again, so the
    // first seed folder holding a file gives it. Seed folders that do not exist are skipped.
    for (const std::filesystem::path& seeds : seedFolders) {
      if (!std::filesystem::is_directory(seeds, failure)) continue;
      // The first seed that fails stops all seeding; whatever was copied before it stays.
      if (FileResult seeded = SeedFolder(seeds, folder); !seeded) {
        reason = FailureText(seeded.Failure());
        break;
      }
    }
  }
  // An empty reason means every step succeeded.
  if (reason.empty()) return true;
  error = "No se puede preparar la carpeta del programa " + folder.string() + ": " + reason;
  return false;
}

std::string FolderLockRefusal(const std::filesystem::path& folder, const FolderLock& lock) {
  // Held and Unavailable both let the program start; for Unavailable the warning comes from
  // TellFolderLockNotice instead.
  switch (lock.Result()) {
    case FolderLock::Outcome::Held:
    case FolderLock::Outcome::Unavailable:
      return {};
    case FolderLock::Outcome::InUse: {
      const std::string holder =
          lock.HolderPid() > 0 ? " (proceso " + std::to_string(lock.HolderPid()) + ")" : "";
      return "La carpeta del programa " + folder.string() + " está en uso por otro Zuriplan" +
             holder +
             ". Este no se abre, para no tocar las tablas de trabajo del otro: ciérrelo "
             "antes, o elija otra carpeta con la variable ZURIPLAN_HOME.";
    }
    case FolderLock::Outcome::NotOwnFile:
      return "El archivo de bloqueo " + (folder / FolderLock::kFileName).string() +
             " no es un archivo propio del programa (es un enlace, un archivo con otro nombre "
             "más o no es un archivo normal), y no se toca. Zuriplan no se abre: bórrelo o "
             "elija otra carpeta con la variable ZURIPLAN_HOME.";
    // Failed leaves the switch and falls through to the general text with the system's reason.
    case FolderLock::Outcome::Failed:
      break;
  }
  return "No se puede reservar la carpeta del programa " + folder.string() + ": " +
         FailureText(lock.Failure());
}

void TellFolderLockNotice(Host& host, const std::filesystem::path& folder, const FolderLock& lock) {
  // Only the lock-less outcome gives a warning.
  if (lock.Result() != FolderLock::Outcome::Unavailable) return;
  host.ShowMessage(MessageCaption::Attention,
                   "La carpeta del programa " + folder.string() + " no admite bloqueos (" +
                       FailureText(lock.Failure()) +
                       "): si se abre otro Zuriplan en ella, ninguno de los dos lo notará y el "
                       "segundo rehará las tablas de trabajo del primero.",
                   MessageIcon::Exclamation, MessageButtons::Ok);
}

}  // namespace zuriplan
