// The folders the program keeps below its program folder, each found whatever the letter case
// of its existing parts; parts that do not exist yet keep the spelling given here.
#pragma once

#include <filesystem>

namespace zuriplan {

// "VTEMP": the exchange folder of the partner programs' dBase files.
std::filesystem::path ExchangeFolder(const std::filesystem::path& programFolder);

// "Import": the older-format import's tables, which the work-table rebuild seeds. It lies in
// the program folder, where the program may write, so that an import needs only to read the
// exchange folder.
std::filesystem::path ImportFolder(const std::filesystem::path& programFolder);

// "Export": where the older-format export writes its tables.
std::filesystem::path ExportFolder(const std::filesystem::path& programFolder);

// "Plantillas": the base tables a new course template is made from, one sub-folder per template.
std::filesystem::path TemplatesFolder(const std::filesystem::path& programFolder);

// "Plantillas/general": the template the data module opens at start-up.
std::filesystem::path TemplateDatabaseFolder(const std::filesystem::path& programFolder);

}  // namespace zuriplan
