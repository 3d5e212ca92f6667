/*
 * Handles course templates stored as sub-folders of the templates folder. Listing skips links,
 * hidden folders and folders the owner cannot write, then sorts the names. Creating a template
 * makes its folder and copies in the base ".dbf" files, then the ".mdx" files, skipping names
 * already present in any letter case. Opening points the data module's template database at the
 * folder, then opens its five tables. If any table fails, every table is closed again. Failures
 * come back as texts built by DbfReasonText rather than as exceptions.
 */
#include "dataentry/template_folders.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "database/data_module.h"
#include "database/dbf_reason.h"
#include "database/program_folders.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/whole_file.h"
#include "platform/text/ascii_case.h"
#include "platform/text/cp1252.h"
#include "platform/text/windows_path.h"

namespace zuriplan {

namespace fs = std::filesystem;

namespace {

// Uses symlink_status, so a symbolic link to a folder reports as a link, not a directory, and is
// left out. A status error also excludes the entry.
bool IsTemplateFolder(const fs::directory_entry& entry) {
  std::error_code error;
  const fs::file_status status = entry.symlink_status(error);
  return !error && status.type() == fs::file_type::directory &&
         !entry.path().filename().string().starts_with('.') &&
         (status.permissions() & fs::perms::owner_write) != fs::perms::none;
}

// The plain files directly in folder, by name.
std::vector<std::string> FileNames(const fs::path& folder) {
  // Uses the error_code overloads, so a missing or unreadable folder just gives an empty list
  // instead of throwing.
  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
  // Sorting makes the copy order, and so the order of failures, the same on every platform.
  std::sort(names.begin(), names.end());
  return names;
}

// The name must be strictly longer than the extension, so a file named just ".dbf" does not count.
// For "A.DBF" and ".dbf", the last four characters ".DBF" match after upper-casing.
bool HasExtension(const std::string& name, std::string_view extension) {
  return name.size() > extension.size() &&
         AsciiUpper(name.substr(name.size() - extension.size())) == AsciiUpper(extension);
}

bool ContainsIgnoringCase(const std::vector<std::string>& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(), [&name](const std::string& existing) {
    // Compares by ASCII upper case only, so "Nomasg.dbf" and "NOMASG.DBF" count as the same file.
    return AsciiUpper(existing) == AsciiUpper(name);
  });
}

// These are the five tables OpenTemplate opens, in this order.
std::vector<dbf::Table*> TemplateTables(TDataMod& dataMod) {
  return {&dataMod.TablaNomAsgPl, &dataMod.TablaNomAsgPlList, &dataMod.TablaNivCurPl,
          &dataMod.TablaNivCurPlList, &dataMod.TablaAsigCurPl};
}

}  // namespace

std::vector<std::string> ListTemplates(const fs::path& programFolder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(TemplatesFolder(programFolder), error))
    if (IsTemplateFolder(entry)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string ChooseTemplate(const std::vector<std::string>& listed, const std::string& current) {
  // The match is exact and case-sensitive. For listed {"A", "B"}: current "B" gives "B", current
  // "C" gives "A", and an empty list gives "".
  if (std::find(listed.begin(), listed.end(), current) != listed.end()) return current;
  return listed.empty() ? std::string() : listed.front();
}

bool IsValidTemplateName(std::string_view utf8) {
  // The byte limit applies to the Windows-1252 form, where "é" takes one byte against two in
  // UTF-8. So forty "é" pass while the UTF-8 string is 80 bytes long.
  const std::string bytes = Utf8ToCp1252(utf8);
  // Converting back and comparing rejects any character without a Windows-1252 form, since it does
  // not survive the round trip.
  return IsBareFileName(utf8) && !utf8.starts_with('.') &&
         bytes.size() <= static_cast<std::size_t>(kTemplateNameBytes) &&
         Cp1252ToUtf8(bytes) == utf8;
}

bool CreateTemplate(const fs::path& programFolder, const std::string& name, const Messages& texts,
                    std::string& error) {
  const fs::path base = TemplatesFolder(programFolder);
  const fs::path folder = base / name;
  std::error_code made;
  // create_directories reports no error when the folder already exists, so an existing template is
  // filled up rather than refused.
  fs::create_directories(folder, made);
  // is_directory catches a plain file already holding that name. No error code is set in that
  // case, so ENOTDIR stands in as the reason.
  if (made || !fs::is_directory(folder)) {
    const dbf::DbfError failure(
        folder.string(),
        {dbf::DbfFault::CannotWrite, folder.string(), {}, {}, made ? made.value() : ENOTDIR});
    error = DbfReasonText(texts, failure, name);
    return false;
  }
  const std::vector<std::string> baseFiles = FileNames(base);
  std::vector<std::string> present = FileNames(folder);
  // The extension loop is outermost, so every ".dbf" is copied before any ".mdx".
  for (const char* extension : {".dbf", ".mdx"})
    for (const std::string& file : baseFiles) {
      // Because each copy is added to present, a second base file differing only in letter case
      // from one already copied is skipped.
      if (!HasExtension(file, extension) || ContainsIgnoringCase(present, file)) continue;
      try {
        // A failure stops here, leaving earlier copies in place. A later attempt skips those
        // because they are then present.
        dbf::CopyDbfFile(base / file, folder / file);
      } catch (const dbf::DbfError& failure) {
        error = DbfReasonText(texts, failure, file);
        return false;
      }
      present.push_back(file);
    }
  return true;
}

bool OpenTemplate(TDataMod& dataMod, const std::string& name, const Messages& texts,
                  std::string& error) {
  // The database must point at the template folder before any table opens, since the tables open
  // from it.
  dataMod.DatabasePlanti.Open(TemplatesFolder(dataMod.ProgramFolder()) / name);
  try {
    for (dbf::Table* table : TemplateTables(dataMod)) table->Open();
    return true;
  } catch (const dbf::DbfError& failure) {
    error = DbfReasonText(texts, failure, name);
    // Closes whatever tables opened before the failing one, so no table stays open on a
    // half-opened template.
    dataMod.DatabasePlanti.CloseTables();
    return false;
  }
}

}  // namespace zuriplan
