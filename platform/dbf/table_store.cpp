/*
 * Holds one table's records in memory and writes each change straight into its file. Load parses
 * the file; when the language driver names a DOS code page it keeps two copies, records_ converted
 * to Windows-1252 for reading and fileRecords_ with the file's own bytes for writing back and for
 * ordering. Append, Update and Delete write through WriteAt first, then change the memory copies,
 * then add an entry to a bounded journal with a rising version, which ChangesSince hands to
 * cursors. Empty rewrites the file and raises the generation. A table with a production index is
 * read only.
 */
#include "platform/dbf/table_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/field_codec.h"
#include "platform/dbf/whole_file.h"
#include "platform/text/cp1252.h"
#include "platform/text/windows_path.h"

namespace zuriplan::dbf {

namespace fs = std::filesystem;

namespace {

// Enough for a cursor to catch up with a whole series of appends without sorting again.
constexpr std::size_t kKeptChanges = 4096;

std::string Label(const fs::path& path) { return path.string(); }

// dBase4 is true for version 0x8B, as Load passes it.
MemoFile LoadMemoFile(const fs::path& table, bool dBase4) {
  const std::optional<fs::path> path = CompanionFile(table, ".dbt");
  if (!path) {
    throw DbfError("dBase table \"" + Label(table) + "\" has memo fields but no memo file",
                   {DbfFault::Damaged, Label(table)});
  }
  return MemoFile(ReadDbfFile(*path), dBase4, Label(*path));
}

}  // namespace

std::optional<fs::path> CompanionFile(const fs::path& table, std::string_view extension) {
  // The companion is looked up in the table's folder with ResolveNoCase, by the table's stem plus
  // the extension.
  return ResolveNoCase(table.parent_path(), table.stem().string() + std::string(extension));
}

std::shared_ptr<TableStore> TableStore::Load(const fs::path& path) {
  const std::string bytes = ReadDbfFile(path);
  const TableFile file = ParseTableFile(bytes, Label(path));

  std::shared_ptr<TableStore> store(new TableStore());
  store->path_ = path;
  store->header_ = bytes.substr(0, file.HeaderLength);
  store->layout_ = file.Layout;
  store->readOnly_ = file.HasProductionIndex;
  store->records_ = std::string(file.Records);
  store->count_ = file.RecordCount;
  store->codePage_ = LanguageCodePage(file.LanguageDriver);
  if (store->codePage_) {
    // fileRecords_ is filled only when a code page applies; otherwise it stays empty and
    // FileRecordAt is not reached.
    store->fileRecords_ = store->records_;
    for (std::size_t at = 0; at < store->records_.size(); at += file.Layout.RecordLength) {
      std::string record = store->records_.substr(at, file.Layout.RecordLength);
      store->ConvertTexts(record);
      // Each record is converted on its own, in record-length steps.
      store->records_.replace(at, record.size(), record);
    }
  }
  if (store->readOnly_) store->LoadProductionTags();
  for (const FieldDef& field : store->layout_.Fields)
    store->hasMemo_ |= field.Type == FieldType::Memo;
  if (store->hasMemo_) {
    store->memo_ = LoadMemoFile(path, file.Version == 0x8B);
    // A memo pointer past the memo file is found now rather than at some later read.
    try {
      // Every memo field of every record, deleted records included, is decoded once; record
      // numbers start at 1.
      for (std::uint32_t record = 1; record <= store->count_; ++record) {
        for (std::size_t field = 0; field < store->layout_.Fields.size(); ++field) {
          if (store->layout_.Fields[field].Type == FieldType::Memo) {
            store->FieldValue(store->Record(record), static_cast<int>(field));
          }
        }
      }
    } catch (const DbfError& error) {
      // The error is reported again as a damaged memo file; CompanionFile found that file just
      // before.
      throw DbfError(error.what(), {DbfFault::Damaged, Label(*CompanionFile(path, ".dbt"))});
    }
  }
  return store;
}

// A missing or malformed index file fails only the uses of its tags, so that the table can
// still be read in file order.
void TableStore::LoadProductionTags() {
  const std::optional<fs::path> index = CompanionFile(path_, ".mdx");
  if (!index) {
    productionTagsError_ =
        DbfError("dBase table \"" + Label(path_) + "\" has no production index file",
                 {DbfFault::NoIndexFile, Label(path_)});
    return;
  }
  try {
    productionTags_ = ReadIndexTagsOfFile(*index);
  } catch (const DbfError& error) {
    productionTagsError_ = error;
  }
}

const std::vector<IndexTag>& TableStore::ProductionTags() const {
  // The stored error is thrown again on every call, so each use of a tag fails the same way.
  if (productionTagsError_) throw *productionTagsError_;
  return productionTags_;
}

bool TableStore::HeldInCodePage(int field) const {
  // Only Character fields are converted; fields of other types are kept as the file holds them.
  return codePage_ && layout_.Fields[static_cast<std::size_t>(field)].Type == FieldType::Character;
}

void TableStore::ConvertTexts(std::string& record) const {
  for (std::size_t field = 0; field < layout_.Fields.size(); ++field) {
    if (!HeldInCodePage(static_cast<int>(field))) continue;
    const std::size_t offset = layout_.Offsets[field];
    const std::string_view text = std::string_view(record).substr(
        offset, static_cast<std::size_t>(layout_.Fields[field].Width));
    record.replace(offset, text.size(), OemToCp1252(*codePage_, text));
  }
}

// A field that holds what the record held before keeps the file's own bytes: converted
// through Windows-1252, a character the code page has and Windows-1252 lacks would come back
// as "?", and a change to one field must leave the others as their owner wrote them.
std::string TableStore::FileRecord(const std::string& record, std::uint32_t replacing) const {
  if (!codePage_) return record;
  std::string bytes = record;
  for (std::size_t field = 0; field < layout_.Fields.size(); ++field) {
    if (!HeldInCodePage(static_cast<int>(field))) continue;
    const std::size_t offset = layout_.Offsets[field];
    const auto width = static_cast<std::size_t>(layout_.Fields[field].Width);
    const std::string_view text = std::string_view(record).substr(offset, width);
    // For example, when record 5 is updated and a field still reads as it did, the file bytes of
    // record 5 are copied for it. A changed field, or any field of an append (replacing 0), is
    // converted to the code page.
    if (replacing != 0 && Record(replacing).substr(offset, width) == text) {
      bytes.replace(offset, width, FileRecordAt(replacing).substr(offset, width));
    } else {
      bytes.replace(offset, width, Cp1252ToOem(*codePage_, text));
    }
  }
  return bytes;
}

// The field is taken from the bytes that would be written and decoded from the code page when
// there is one, so characters that Windows-1252 lacks come through.
std::string TableStore::FieldUtf8(const std::string& record, std::uint32_t replacing,
                                  int field) const {
  const std::string bytes(FieldBytes(FileRecord(record, replacing), field));
  return codePage_ ? OemToUtf8(*codePage_, bytes) : Cp1252ToUtf8(bytes);
}

std::string_view TableStore::FileRecordAt(std::uint32_t recordNumber) const {
  // Record numbers start at 1; this view exists only while a code page applies.
  return std::string_view(fileRecords_)
      .substr((recordNumber - 1) * layout_.RecordLength, layout_.RecordLength);
}

std::string_view TableStore::OrderBytes(std::uint32_t recordNumber, int field) const {
  // Text of a code-page table is compared in the file's bytes, so order follows those bytes and
  // not their Windows-1252 form.
  return FieldBytes(HeldInCodePage(field) ? FileRecordAt(recordNumber) : Record(recordNumber),
                    field);
}

int TableStore::CompareFields(std::uint32_t a, std::uint32_t b, int field) const {
  return CompareFieldBytes(layout_.Fields[static_cast<std::size_t>(field)], OrderBytes(a, field),
                           OrderBytes(b, field));
}

int TableStore::CompareFieldToValue(std::uint32_t record, int field, const Value& value) const {
  const FieldDef& def = layout_.Fields[static_cast<std::size_t>(field)];
  std::string wanted = EncodeField(def, value);
  // The value is put into the code page so that it compares in the same encoding as OrderBytes.
  if (HeldInCodePage(field)) wanted = Cp1252ToOem(*codePage_, wanted);
  return CompareFieldBytes(def, OrderBytes(record, field), wanted);
}

bool TableStore::IsDeleted(std::uint32_t recordNumber) const {
  // The flag is byte 0 of the record.
  return Record(recordNumber).front() == kDeletedFlag;
}

std::string_view TableStore::Record(std::uint32_t recordNumber) const {
  // Record numbers start at 1: with records of 16 bytes, record 3 is bytes 32 to 47 of records_.
  return std::string_view(records_).substr((recordNumber - 1) * layout_.RecordLength,
                                           layout_.RecordLength);
}

std::string_view TableStore::FieldBytes(std::string_view record, int field) const {
  return record.substr(
      layout_.Offsets[static_cast<std::size_t>(field)],
      static_cast<std::size_t>(layout_.Fields[static_cast<std::size_t>(field)].Width));
}

Value TableStore::FieldValue(std::string_view record, int field) const {
  return DecodeField(layout_.Fields[static_cast<std::size_t>(field)], FieldBytes(record, field),
                     hasMemo_ ? &memo_ : nullptr);
}

void TableStore::CheckWritable() const {
  if (readOnly_) {
    throw DbfError("dBase table \"" + Label(path_) +
                   "\" has a production index file that this program does not keep up to date, "
                   "so it is read only");
  }
}

void TableStore::WriteAt(std::size_t offset, std::string_view bytes) const {
  // Each write opens the file anew and closes it after.
  const auto fail = [&](int errorNumber) {
    return SystemFileError(DbfFault::CannotWrite, "cannot write to dBase table", Label(path_),
                           errorNumber);
  };
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) throw fail(errno);
  while (!bytes.empty()) {
    const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    // A write interrupted by a signal is retried; a short write continues with the rest.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write of 0 bytes is reported as EIO, so the loop cannot run forever.
      const int errorNumber = written < 0 ? errno : EIO;
      ::close(fd);
      throw fail(errorNumber);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
    offset += static_cast<std::size_t>(written);
  }
  // A failing close is reported too, as the write may only fail there.
  if (::close(fd) != 0) throw fail(errno);
}

std::size_t TableStore::RecordOffset(std::uint32_t recordNumber) const {
  // The header bytes come first: a header of 97 and records of 16 put record 3 at byte 129.
  return header_.size() + (recordNumber - 1) * layout_.RecordLength;
}

void TableStore::Journal(ChangeKind kind, std::uint32_t recordNumber) {
  // Each change gets the next version; beyond 4096 entries the oldest is dropped.
  changes_.push_back({++version_, kind, recordNumber});
  if (changes_.size() > kKeptChanges) changes_.pop_front();
}

std::uint32_t TableStore::Append(const std::string& record) {
  CheckWritable();
  const std::uint32_t recordNumber = count_ + 1;
  const std::string bytes = FileRecord(record, 0);
  // The record and a new end marker go out in one write over the old marker; the header's count
  // follows.
  WriteAt(RecordOffset(recordNumber), bytes + kEndOfFile);
  WriteAt(kHeaderDateOffset, HeaderDateAndCount(recordNumber));
  // The memory copies change only after both writes returned.
  records_ += record;
  if (codePage_) fileRecords_ += bytes;
  count_ = recordNumber;
  Journal(ChangeKind::Append, recordNumber);
  return recordNumber;
}

void TableStore::Update(std::uint32_t recordNumber, const std::string& record) {
  CheckWritable();
  const std::string bytes = FileRecord(record, recordNumber);
  WriteAt(RecordOffset(recordNumber), bytes);
  const std::size_t at = (recordNumber - 1) * layout_.RecordLength;
  records_.replace(at, layout_.RecordLength, record);
  if (codePage_) fileRecords_.replace(at, layout_.RecordLength, bytes);
  Journal(ChangeKind::Update, recordNumber);
}

void TableStore::Delete(std::uint32_t recordNumber) {
  CheckWritable();
  // Only the flag byte is written; the rest of the record stays as it was.
  WriteAt(RecordOffset(recordNumber), std::string(1, kDeletedFlag));
  records_[(recordNumber - 1) * layout_.RecordLength] = kDeletedFlag;
  if (codePage_) fileRecords_[(recordNumber - 1) * layout_.RecordLength] = kDeletedFlag;
  Journal(ChangeKind::Delete, recordNumber);
}

void TableStore::Empty() {
  CheckWritable();
  std::string bytes = header_;
  // The header is kept except for today's date and a count of 0, and the end marker follows it at
  // once.
  bytes.replace(kHeaderDateOffset, 7, HeaderDateAndCount(0));
  bytes.push_back(kEndOfFile);
  WriteDbfFile(path_, bytes);
  records_.clear();
  fileRecords_.clear();
  count_ = 0;
  // A new generation tells each cursor's Sync that record numbers start over.
  ++generation_;
  Journal(ChangeKind::Empty, 0);
}

bool TableStore::ChangesSince(std::uint64_t version, std::vector<Change>& changes) const {
  changes.clear();
  // An up-to-date caller gets true and no changes.
  if (version == version_) return true;
  // false means the journal no longer reaches back to the change after version, so the caller must
  // rebuild its rows. For example, from version 10 a journal starting at 12 gives false, and one
  // starting at 11 gives every change from 11 on.
  if (changes_.empty() || changes_.front().Version > version + 1) return false;
  for (const Change& change : changes_) {
    if (change.Version > version) changes.push_back(change);
  }
  return true;
}

}  // namespace zuriplan::dbf
