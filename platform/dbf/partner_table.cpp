/*
 * Changes a partner program's dBase table while leaving the originals untouched until the end. The
 * table and its memo and index companions are checked, then the table and memo are copied under a
 * free scratch name in the same folder. The caller's change runs through a cursor on that copy.
 * KeysChanged then decides whether the production index is rebuilt from the copy's records;
 * otherwise the existing index file is left as it is. The finished scratch files go to a
 * FileReplacement, index and memo before the table, and ScratchFiles deletes them on any earlier
 * exit.
 */
#include "platform/dbf/partner_table.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/file_replacement.h"
#include "platform/dbf/production_index.h"
#include "platform/dbf/session.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_file.h"
#include "platform/dbf/table_store.h"
#include "platform/dbf/whole_file.h"
#include "platform/text/atomic_file.h"

namespace zuriplan::dbf {

namespace fs = std::filesystem;

namespace {

// Byte of the table header that holds the production-index flag; production_index.cpp uses the
// same offset.
constexpr std::size_t kIndexFlagOffset = 28;

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

bool IsLink(const fs::path& path) {
  std::error_code error;
  // A missing or unreadable path gives a status that is no link, so this answers false rather than
  // throwing.
  return fs::is_symlink(fs::symlink_status(path, error));
}

// The user may replace the file: write it, and write in its folder. Root may always, but a file
// marked read-only (as a share shows the partner's read-only attribute) is kept from root too.
void CheckUserMayWrite(const fs::path& table, const fs::path& file) {
  // The errno of access's refusal becomes the fault's code; a file marked read-only is refused
  // with EACCES even when access allows writing.
  int refused = ::access(file.c_str(), W_OK) == 0 ? 0 : errno;
  if (refused == 0 && IsMarkedReadOnly(file)) refused = EACCES;
  if (refused == 0) return;
  throw DbfError("dBase table " + Quoted(table) + ": " + Quoted(file) + " is not writable",
                 {DbfFault::NotWritable, file.string(), {}, {}, refused});
}

// The scratch files, removed unless they were handed over.
class ScratchFiles {
 public:
  // The memo and index paths share the table copy's stem, so a cursor opened on the copy finds
  // them as its companions.
  explicit ScratchFiles(const fs::path& folder)
      : dbf_(FreeName(folder, "zp", ".dbf")), stem_(dbf_.stem().string()) {}
  // Removes all three names whether or not each was written; removal errors are ignored so the
  // destructor never throws while an exception unwinds.
  ~ScratchFiles() {
    for (const char* extension : {".dbf", ".dbt", ".mdx"}) {
      std::error_code ignored;
      if (!handedOver_) fs::remove(Path(extension), ignored);
    }
  }
  ScratchFiles(const ScratchFiles&) = delete;
  ScratchFiles& operator=(const ScratchFiles&) = delete;

  fs::path Path(const char* extension) const { return dbf_.parent_path() / (stem_ + extension); }
  const std::string& Stem() const { return stem_; }
  void HandOver() { handedOver_ = true; }

 private:
  fs::path dbf_;
  std::string stem_;
  bool handedOver_ = false;
};

// A row was appended, or a field some tag keys on changed in a row that was there before.
bool KeysChanged(const TableFile& before, const TableFile& after,
                 const std::vector<IndexTag>& tags) {
  // A record count that differs either way counts as a change, so the loop below only runs over
  // two blocks with the same number of records.
  if (after.RecordCount != before.RecordCount) return true;
  const RecordLayout& layout = before.Layout;
  // The fields of every tag's key are collected, repeats included; a field shared by two tags is
  // simply compared twice.
  std::vector<int> keyed;
  for (const IndexTag& tag : tags) {
    const TagKey key = ResolveTagKey(tag, layout.Fields);
    keyed.insert(keyed.end(), key.Fields.begin(), key.Fields.end());
  }
  // Compares each keyed field's raw bytes in place, using the before layout for both; other fields
  // may change without forcing a rebuild.
  for (std::uint32_t record = 0; record < before.RecordCount; ++record) {
    const std::size_t at = record * layout.RecordLength;
    for (int field : keyed) {
      const auto index = static_cast<std::size_t>(field);
      const std::size_t offset = at + layout.Offsets[index];
      const auto width = static_cast<std::size_t>(layout.Fields[index].Width);
      if (before.Records.substr(offset, width) != after.Records.substr(offset, width)) return true;
    }
  }
  return false;
}

// The change on the copy, whose errors are told of the table the user knows.
void ChangeCopy(Session& session, const fs::path& path, const ScratchFiles& scratch,
                const std::vector<IndexTag>& tags, const std::function<void(Table&)>& change) {
  // Only the file name is kept, to recognise errors raised about the copy whatever folder form
  // they carry.
  const fs::path copy = scratch.Path(".dbf").filename();
  try {
    Table cursor(session);
    // The cursor reaches the copy through the table's own folder and the scratch name.
    cursor.SetDatabaseName(path.parent_path().string());
    cursor.SetTableName(scratch.Stem() + ".dbf");
    std::vector<IndexDef> indexes;
    // The tags go to the cursor by name and expression, since the copy's header no longer leads it
    // to an index file.
    for (const IndexTag& tag : tags) indexes.push_back({tag.Name, tag.Expression, tag.Descending});
    cursor.SetIndexDefs(std::move(indexes));
    cursor.Open();
    change(cursor);
    // A cursor left outside browse mode after change counts as a refused change, so a half-edited
    // copy is never staged.
    if (!cursor.CheckBrowseMode())
      throw DbfError("dBase table " + Quoted(path) + ": a change was refused",
                     {DbfFault::Other, path.string()});
  } catch (const DbfError& error) {
    // Errors about any other file pass unchanged; those about the copy are raised again naming the
    // original table.
    if (fs::path(error.Reason().File).filename() != copy) throw;
    throw DbfError("dBase table " + Quoted(path) + ": " + error.what(),
                   error.About(path.string(), true).Reason());
  }
}

}  // namespace

void CheckReplaceableTable(const fs::path& path) {
  const std::optional<fs::path> memo = CompanionFile(path, ".dbt");
  const std::optional<fs::path> index = CompanionFile(path, ".mdx");
  // Absent companions stay empty optionals and are skipped, so a table without memo or index is
  // judged on the table file alone.
  const std::optional<fs::path> files[] = {path, memo, index};
  for (const std::optional<fs::path>& file : files) {
    if (!file) continue;
    if (IsLink(*file)) {
      throw DbfError("dBase table " + Quoted(path) + ": " + Quoted(*file) + " is a symbolic link",
                     {DbfFault::SymbolicLink, file->string()});
    }
    // A status error yields a non-existing status, so a file that cannot be examined is not
    // reported by this check.
    std::error_code error;
    const fs::file_status status = fs::status(*file, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
      throw DbfError("dBase table " + Quoted(path) + ": " + Quoted(*file) + " is no file",
                     {DbfFault::CannotWrite,
                      file->string(),
                      {},
                      {},
                      fs::is_directory(status) ? EISDIR : EINVAL});
    }
  }
  // The folder must be writable, since the scratch files are created in it and moved over the
  // originals.
  CheckUserMayWrite(path, path.parent_path());
  for (const std::optional<fs::path>& file : files)
    if (file && fs::exists(*file)) CheckUserMayWrite(path, *file);
}

std::vector<IndexTag> CheckPartnerTable(const fs::path& path) {
  CheckReplaceableTable(path);
  const std::string bytes = ReadDbfFile(path);
  const TableFile table = ParseTableFile(bytes, path.string());
  const std::optional<fs::path> index = CompanionFile(path, ".mdx");
  // A table whose header does not flag a production index gives no tags, even with an .mdx file
  // beside it.
  if (!table.HasProductionIndex) return {};
  if (!index) {
    throw DbfError("dBase table " + Quoted(path) + " has no production index file",
                   {DbfFault::NoIndexFile, path.string()});
  }
  std::vector<IndexTag> tags = ReadIndexTagsOfFile(*index);
  // Each tag is resolved against the table's fields now, so a tag that cannot be evaluated fails
  // before any copy is made; the error is retold naming the table.
  try {
    for (const IndexTag& tag : tags) ResolveTagKey(tag, table.Layout.Fields);
  } catch (const DbfError& error) {
    throw DbfError("dBase table " + Quoted(path) + ": " + error.what(),
                   error.About(path.string()).Reason());
  }
  return tags;
}

void StagePartnerTableEdit(Session& session, std::string_view database, std::string_view table,
                           const std::function<void(Table&)>& change,
                           FileReplacement& replacement) {
  const fs::path path = session.TablePath(database, table);
  if (!fs::exists(path)) {
    throw DbfError("dBase table " + Quoted(path) + " does not exist",
                   {DbfFault::CannotRead, path.string(), {}, {}, ENOENT});
  }
  // A table the session reports as live is refused, as the change would bypass the cursor holding
  // it.
  if (session.LiveStore(path))
    throw DbfError("dBase table " + Quoted(path) + " is open", {DbfFault::Open, path.string()});
  const std::vector<IndexTag> tags = CheckPartnerTable(path);

  // The file is read again after the checks; before keeps its records for comparison with the
  // changed copy.
  const std::string original = ReadDbfFile(path);
  const TableFile before = ParseTableFile(original, path.string());
  const std::optional<fs::path> memo = CompanionFile(path, ".dbt");
  ScratchFiles scratch(path.parent_path());
  std::string copy = original;
  // The copy's flag is cleared because no index file has been written under the scratch stem; the
  // original byte is put back below once the change is done.
  copy[kIndexFlagOffset] = 0;
  WriteDbfFile(scratch.Path(".dbf"), copy);
  if (memo) WriteDbfFile(scratch.Path(".dbt"), ReadDbfFile(*memo));
  ChangeCopy(session, path, scratch, tags, change);

  std::string changed = ReadDbfFile(scratch.Path(".dbf"));
  bool rebuilt = false;
  // With no tags there is no index to rebuild, and the copy is taken as the cursor left it.
  if (!tags.empty()) {
    const TableFile after = ParseTableFile(changed, path.string());
    // Example: a change that edits only an unkeyed field of an existing row leaves rebuilt false,
    // so the partner's index file stays byte for byte.
    rebuilt = KeysChanged(before, after, tags);
    if (rebuilt)
      WriteDbfFile(scratch.Path(".mdx"), BuildProductionIndex(after, path.stem().string(), tags));
    changed[kIndexFlagOffset] = original[kIndexFlagOffset];
    WriteDbfFile(scratch.Path(".dbf"), changed);
  }
  // The table goes last, so that its index and memo file are in place before it.
  if (rebuilt) replacement.Add(scratch.Path(".mdx"), ProductionIndexPath(path));
  if (memo) replacement.Add(scratch.Path(".dbt"), *memo);
  replacement.Add(scratch.Path(".dbf"), path);
  // Handed over only after every Add succeeded; a throw before this leaves the destructor to
  // delete the scratch files.
  scratch.HandOver();
}

void EditPartnerTable(Session& session, std::string_view database, std::string_view table,
                      const std::function<void(Table&)>& change) {
  FileReplacement replacement;
  StagePartnerTableEdit(session, database, table, change, replacement);
  // If staging throws, nothing was added to commit, so the originals stay as they were.
  replacement.Commit();
}

}  // namespace zuriplan::dbf
