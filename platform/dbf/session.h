// The databases by name and the table stores open in them. A database is a folder: an alias
// set by the program ("Vemora", "VemoraPl", re-pointed when the template changes), or a folder
// path given as the name itself. One store is shared by every cursor open on the same file.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zuriplan::dbf {

class TableStore;

class Session {
 public:
  // Names compare without regard to letter case; setting a name again re-points it. Tables
  // already open stay on the files they opened.
  void SetDatabase(const std::string& name, std::filesystem::path folder);

  // The folder of a database: an alias, else an absolute folder path with "/" or "\" separators
  // whose existing parts are found whatever their letter case. Throws DbfError for a name that
  // is neither.
  std::filesystem::path DatabaseFolder(std::string_view database) const;

  // The file of a table: its name with ".dbf" added unless it ends so, the existing file of
  // that name found whatever its letter case, else the name as given (for a new table). Throws
  // DbfError for a name that is not a bare file name.
  std::filesystem::path TablePath(std::string_view database, std::string_view table) const;

  // The store of the file, shared while any cursor holds it; read from the file when none
  // does. Throws DbfError for a missing or malformed file.
  std::shared_ptr<TableStore> OpenStore(const std::filesystem::path& path);
  // The store open on the file, or null.
  std::shared_ptr<TableStore> LiveStore(const std::filesystem::path& path) const;

 private:
  std::map<std::string, std::filesystem::path> databases_;   // by upper-case name
  std::map<std::string, std::weak_ptr<TableStore>> stores_;  // by canonical path
};

}  // namespace zuriplan::dbf
