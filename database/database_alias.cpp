/*
 * Keeps a session database name on a folder and the tables named to it, so that they can be closed
 * together.
 */
#include "database/database_alias.h"

namespace zuriplan {

DatabaseAlias::DatabaseAlias(dbf::Session& session, std::string databaseName)
    : session_(session), databaseName_(std::move(databaseName)) {}

void DatabaseAlias::Open(std::filesystem::path folder) {
  CloseTables();
  folder_ = std::move(folder);
  session_.SetDatabase(databaseName_, folder_);
}

void DatabaseAlias::CloseTables() {
  for (dbf::Table* table : tables_) table->Close();
}

void DatabaseAlias::AddTable(dbf::Table& table) {
  table.SetDatabaseName(databaseName_);
  // Only a pointer is kept, so an added table must still exist whenever the alias later closes its
  // tables.
  tables_.push_back(&table);
}

}  // namespace zuriplan
