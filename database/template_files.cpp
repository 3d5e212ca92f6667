/*
 * Creates every table of TemplateTableCatalogue empty, using one session for both folders. The set
 * goes first into the templates folder and then into the template database folder below the given
 * folder.
 */
#include "database/template_files.h"

#include "database/program_folders.h"
#include "database/work_table_schema.h"
#include "platform/dbf/session.h"
#include "platform/dbf/table_operations.h"

namespace zuriplan {

namespace {

void CreateTemplateTables(dbf::Session& session, const std::filesystem::path& folder) {
  // create_directories also succeeds when the folder already exists, so the tables can be written
  // again into the same place.
  std::filesystem::create_directories(folder);
  // A folder given by its absolute path names its own database.
  const std::string database = std::filesystem::absolute(folder).string();
  for (const WorkTableDef& table : TemplateTableCatalogue()) {
    dbf::CreateTable(session, database, table.Name, table.Fields, table.Indexes);
  }
}

}  // namespace

void WriteTemplateFiles(const std::filesystem::path& folder) {
  dbf::Session session;
  CreateTemplateTables(session, TemplatesFolder(folder));
  CreateTemplateTables(session, TemplateDatabaseFolder(folder));
}

}  // namespace zuriplan
