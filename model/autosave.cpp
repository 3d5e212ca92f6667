/*
 * Decides where the backup data file goes, writes it, and runs the idle-time autosave.
 * AutosaveTick acts at most once for each distinct second. It writes through WriteBackup only when
 * data is loaded, no run is going and the interval has passed since LastAutosave.
 * ReadBackupEntries and AcceptBackupEntries convert between the stored settings and the backup
 * dialog's entries.
 */
#include "model/autosave.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "model/messages.h"
#include "platform/host/host.h"
#include "platform/text/cp1252.h"
#include "platform/text/windows_path.h"

namespace zuriplan {
namespace fs = std::filesystem;

namespace {

bool IsBackupName(const std::string& name) {
  // The limit counts Windows-1252 bytes, not the UTF-8 bytes of name.
  return IsBareFileName(name) && Cp1252Length(name) <= kMaxBackupNameBytes;
}

void Refuse(Host& host, const std::string& text) {
  host.ShowMessage(MessageCaption::Attention, text, MessageIcon::Exclamation, MessageButtons::Ok);
}

}  // namespace

int64_t AutosaveNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void ResetAutosaveClock(AutosaveClock& clock, int64_t now) {
  clock.LastIdleTick = now;
  clock.LastAutosave = now;
}

fs::path BackupPath(const std::string& backupName, const std::string& currentDataPath,
                    const fs::path& programFolder) {
  // A name with a folder part falls back to the default, so the backup stays beside the data or
  // the program.
  const std::string name =
      (IsBareFileName(backupName) ? backupName : std::string(kDefaultBackupName)) + ".DAT";
  const fs::path dataFolder = ExtractFolder(currentDataPath);
  // The data file counts as saved only when it exists, matched without regard to case.
  const bool saved = ResolveNoCase(dataFolder, ExtractFileName(currentDataPath)).has_value();
  const fs::path folder = saved ? dataFolder : programFolder;
  // An existing file whose name differs only in case is reused. Otherwise the plain path is
  // returned.
  return ResolveNoCase(folder, name).value_or(folder / name);
}

bool WriteBackup(const BackupContext& context) {
  const fs::path file =
      BackupPath(context.BackupName, context.CurrentDataPath, context.ProgramFolder);
  if (SameFile(file, context.CurrentDataPath)) return false;
  return WriteDataCopy(context.Files, file, context.Model);
}

bool AutosaveTick(AutosaveClock& clock, int64_t now, const AutosaveConditions& conditions,
                  const BackupContext& backup) {
  // A repeated second returns early. LastIdleTick is updated even when the later checks fail.
  if (now == clock.LastIdleTick) return false;
  clock.LastIdleTick = now;
  if (!conditions.DataLoaded || conditions.RunInProgress) return false;
  const double elapsed = static_cast<double>(now - clock.LastAutosave);
  // The comparison is strict. With an interval of 10 minutes, writing starts at 601 seconds.
  if (!(elapsed > conditions.IntervalMinutes * 60)) return false;  // also a NaN interval
  // The clock moves before writing, so a failed write waits a full interval before the next try.
  clock.LastAutosave = now;
  return WriteBackup(backup);
}

BackupEntries ReadBackupEntries(const Settings& settings) {
  // A non-finite interval falls back to 10. For example, 0.4 rounds to 0 and is held to 1, and 250
  // is held to 100.
  const double minutes = std::isfinite(settings.BackupInterval) ? settings.BackupInterval : 10;
  return {settings.BackupName, static_cast<int32_t>(std::clamp<double>(
                                   std::round(minutes), kMinDialogInterval, kMaxDialogInterval))};
}

bool AcceptBackupEntries(const BackupEntries& entries, Settings& settings, Host& host,
                         const Messages& messages) {
  if (!IsBackupName(entries.Name)) {
    Refuse(host, messages.LoadMessage("SNombreRespaldoNoValido",
                                      "El nombre del archivo no es válido: debe ser un nombre sin "
                                      "carpeta, de 255 caracteres como mucho."));
    return false;
  }
  // Checked again here, since the entries may come from somewhere other than ReadBackupEntries.
  if (entries.Interval < kMinDialogInterval || entries.Interval > kMaxDialogInterval) {
    Refuse(host, messages.LoadMessage("SIntervaloNoValido",
                                      "El intervalo debe estar entre 1 y 100 minutos."));
    return false;
  }
  settings.BackupName = entries.Name;
  settings.BackupInterval = entries.Interval;
  return true;
}

}  // namespace zuriplan
