/*
 * Names the folders the program keeps below its program folder. Each function joins one fixed
 * relative name to the given folder through ResolvePathNoCase, so a folder that already exists is
 * matched whatever its letter case.
 */
#include "database/program_folders.h"

#include "platform/text/windows_path.h"

namespace zuriplan {

std::filesystem::path ExchangeFolder(const std::filesystem::path& programFolder) {
  return ResolvePathNoCase(programFolder, "VTEMP");
}

std::filesystem::path ImportFolder(const std::filesystem::path& programFolder) {
  return ResolvePathNoCase(programFolder, "Import");
}

std::filesystem::path ExportFolder(const std::filesystem::path& programFolder) {
  return ResolvePathNoCase(programFolder, "Export");
}

std::filesystem::path TemplatesFolder(const std::filesystem::path& programFolder) {
  return ResolvePathNoCase(programFolder, "Plantillas");
}

std::filesystem::path TemplateDatabaseFolder(const std::filesystem::path& programFolder) {
  return ResolvePathNoCase(programFolder, "Plantillas/general");
}

}  // namespace zuriplan
