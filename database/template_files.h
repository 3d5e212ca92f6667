// The course-template files that ship with the program: the base tables in "Plantillas", from
// which a new template is made, and the template "general" the data module opens at start-up.
#pragma once

#include <filesystem>

namespace zuriplan {

// Creates "NomAsgpl.dbf", "NivCurPl.dbf" and "AsigCurPl.DBF" empty in the layouts of the
// catalogue, both in "Plantillas" and in "Plantillas/general" below folder (a program folder,
// or the program's data folder), creating the folders as needed and replacing tables of those
// names. Throws DbfError or filesystem_error on failure.
void WriteTemplateFiles(const std::filesystem::path& folder);

}  // namespace zuriplan
