#include "model/config_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <optional>

#include "model/config_codec.h"
#include "platform/text/ascii_case.h"
#include "platform/text/atomic_file.h"
#include "platform/text/windows_path.h"

namespace zuriplan {
namespace {

// At most a whole program file is read: anything after it means nothing.
std::optional<std::string> ReadConfigImage(const std::filesystem::path& path) {
  if (path.empty()) return std::nullopt;
  std::optional<std::string> bytes = ReadFileStart(path, kProgramConfigFileSize);
  if (!bytes || !IsConfigFileImage(*bytes)) return std::nullopt;
  return bytes;
}

bool HasLanguageFile(const std::filesystem::path& programFolder, const std::string& language) {
  return IsBareFileName(language) && ResolveNoCase(programFolder, language + ".IDI").has_value();
}

// Sizes from another screen or another data set must still leave room for the data panel; the
// height read is also the one the solution panel gets back after data errors.
void FitPanelSizes(const SettingsEnvironment& where, Settings& settings) {
  if (settings.InfoPanelWidth < 1 || settings.InfoPanelWidth >= where.WindowWidth)
    settings.InfoPanelWidth = DefaultInfoPanelWidth(where.WindowWidth);
  if (settings.SolutionPanelHeight < 1 || settings.SolutionPanelHeight >= where.WindowHeight)
    settings.SolutionPanelHeight = std::max<int32_t>(0, std::lround(where.WindowHeight / 2.0));
  settings.SolutionPanelRestoreHeight = settings.SolutionPanelHeight;
}

}  // namespace

std::filesystem::path ConfigFilePath(SettingsMode mode, const SettingsEnvironment& where) {
  std::filesystem::path folder = where.ProgramFolder;
  std::string name = kProgramConfigFileName;
  if (mode == SettingsMode::DataFile) {
    // A data file named like its settings file would be overwritten by them.
    if (where.CurrentDataPath.empty() ||
        EqualsNoCase(ExtractExtension(where.CurrentDataPath), ".CFG"))
      return {};
    folder = ExtractFolder(where.CurrentDataPath);
    name = BaseName(where.CurrentDataPath) + ".CFG";
  }
  return ResolveNoCase(folder, name).value_or(folder / name);
}

bool LoadSettings(SettingsMode mode, const SettingsEnvironment& where, Settings& settings,
                  GeneralParameters& parameters, StateFlags& flags) {
  const std::optional<std::string> image = ReadConfigImage(ConfigFilePath(mode, where));
  if (!image && mode == SettingsMode::DataFile) return false;
  SetDefaultSettings(mode, where, settings, parameters, flags);
  if (!image) return false;
  DecodeConfigFile(mode, *image, settings, parameters, flags.AutoReorganize);
  if (mode == SettingsMode::Program &&
      !HasLanguageFile(where.ProgramFolder, settings.CurrentLanguage))
    settings.CurrentLanguage = kDefaultLanguage;
  FitPanelSizes(where, settings);
  return true;
}

FileResult SaveSettings(SettingsMode mode, const SettingsEnvironment& where,
                        const Settings& settings, const GeneralParameters& parameters,
                        const StateFlags& flags) {
  const std::filesystem::path path = ConfigFilePath(mode, where);
  if (path.empty()) return FileFailure{path, ENOENT};
  return WriteFileAtomically(path,
                             EncodeConfigFile(mode, settings, parameters, flags.AutoReorganize));
}

}  // namespace zuriplan
