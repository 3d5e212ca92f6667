#include "platform/dbf/partner_table.h"

#include <random>
#include <system_error>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/production_index.h"
#include "platform/dbf/session.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_file.h"
#include "platform/dbf/table_store.h"
#include "platform/text/atomic_file.h"

namespace zuriplan::dbf {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kIndexFlagOffset = 28;

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

bool IsLink(const fs::path& path) {
  std::error_code error;
  return fs::is_symlink(fs::symlink_status(path, error));
}

std::string ReadFile(const fs::path& path) {
  std::string error;
  std::optional<std::string> bytes = ReadWholeFile(path, error);
  if (!bytes) throw DbfError("cannot read " + error);
  return std::move(*bytes);
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  std::string error;
  if (!WriteFileAtomically(path, bytes, error)) throw DbfError("cannot write " + error);
}

// A base name no file of the folder has yet, for the scratch files.
std::string ScratchStem(const fs::path& folder) {
  std::random_device seed;
  while (true) {
    const std::string stem = "zp" + std::to_string(seed() % 1000000);
    if (!CompanionFile(folder / (stem + ".dbf"), ".dbf")) return stem;
  }
}

// The scratch files, removed unless they were renamed into place.
class ScratchFiles {
 public:
  explicit ScratchFiles(fs::path folder) : stem_(ScratchStem(folder)), folder_(std::move(folder)) {}
  ~ScratchFiles() {
    for (const char* extension : {".dbf", ".dbt", ".mdx"}) {
      std::error_code ignored;
      fs::remove(Path(extension), ignored);
    }
  }
  ScratchFiles(const ScratchFiles&) = delete;
  ScratchFiles& operator=(const ScratchFiles&) = delete;

  fs::path Path(const char* extension) const { return folder_ / (stem_ + extension); }
  const std::string& Stem() const { return stem_; }

 private:
  std::string stem_;
  fs::path folder_;
};

// A row was appended, or a field some tag keys on changed in a row that was there before.
bool KeysChanged(const TableFile& before, const TableFile& after,
                 const std::vector<IndexTag>& tags) {
  if (after.RecordCount != before.RecordCount) return true;
  const RecordLayout& layout = before.Layout;
  std::vector<int> keyed;
  for (const IndexTag& tag : tags) {
    const TagKey key = ResolveTagKey(tag, layout.Fields);
    keyed.insert(keyed.end(), key.Fields.begin(), key.Fields.end());
  }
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

void Rename(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error)
    throw DbfError("cannot rename " + Quoted(from) + " to " + Quoted(to) + ": " + error.message());
}

}  // namespace

std::vector<IndexTag> CheckPartnerTable(const fs::path& path) {
  const std::optional<fs::path> memo = CompanionFile(path, ".dbt");
  const std::optional<fs::path> index = CompanionFile(path, ".mdx");
  for (const std::optional<fs::path>& file : {std::optional<fs::path>(path), memo, index}) {
    if (file && IsLink(*file)) {
      throw DbfError("dBase table " + Quoted(path) + ": " + Quoted(*file) + " is a symbolic link");
    }
  }
  const std::string bytes = ReadFile(path);
  const TableFile table = ParseTableFile(bytes, path.string());
  if (!table.HasProductionIndex) return {};
  if (!index) throw DbfError("dBase table " + Quoted(path) + " has no production index file");
  std::vector<IndexTag> tags = ReadIndexTagsOfFile(*index);
  try {
    for (const IndexTag& tag : tags) ResolveTagKey(tag, table.Layout.Fields);
  } catch (const DbfError& error) {
    throw DbfError("dBase table " + Quoted(path) + ": " + error.what());
  }
  return tags;
}

void EditPartnerTable(Session& session, std::string_view database, std::string_view table,
                      const std::function<void(Table&)>& change) {
  const fs::path path = session.TablePath(database, table);
  if (!fs::exists(path)) throw DbfError("dBase table " + Quoted(path) + " does not exist");
  if (session.LiveStore(path)) throw DbfError("dBase table " + Quoted(path) + " is open");
  const std::vector<IndexTag> tags = CheckPartnerTable(path);

  const std::string original = ReadFile(path);
  const TableFile before = ParseTableFile(original, path.string());
  const std::optional<fs::path> memo = CompanionFile(path, ".dbt");
  ScratchFiles scratch(path.parent_path());
  std::string copy = original;
  copy[kIndexFlagOffset] = 0;
  WriteFile(scratch.Path(".dbf"), copy);
  if (memo) WriteFile(scratch.Path(".dbt"), ReadFile(*memo));

  {
    Table cursor(session);
    cursor.SetDatabaseName(path.parent_path().string());
    cursor.SetTableName(scratch.Stem() + ".dbf");
    std::vector<IndexDef> indexes;
    for (const IndexTag& tag : tags) indexes.push_back({tag.Name, tag.Expression, tag.Descending});
    cursor.SetIndexDefs(std::move(indexes));
    cursor.Open();
    change(cursor);
    if (!cursor.CheckBrowseMode())
      throw DbfError("dBase table " + Quoted(path) + ": a change was refused");
  }

  // Everything is written beside the originals first; only renames remain after that.
  std::string changed = ReadFile(scratch.Path(".dbf"));
  bool rebuilt = false;
  if (!tags.empty()) {
    const TableFile after = ParseTableFile(changed, path.string());
    rebuilt = KeysChanged(before, after, tags);
    if (rebuilt)
      WriteFile(scratch.Path(".mdx"), BuildProductionIndex(after, path.stem().string(), tags));
    changed[kIndexFlagOffset] = original[kIndexFlagOffset];
    WriteFile(scratch.Path(".dbf"), changed);
  }
  if (rebuilt) Rename(scratch.Path(".mdx"), ProductionIndexPath(path));
  if (memo) Rename(scratch.Path(".dbt"), *memo);
  Rename(scratch.Path(".dbf"), path);
}

}  // namespace zuriplan::dbf
