// One table file held in memory and shared by every cursor open on it. It is read when the
// first cursor opens the file and dropped when the last one closes, so that the next open
// reads the file again. Every change goes through to the file at once: a record is written in
// place, an append writes the record and the header's count, an empty table is rewritten as a
// whole. A change is made in memory only after the file took it.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/index_tag.h"
#include "platform/dbf/memo_file.h"
#include "platform/dbf/table_file.h"
#include "platform/dbf/value.h"

namespace zuriplan::dbf {

// The file beside a table with its base name and another extension (".dbt" for its memos,
// ".mdx" for a production index), whatever its letter case, or nothing.
std::optional<std::filesystem::path> CompanionFile(const std::filesystem::path& table,
                                                   std::string_view extension);

class TableStore {
 public:
  enum class ChangeKind { Append, Update, Delete, Empty };
  struct Change {
    std::uint64_t Version = 0;
    ChangeKind Kind = ChangeKind::Append;
    std::uint32_t RecordNumber = 0;
  };

  // Reads the table at path, and its memo file when it has memo fields. Throws DbfError for a
  // file that cannot be read or is malformed.
  static std::shared_ptr<TableStore> Load(const std::filesystem::path& path);

  const std::filesystem::path& Path() const { return path_; }
  const std::vector<FieldDef>& Fields() const { return layout_.Fields; }
  const RecordLayout& Layout() const { return layout_; }
  // A partner's table whose production index we do not keep up to date: every change is
  // refused (EditPartnerTable changes such a table on a copy and rebuilds its index).
  bool ReadOnly() const { return readOnly_; }
  // The tags of its production index, which cursors take as index definitions. Throws
  // DbfError, saying why, when the table's index file is missing or malformed.
  const std::vector<IndexTag>& ProductionTags() const;

  // Records are numbered from 1 in file order; deleted ones keep their number.
  std::uint32_t RecordCount() const { return count_; }
  bool IsDeleted(std::uint32_t recordNumber) const;
  // The whole record, deleted flag first.
  std::string_view Record(std::uint32_t recordNumber) const;
  std::string_view FieldBytes(std::string_view record, int field) const;
  // A field of record in UTF-8, decoded from the bytes the file holds in its own code page: a
  // DOS table's characters that Windows-1252 lacks stay distinct. replacing is the record
  // number record stands for (0 for a new one), so that an unchanged field keeps the file's
  // bytes.
  std::string FieldUtf8(const std::string& record, std::uint32_t replacing, int field) const;
  Value FieldValue(std::string_view record, int field) const;

  // The order an index gives a field of two records, and of a record against a value. A DOS
  // table's texts are ordered by the file's own bytes, as its production index orders them.
  int CompareFields(std::uint32_t a, std::uint32_t b, int field) const;
  // Throws DbfError for a value the field cannot hold.
  int CompareFieldToValue(std::uint32_t record, int field, const Value& value) const;

  // Throws DbfError for a read-only table, before any change is begun.
  void CheckWritable() const;

  // Each throws DbfError when the table is read only or the file refuses the write.
  std::uint32_t Append(const std::string& record);
  void Update(std::uint32_t recordNumber, const std::string& record);
  void Delete(std::uint32_t recordNumber);
  void Empty();

  // Raised by every change, so that cursors know when to bring their views up to date.
  std::uint64_t Version() const { return version_; }
  // Raised each time the table is emptied: record numbers start again from 1.
  std::uint64_t Generation() const { return generation_; }
  // The changes made after version, oldest first; false when some of them are no longer kept.
  bool ChangesSince(std::uint64_t version, std::vector<Change>& changes) const;

 private:
  TableStore() = default;
  void WriteAt(std::size_t offset, std::string_view bytes) const;
  std::size_t RecordOffset(std::uint32_t recordNumber) const;
  void Journal(ChangeKind kind, std::uint32_t recordNumber);
  void LoadProductionTags();
  // Texts of a DOS table are held in Windows-1252 and written back in its code page; the
  // file's own bytes are kept beside them.
  bool HeldInCodePage(int field) const;
  void ConvertTexts(std::string& record) const;
  // The bytes to write for record, which replaces record number replacing (0 for a new one).
  std::string FileRecord(const std::string& record, std::uint32_t replacing) const;
  std::string_view FileRecordAt(std::uint32_t recordNumber) const;
  std::string_view OrderBytes(std::uint32_t recordNumber, int field) const;

  std::filesystem::path path_;
  std::string header_;  // as read, so that emptying keeps the writer's header
  RecordLayout layout_;
  bool readOnly_ = false;
  std::vector<IndexTag> productionTags_;
  std::optional<DbfError> productionTagsError_;
  std::optional<OemCodePage> codePage_;
  MemoFile memo_;
  bool hasMemo_ = false;
  std::string records_;
  std::string fileRecords_;  // a DOS table's records as its file holds them
  std::uint32_t count_ = 0;
  std::uint64_t version_ = 0;
  std::uint64_t generation_ = 0;
  std::deque<Change> changes_;
};

}  // namespace zuriplan::dbf
