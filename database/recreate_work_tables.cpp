#include "database/recreate_work_tables.h"

#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "database/data_module.h"
#include "database/dbf_reason.h"
#include "database/program_folders.h"
#include "database/work_table_schema.h"
#include "model/messages.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/table_operations.h"
#include "platform/dbf/whole_file.h"
#include "platform/host/host.h"
#include "platform/text/windows_path.h"

namespace zuriplan {

namespace {

namespace fs = std::filesystem;

// The older-format import reads these beside its own "Asig"; a rebuild supplies missing ones.
constexpr std::array<std::string_view, 4> kSeededTables = {"nomasg.dbf", "prof.dbf", "grup.dbf",
                                                           "aula.dbf"};
constexpr std::array<std::string_view, 3> kTableFileEndings = {".dbf", ".mdx", ".dbt"};
constexpr int kMaxBackups = 1000;

// Every name a backup of the table could take is taken.
struct NoBackupName {
  fs::path Table;
};

// Why the rebuild stopped, in the language file's words.
std::string FailureReason(const Messages& texts) {
  try {
    throw;
  } catch (const dbf::DbfError& error) {
    return DbfReasonText(texts, error, "");
  } catch (const fs::filesystem_error& error) {
    return DbfReasonText(
        texts,
        dbf::DbfError(
            error.what(),
            {dbf::DbfFault::CannotWrite, error.path1().string(), {}, {}, error.code().value()}),
        "");
  } catch (const NoBackupName& error) {
    return texts.FormatMessage("SSinNombreCopia",
                               "no queda ningún nombre libre para guardar aparte %s",
                               error.Table.filename().string());
  }
}

void RecreateTable(dbf::Session& session, std::string_view database, const WorkTableDef& table) {
  // Deleting first gives the new file the catalogue's spelling, not that of an old file.
  if (dbf::TableExists(session, database, table.Name))
    dbf::DeleteTable(session, database, table.Name);
  dbf::CreateTable(session, database, table.Name, table.Fields, table.Indexes);
}

void SeedImportFolder(const fs::path& programFolder, const fs::path& importFolder) {
  for (std::string_view name : kSeededTables) {
    if (ResolveNoCase(importFolder, name)) continue;  // never overwritten
    const std::optional<fs::path> source = ResolveNoCase(programFolder, name);
    if (!source) continue;
    dbf::CopyDbfFile(*source, importFolder / source->filename());
  }
}

bool HasImportLayout(dbf::Session& session, std::string_view database) {
  try {
    return dbf::FindFieldIndex(dbf::ReadFieldDefs(session, database, "Asig"), "TIPOCON") >= 0;
  } catch (const dbf::DbfError&) {
    return false;  // a file that cannot be read is kept aside like an old layout
  }
}

bool NameIsFree(const fs::path& folder, const std::string& base) {
  for (std::string_view ending : kTableFileEndings) {
    if (ResolveNoCase(folder, base + std::string(ending))) return false;
  }
  return true;
}

// Renames the table with its index and memo files to its own name plus ".bak", then ".bak1",
// ".bak2"... whichever no file of the folder has yet.
void BackUpTable(dbf::Session& session, std::string_view database, const fs::path& folder,
                 std::string_view table) {
  const fs::path file = session.TablePath(database, table);
  for (int number = 0; number < kMaxBackups; ++number) {
    const std::string backup =
        file.stem().string() + ".bak" + (number ? std::to_string(number) : "");
    if (NameIsFree(folder, backup)) {
      dbf::RenameTable(session, database, file.filename().string(), backup);
      return;
    }
  }
  throw NoBackupName{file};
}

void EnsureImportLayout(dbf::Session& session, const fs::path& importFolder) {
  const WorkTableDef& layout = ImportAssignmentLayout();
  // A folder given by its absolute path names its own database.
  const std::string database = fs::absolute(importFolder).string();
  if (dbf::TableExists(session, database, layout.Name)) {
    if (HasImportLayout(session, database)) return;
    BackUpTable(session, database, importFolder, layout.Name);
  }
  dbf::CreateTable(session, database, layout.Name, layout.Fields, layout.Indexes);
}

}  // namespace

bool RecreateWorkTables(TDataMod& dataMod, Host& host, const Messages& texts) {
  HourglassScope hourglass(host);
  try {
    dataMod.CloseTables();
    for (const WorkTableDef& table : WorkTableCatalogue()) {
      RecreateTable(dataMod.Session(), dataMod.Database.DatabaseName(), table);
    }
    const fs::path importFolder = ImportFolder(dataMod.ProgramFolder());
    fs::create_directories(importFolder);
    SeedImportFolder(dataMod.ProgramFolder(), importFolder);
    EnsureImportLayout(dataMod.Session(), importFolder);
    return true;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
    host.ShowMessage(MessageCaption::Attention,
                     texts.FormatMessage("SNoRehacerTablas",
                                         "No se han podido rehacer las tablas de trabajo en "
                                         "%s:\\n%s",
                                         dataMod.ProgramFolder().string(), FailureReason(texts)),
                     MessageIcon::Stop, MessageButtons::Ok);
    return false;
  }
}

}  // namespace zuriplan
