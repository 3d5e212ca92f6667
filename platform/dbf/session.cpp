/*
 * Maps database names to folders, turns table names into file paths, and shares one store per file
 * among the cursors that open it. Names are matched without regard to letter case, through the
 * upper-case alias keys and the case-blind resolution of folders and files. Stores are held by
 * weak pointers keyed by the weakly canonical path, so two spellings of one existing file reach
 * the same store. A store is read from disk again only after every holder has released it.
 */
#include "platform/dbf/session.h"

#include <system_error>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/table_store.h"
#include "platform/text/ascii_case.h"
#include "platform/text/windows_path.h"

namespace zuriplan::dbf {

namespace fs = std::filesystem;

namespace {

// When canonicalisation fails, the path as given becomes the key, so opening still works but other
// spellings of that file get their own store.
std::string StoreKey(const fs::path& path) {
  std::error_code error;
  const fs::path canonical = fs::weakly_canonical(path, error);
  return (error ? path : canonical).string();
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

}  // namespace

void Session::SetDatabase(const std::string& name, fs::path folder) {
  // Assigning through the upper-cased name re-points an existing alias instead of adding a second
  // one.
  databases_[AsciiUpper(name)] = std::move(folder);
}

fs::path Session::DatabaseFolder(std::string_view database) const {
  if (const auto alias = databases_.find(AsciiUpper(database)); alias != databases_.end()) {
    return alias->second;
  }
  // Only a name that is not an alias reaches here; it must be an absolute path, searched from the
  // root with its leading "/" stripped.
  const std::string path = NormaliseSeparators(database);
  if (path.empty() || path.front() != '/') {
    throw DbfError("unknown database \"" + std::string(database) + "\"");
  }
  return ResolvePathNoCase("/", std::string_view(path).substr(1));
}

fs::path Session::TablePath(std::string_view database, std::string_view table) const {
  if (!IsBareFileName(table)) throw DbfError("invalid table name \"" + std::string(table) + "\"");
  std::string name(table);
  // The case-blind check keeps "Plan.DBF" from becoming "Plan.DBF.dbf".
  if (!EndsWithNoCase(name, ".dbf")) name += ".dbf";
  const fs::path folder = DatabaseFolder(database);
  return ResolveNoCase(folder, name).value_or(folder / name);
}

std::shared_ptr<TableStore> Session::OpenStore(const fs::path& path) {
  const std::string key = StoreKey(path);
  // operator[] adds an empty entry for a new key; lock() gives null for that entry or an expired
  // one, and the code then falls through to load.
  if (std::shared_ptr<TableStore> store = stores_[key].lock()) return store;
  std::shared_ptr<TableStore> store = TableStore::Load(path);
  stores_[key] = store;
  return store;
}

std::shared_ptr<TableStore> Session::LiveStore(const fs::path& path) const {
  const auto found = stores_.find(StoreKey(path));
  // find, not operator[], because this method is const and must not add entries.
  return found == stores_.end() ? nullptr : found->second.lock();
}

}  // namespace zuriplan::dbf
