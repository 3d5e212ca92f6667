// A database component of the data module: a session alias on a folder ("Vemora" on the program
// folder, "VemoraPl" on the current course template) and the table components that open on it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dbf/session.h"
#include "platform/dbf/table.h"

namespace zuriplan {

class DatabaseAlias {
 public:
  // The session must outlive the alias.
  DatabaseAlias(dbf::Session& session, std::string databaseName);

  const std::string& DatabaseName() const { return databaseName_; }
  const std::filesystem::path& Folder() const { return folder_; }

  // Points the alias at folder. Its table components are closed first, so that none stays on
  // the files of the previous folder. A folder that does not exist is no error here: opening a
  // table on it is.
  void Open(std::filesystem::path folder);

  // Closes every table component on this database.
  void CloseTables();

  // Names the table component's database as this one; the alias reaches the table only in Open
  // and CloseTables.
  void AddTable(dbf::Table& table);

 private:
  dbf::Session& session_;
  std::string databaseName_;
  std::filesystem::path folder_;
  std::vector<dbf::Table*> tables_;
};

}  // namespace zuriplan
