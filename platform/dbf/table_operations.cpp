/*
 * Operations on whole table files, built on Session's path lookup. Each finds its path through
 * TablePath and refuses when the session has a live store open on the path it would change. They
 * carry along the .dbt and .mdx companion files, found by CompanionFile. EmptyTable instead goes
 * through a TableStore, the open one when there is one, so that cursors on it see the change.
 * Failures come as DbfError or SystemFileError carrying a fault kind and the path.
 */
#include "platform/dbf/table_operations.h"

#include <system_error>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/session.h"
#include "platform/dbf/table_file.h"
#include "platform/dbf/table_store.h"
#include "platform/dbf/whole_file.h"

namespace zuriplan::dbf {

namespace fs = std::filesystem;

namespace {

// The files that travel with a table's data file.
constexpr std::string_view kCompanions[] = {".dbt", ".mdx"};

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

// The error_code form reports a path it cannot examine as not existing instead of throwing; a
// directory does not count.
bool FileExists(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

fs::path ExistingTable(const Session& session, std::string_view database, std::string_view table) {
  fs::path path = session.TablePath(database, table);
  if (!FileExists(path)) throw DbfError("dBase table " + Quoted(path) + " does not exist");
  return path;
}

void RefuseWhileOpen(const Session& session, const fs::path& path) {
  if (session.LiveStore(path))
    throw DbfError("dBase table " + Quoted(path) + " is open", {DbfFault::Open, path.string()});
}

void RemoveFile(const fs::path& path) {
  std::error_code error;
  // remove returns false with no error when there was no file, which is not a failure.
  if (!fs::remove(path, error) && error) {
    throw SystemFileError(DbfFault::CannotWrite, "cannot delete", path.string(), error.value());
  }
}

void RemoveCompanions(const fs::path& table) {
  for (std::string_view extension : kCompanions) {
    if (const std::optional<fs::path> companion = CompanionFile(table, extension))
      RemoveFile(*companion);
  }
}

// The file named like table with the extension taken from companion, in table's folder.
fs::path RenamedCompanion(const fs::path& table, const fs::path& companion) {
  // The companion keeps the case of its own extension: "/d/new.dbf" with "/d/OLD.DBT" gives
  // "/d/new.DBT".
  return table.parent_path() / (table.stem().string() + companion.extension().string());
}

}  // namespace

bool TableExists(const Session& session, std::string_view database, std::string_view table) {
  return FileExists(session.TablePath(database, table));
}

void CreateTable(Session& session, std::string_view database, std::string_view table,
                 const std::vector<FieldDef>& fields, const std::vector<IndexDef>& indexes) {
  const fs::path path = session.TablePath(database, table);
  RefuseWhileOpen(session, path);
  ValidateTableDefinition(path.string(), fields, indexes);
  WriteDbfFile(path, BuildTableFile(RecordLayout(fields), {}, 0));
  // The companions go only after the new file was written, so a failed write leaves them where
  // they were.
  RemoveCompanions(path);
}

void DeleteTable(Session& session, std::string_view database, std::string_view table) {
  const fs::path path = ExistingTable(session, database, table);
  RefuseWhileOpen(session, path);
  // The companions are removed before the data file.
  RemoveCompanions(path);
  RemoveFile(path);
}

void EmptyTable(Session& session, std::string_view database, std::string_view table) {
  const fs::path path = ExistingTable(session, database, table);
  if (const std::shared_ptr<TableStore> store = session.LiveStore(path)) {
    store->Empty();
  } else {
    // The loaded store is used only for Empty and then dropped. Empty throws for a table with a
    // production index.
    TableStore::Load(path)->Empty();
  }
}

void RenameTable(Session& session, std::string_view database, std::string_view table,
                 std::string_view newName) {
  const fs::path from = ExistingTable(session, database, table);
  RefuseWhileOpen(session, from);
  const fs::path to = session.TablePath(database, newName);
  if (FileExists(to))
    throw DbfError("cannot rename " + Quoted(from) + ": " + Quoted(to) + " exists");

  // Moves are undone in reverse order when one of them fails.
  std::vector<std::pair<fs::path, fs::path>> moves{{from, to}};
  // The data file's move comes first, then each companion found.
  for (std::string_view extension : kCompanions) {
    if (const std::optional<fs::path> companion = CompanionFile(from, extension)) {
      moves.emplace_back(*companion, RenamedCompanion(to, *companion));
    }
  }
  for (std::size_t done = 0; done < moves.size(); ++done) {
    std::error_code error;
    fs::rename(moves[done].first, moves[done].second, error);
    if (error) {
      const std::string failed = moves[done].first.string();
      // Only the moves already made are undone, newest first; errors from undoing are ignored so
      // the first failure is the one reported.
      while (done-- > 0) {
        std::error_code ignored;
        fs::rename(moves[done].second, moves[done].first, ignored);
      }
      throw SystemFileError(DbfFault::CannotWrite, "cannot rename", failed, error.value());
    }
  }
}

void CopyTable(Session& session, std::string_view database, std::string_view table,
               std::string_view toDatabase, std::string_view toTable) {
  const fs::path from = ExistingTable(session, database, table);
  const fs::path to = session.TablePath(toDatabase, toTable);
  // Only the destination is checked against open stores.
  RefuseWhileOpen(session, to);
  CopyDbfFile(from, to);
  for (std::string_view extension : kCompanions) {
    const std::optional<fs::path> source = CompanionFile(from, extension);
    const std::optional<fs::path> stale = CompanionFile(to, extension);
    // A destination companion is removed when the source has none of that kind, or when its name
    // differs from the one about to be written, as with "b.MDX" against "b.mdx". The copy then has
    // no memo or index file from the table it replaced.
    if (stale && (!source || *stale != RenamedCompanion(to, *source))) RemoveFile(*stale);
    if (source) CopyDbfFile(*source, RenamedCompanion(to, *source));
  }
}

std::vector<FieldDef> ReadFieldDefs(Session& session, std::string_view database,
                                    std::string_view table) {
  const fs::path path = ExistingTable(session, database, table);
  // An open store's fields are used instead of reading the file again.
  if (const std::shared_ptr<TableStore> store = session.LiveStore(path)) return store->Fields();
  return TableStore::Load(path)->Fields();
}

}  // namespace zuriplan::dbf
