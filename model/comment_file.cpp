/*
 * Reads resource comments from the companion comment file and moves that file on save-as.
 * ReadCommentFile skips the fixed head and fills the comment slots in order, one fixed-size record
 * each. It resolves each owner abbreviation in the table chosen by the record's kind letter.
 * MoveCommentFile renames the old data path's companion file to the companion name of the new
 * path.
 */
#include "model/comment_file.h"

#include <string>
#include <system_error>

#include "model/data_file_paths.h"
#include "model/lookups.h"
#include "platform/text/atomic_file.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

constexpr std::size_t kHeadBytes = 14;
constexpr std::size_t kRecordBytes = 316;
constexpr std::size_t kAbbrevOffset = 1, kAbbrevBytes = 5;
constexpr std::size_t kTextOffset = 6, kTextBytes = 310;
constexpr char kNoOwner = '\xFF';

const ResourceTable* OwnerTable(const TimetableModel& model, char kind) {
  switch (kind) {
    case 'P':
      return &model.Teachers;
    case 'G':
      return &model.Groups;
    case 'A':
      return &model.Rooms;
    default:
      return nullptr;
  }
}

}  // namespace

void ReadCommentFile(const std::filesystem::path& path, TimetableModel& model) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  // A missing file, or one shorter than its head, leaves every comment untouched.
  if (!bytes || bytes->size() < kHeadBytes) return;
  std::string_view records = std::string_view(*bytes).substr(kHeadBytes);
  for (ResourceComment& comment : model.ResourceComments) {
    // Reading stops at the first incomplete record. Slots already filled keep what was read, and
    // the later slots are left as they were.
    if (records.size() < kRecordBytes) return;
    const std::string_view record = records.substr(0, kRecordBytes);
    records.remove_prefix(kRecordBytes);
    const char kind = record[0];
    const ResourceTable* owners = OwnerTable(model, kind);
    // An unknown kind ends the read, with this slot and all later ones unchanged.
    if (!owners && kind != kNoOwner) return;
    comment.OwnerKind = kind;
    if (owners) {
      const std::string_view abbrev = FieldText(record.data() + kAbbrevOffset, kAbbrevBytes);
      // The owner index comes from the table selected by the kind letter. For kNoOwner the index
      // is not touched.
      comment.OwnerIndex = FindResourceByAbbrev(*owners, abbrev, -1);
    }
    SetFieldText(comment.Text, FieldText(record.data() + kTextOffset, kTextBytes));
  }
}

bool MoveCommentFile(std::string_view oldDataPath, std::string_view newDataPath) {
  const std::filesystem::path from = CompanionFilePath(oldDataPath, kCommentFileExtension);
  const std::filesystem::path to = CompanionFilePath(newDataPath, kCommentFileExtension);
  std::error_code error;
  // When there is no old file, or both paths are the same file, there is nothing to move and the
  // call counts as a success. The error_code overloads keep these filesystem calls from throwing.
  if (!std::filesystem::is_regular_file(from, error) || IsSameFile(from, to)) return true;
  if (IsMarkedReadOnly(to)) return false;
  // The outcome of the rename is reported only through error.
  std::filesystem::rename(from, to, error);
  return !error;
}

}  // namespace zuriplan
