/*
 * Reads a legacy solution file, and its cell-text file when there is one, into the model's
 * solution. Both files are loaded and fully checked (header, letter, count, and whether the bytes
 * after the header hold every record) before ClearSolution runs, so a refusal leaves the current
 * solution untouched. Reading then walks the checked images with LegacyCursor: the sessions
 * through ConvertLegacySession, then the solution comment, then the cell texts, each one repaired.
 * The connections are rebuilt first because the session conversion looks lines up by connection
 * number.
 */
#include "model/legacy_solution_file.h"

#include <algorithm>
#include <system_error>

#include "model/connections.h"
#include "model/data_file_messages.h"
#include "model/data_file_read_steps.h"
#include "model/data_file_repair.h"
#include "model/legacy_data_layout.h"
#include "model/legacy_record.h"
#include "model/legacy_session.h"
#include "model/record_codec.h"
#include "model/working_status.h"
#include "platform/text/ascii_case.h"
#include "platform/text/atomic_file.h"
#include "platform/text/cp850.h"
#include "platform/text/windows_path.h"

namespace zuriplan {
namespace {

// Far above a solution at capacity (12000 sessions of 78 bytes), so that choosing some other
// big file does not read it whole into memory.
constexpr std::uintmax_t kMaxSolutionFileBytes = 16u << 20;
// Older letters kept no solution file.
constexpr char kOldestSolutionLetter = '4';

// The text header of both files: the magic, one count, and one byte skipped.
struct CountedHeader {
  std::string Magic;
  char Letter = 0;
  int32_t Count = 0;
  std::size_t RecordsStart = 0;
};

// A bad magic, a missing count or a count at the very end of the image gives nothing. The last
// case keeps RecordsStart within the image, which Holds needs so that its subtraction cannot wrap.
std::optional<CountedHeader> ScanCountedHeader(std::string_view image) {
  std::size_t position = 0;
  std::optional<std::string> magic = ScanMagicToken(image, position);
  if (!magic || !IsDataFileMagic(*magic)) return std::nullopt;
  const std::optional<int32_t> count = ScanHeaderInteger(image, position);
  if (!count || position >= image.size()) return std::nullopt;
  CountedHeader header;
  header.Letter = FormatLetter(*magic);
  header.Magic = std::move(*magic);
  header.Count = *count;
  header.RecordsStart = position + 1;
  return header;
}

bool Holds(std::string_view image, const CountedHeader& header, std::size_t bytes) {
  return image.size() - header.RecordsStart >= bytes;
}

struct CheckedSolution {
  CountedHeader Sessions;
  std::optional<CountedHeader> CellTexts;
};

// Hour letters keep a one-byte cell before the owners and lines, "A" two bytes, and every other
// letter, "9" included, the full kCellTextBytes record.
std::size_t CellTextRecordBytes(char letter) {
  if (letter <= '8') return 1 + kCellTextOwnersAndLinesBytes;
  return letter == 'A' ? 2 + kCellTextOwnersAndLinesBytes : kCellTextBytes;
}

// The count of a cell-text file is cut to the table's capacity.
int32_t CellTextsToRead(const CountedHeader& header) {
  return std::min(header.Count, kCellTextCapacity);
}

DataFileRefusal CheckSolutionImage(std::string_view image, CountedHeader& checked) {
  const std::optional<CountedHeader> header = ScanCountedHeader(image);
  // Count is the highest session index, so -1 is an empty solution and anything lower is refused.
  if (!header || !LetterIn(header->Letter, kOldestSolutionLetter, kNewestLegacyFormatLetter) ||
      header->Count < -1)
    return DataFileRefusal::Incompatible;
  if (header->Count >= kSessionCapacity) return DataFileRefusal::TooLarge;
  // Example: count 9 with letter "A" needs 10 × 39 bytes of sessions, plus the comment, after the
  // header.
  const std::size_t sessions = static_cast<std::size_t>(header->Count + 1);
  if (!Holds(image, *header,
             sessions * LegacySessionRecordBytes(header->Letter) + kCommentTextSize))
    return DataFileRefusal::Incompatible;
  checked = *header;
  return DataFileRefusal::None;
}

DataFileRefusal CheckCellTextImage(std::string_view image, CountedHeader& checked) {
  const std::optional<CountedHeader> header = ScanCountedHeader(image);
  if (!header || header->Letter > kNewestLegacyFormatLetter || header->Count < 0)
    return DataFileRefusal::Incompatible;
  // Only the records that will be read must be present; with a count above kCellTextCapacity, the
  // records past the capacity may be missing.
  const std::size_t texts = static_cast<std::size_t>(CellTextsToRead(*header));
  if (!Holds(image, *header, texts * CellTextRecordBytes(header->Letter)))
    return DataFileRefusal::Incompatible;
  checked = *header;
  return DataFileRefusal::None;
}

DataFileRefusal CheckSolution(std::string_view sessions,
                              const std::optional<std::string>& cellTexts,
                              CheckedSolution& checked) {
  // A refused solution image returns before the cell texts are checked; with no cell-text file,
  // the session check alone decides.
  if (const DataFileRefusal refusal = CheckSolutionImage(sessions, checked.Sessions);
      refusal != DataFileRefusal::None || !cellTexts)
    return refusal;
  return CheckCellTextImage(*cellTexts, checked.CellTexts.emplace());
}

// The bytes of the file, or nothing once the failure has been shown.
std::optional<std::string> ReadSolutionFile(DataFileContext& context,
                                            const std::filesystem::path& path) {
  std::error_code sizeError;
  // When the size cannot be found, the error is set and the limit is not applied, which leaves
  // ReadWholeFile to report the failure.
  if (std::filesystem::file_size(path, sizeError) > kMaxSolutionFileBytes && !sizeError) {
    ShowDataFileError(context.Ui, context.Texts, kIncompatibleFile);
    return std::nullopt;
  }
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) ShowDataFileError(context.Ui, context.Texts, kCannotOpenFile);
  return bytes;
}

void ReadSessions(std::string_view image, const CountedHeader& header, TimetableModel& model) {
  LegacyCursor in(image, header.RecordsStart);
  const std::size_t width = LegacySessionRecordBytes(header.Letter);
  // LastSession is the highest index, so a count of -1 reads no record.
  model.LastSession = header.Count;
  for (int s = 0; s <= header.Count; ++s) {
    const LegacyRecord record = in.Next(width);
    model.Sessions[s] = ConvertLegacySession(record.Bytes(0, width), header.Letter, model);
  }
  // The comment follows the last session record directly; it is copied raw, zeros included, and
  // below "B" it is then converted whole.
  const std::string_view comment = in.Next(kCommentTextSize).Bytes(0, kCommentTextSize);
  std::copy(comment.begin(), comment.end(), model.SolutionComment.begin());
  if (header.Letter < 'B')
    Cp850ToCp1252InPlace(model.SolutionComment.data(), model.SolutionComment.size());
}

// The cell of letters up to "8" and of "A" is the record's first byte, 255 when the text is
// free; the other letters keep the layout of letter "H", with a 16-bit cell and a filler byte at
// the end.
CellText ReadCellText(const LegacyRecord& record, char letter, const TimetableModel& model) {
  const std::size_t ownersAt = letter <= '8' ? 1 : 2;
  const uint8_t cellByte = record.Byte(0);
  // Full-width records hold a 16-bit cell. Shorter ones hold a single byte, where 255 means free
  // and a byte of 12 gives cell 12.
  const int16_t cell = CellTextRecordBytes(letter) == kCellTextBytes ? record.Int16(0)
                       : cellByte == 255 ? static_cast<int16_t>(kFreeCell)
                                         : static_cast<int16_t>(cellByte);
  CellText text =
      CellTextByAbbrevs(cell, record.Bytes(ownersAt, kCellTextOwnersAndLinesBytes), model);
  if (letter < 'B')
    for (auto& line : text.Lines) Cp850ToCp1252InPlace(line);
  return text;
}

void ReadCellTexts(std::string_view image, const CountedHeader& header, TimetableModel& model) {
  LegacyCursor in(image, header.RecordsStart);
  const int32_t count = CellTextsToRead(header);
  for (int slot = 0; slot < count; ++slot) {
    CellText& text = model.CellTexts[slot];
    text = ReadCellText(in.Next(CellTextRecordBytes(header.Letter)), header.Letter, model);
    // Each text is repaired against the parameters as it is read; CellTextCount is set only after
    // the loop, to the cut count.
    RepairCellText(text, model.Parameters);
  }
  model.CellTextCount = count;
}

}  // namespace

std::optional<std::filesystem::path> FindLegacyCellTextFile(const std::string& solutionPath) {
  std::string name = ExtractFileName(solutionPath);
  // The last dot is used, so "PLAN.V2.R01" looks for "PLAN.V2.T01"; a name without a dot, or
  // ending in one, has no cell-text file.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot + 1 >= name.size()) return std::nullopt;
  char& first = name[dot + 1];
  // The letter keeps its case: "r01" gives "t01" and "S01" gives "L01".
  const bool lower = first >= 'a' && first <= 'z';
  switch (AsciiUpper(first)) {
    case 'R':
      first = lower ? 't' : 'T';
      break;
    case 'S':
      first = lower ? 'l' : 'L';
      break;
    default:
      return std::nullopt;
  }
  const std::string folder = ExtractFolder(solutionPath);
  // A path without a folder is looked up in the current directory.
  return ResolveNoCase(folder.empty() ? std::filesystem::path(".") : std::filesystem::path(folder),
                       name);
}

int ReadLegacySolutionFile(DataFileContext& context, const std::string& path) {
  const std::optional<std::string> sessions = ReadSolutionFile(context, path);
  if (!sessions) return 0;
  std::optional<std::string> cellTexts;
  if (const std::optional<std::filesystem::path> cellTextPath = FindLegacyCellTextFile(path)) {
    // A cell-text file that exists but cannot be read stops the whole read, even though the
    // solution file was read.
    cellTexts = ReadSolutionFile(context, *cellTextPath);
    if (!cellTexts) return 0;
  }
  CheckedSolution checked;
  if (const DataFileRefusal refusal = CheckSolution(*sessions, cellTexts, checked);
      refusal != DataFileRefusal::None) {
    ShowDataFileError(context.Ui, context.Texts, RefusalMessage(refusal));
    return 0;
  }

  TimetableModel& model = context.Model;
  WorkingStatus status(context.Ui, context.Texts, path);
  // The solution is emptied only after both checks have passed.
  ClearSolution(model, 1);
  // The lines are resolved anew so that the sessions find them; a failure has been shown.
  AssignConnections(model, context.Ui, context.Texts);
  // When a cell-text file is read, LoadedHeader ends as that file's magic; otherwise it stays as
  // the solution file's magic.
  context.State.LoadedHeader = checked.Sessions.Magic;
  ReadSessions(*sessions, checked.Sessions, model);
  if (checked.CellTexts) {
    context.State.LoadedHeader = checked.CellTexts->Magic;
    ReadCellTexts(*cellTexts, *checked.CellTexts, model);
  }
  SettleReadSessions(model, context.Ui);
  AddCellTextPhrases(model, context.Services);

  // The flags mark the solution as present and unmodified, with sessions not current and
  // connections pending, so later steps recompute them.
  StateFlags& flags = model.Flags;
  flags.SolutionPresent = 1;
  flags.SolutionModified = 0;
  flags.SessionsCurrent = 0;
  flags.ConnectionsPending = 1;
  context.Services.DataFileOpened();
  return 1;
}

}  // namespace zuriplan
