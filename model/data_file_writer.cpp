/*
 * Encodes the timetable model into a data-file image and writes it to disk. EncodeDataFile formats
 * the header first, then appends the fixed-size records of each section through ImageWriter, which
 * encodes each record in place at the end of the growing string; the two comment blocks are copied
 * raw. WriteDataFile resolves the target path, asks before writing the anonymous name, and
 * prepares the model. It then writes the image atomically, reports a failure, clears the modified
 * flags for the current file and saves that file's settings. PrepareModelForWrite must run before
 * EncodeDataFile, so that the header's cell-text count equals the placed texts appended.
 */
#include "model/data_file_writer.h"

#include <cerrno>
#include <cstring>
#include <span>

#include "model/config_file.h"
#include "model/data_file_format.h"
#include "model/data_file_messages.h"
#include "model/data_file_paths.h"
#include "model/record_codec.h"
#include "model/system_error_text.h"
#include "model/working_status.h"
#include "platform/text/ascii_case.h"
#include "platform/text/atomic_file.h"
#include "platform/text/done.h"
#include "platform/text/windows_path.h"

namespace zuriplan {
namespace {

// Only these bits survive in a stored session; PrepareModelForWrite clears the rest in memory too.
constexpr uint8_t kStoredSessionFlags = kFixedFlag | kMarkedFlag;
// Rows and Columns of a stored connection; they describe a grid the file does not hold.
constexpr std::size_t kConnectionShapeOffset = 24, kConnectionShapeBytes = 8;

// Appends records to the image, each encoded in place.
class ImageWriter {
 public:
  // Reserving the header's section size up front lets the appends below grow the image without
  // reallocating when the counts agree.
  ImageWriter(std::string& image, std::size_t sectionsBytes) : image_(image) {
    image_.reserve(image_.size() + sectionsBytes);
  }

  template <std::size_t N, class Record>
  std::span<uint8_t, N> Append(const Record& record) {
    // The record takes N new bytes at the end; the returned span points into the string and holds
    // only until the image grows again.
    const std::size_t offset = image_.size();
    image_.resize(offset + N);
    std::span<uint8_t, N> bytes(reinterpret_cast<uint8_t*>(image_.data() + offset), N);
    EncodeRecord(record, bytes);
    return bytes;
  }

  template <std::size_t N, class Record>
  void AppendAll(const std::vector<Record>& records, std::size_t count) {
    // Only the first count records go out, count coming from the header; records must hold at
    // least that many.
    for (std::size_t i = 0; i < count; ++i) Append<N>(records[i]);
  }

  void AppendBlock(const std::vector<char>& block) { image_.append(block.data(), block.size()); }

 private:
  std::string& image_;
};

// A text at kFreeCell has no cell and is left out, so the written texts are packed.
bool IsPlaced(const CellText& text) { return text.CellPosition != kFreeCell; }

}  // namespace

void PrepareModelForWrite(TimetableModel& model) {
  // This count goes into the header, matching the placed texts appended after the solution
  // comment.
  model.CellTextCount = CountPlacedCellTexts(model);
  for (Session& session : model.Sessions) session.Flags &= kStoredSessionFlags;
}

std::string EncodeDataFile(const TimetableModel& model) {
  const DataFileHeader header = MakeDataFileHeader(model);
  const auto count = [&](DataFileSection section) { return SectionRecordCount(header, section); };

  std::string image = FormatDataFileHeader(header);
  ImageWriter writer(image, SectionsBytes(header));
  writer.AppendAll<kSubjectNameBytes>(model.SubjectNames, count(DataFileSection::SubjectNames));
  writer.AppendAll<kResourceBytes>(model.Groups.Records, count(DataFileSection::Groups));
  writer.AppendAll<kResourceBytes>(model.Teachers.Records, count(DataFileSection::Teachers));
  writer.AppendAll<kResourceBytes>(model.Rooms.Records, count(DataFileSection::Rooms));
  writer.AppendAll<kAssignmentBytes>(model.Assignments, count(DataFileSection::Assignments));
  writer.AppendAll<kTeacherAssignmentBytes>(model.TeacherAssignments,
                                            count(DataFileSection::TeacherAssignments));
  // Every connection is written; its shape bytes are zeroed in the image only, so the model keeps
  // its Rows and Columns.
  for (const Connection& connection : model.Connections) {
    const auto bytes = writer.Append<kConnectionBytes>(connection);
    std::memset(bytes.data() + kConnectionShapeOffset, 0, kConnectionShapeBytes);
  }
  writer.AppendBlock(model.DataComment);
  writer.AppendAll<kSessionBytes>(model.Sessions, count(DataFileSection::Sessions));
  writer.AppendBlock(model.SolutionComment);
  for (const CellText& text : model.CellTexts)
    if (IsPlaced(text)) writer.Append<kCellTextBytes>(text);
  writer.AppendAll<kResourceCommentBytes>(model.ResourceComments,
                                          count(DataFileSection::ResourceComments));
  return image;
}

int WriteDataFile(DataFileContext& context, const std::optional<std::string>& path) {
  // An empty path is not rejected here; it reaches the failure branch below with ENOENT.
  const std::string target = path.value_or(context.Where.CurrentDataPath);
  // The prompt only appears for the anonymous name; any answer but Yes returns 0 before the model
  // is touched.
  if (EqualsNoCase(ExtractFileName(target), kAnonymousDataFileName) &&
      context.Ui.ShowMessage(MessageCaption::Warning,
                             context.Texts.LoadMessage(kSaveAnonymous.Key, kSaveAnonymous.Builtin),
                             MessageIcon::Question, MessageButtons::YesNo) != MessageResult::Yes)
    return 0;

  // A data set without a path has no file to write.
  FileResult written = FileFailure{target, ENOENT};
  {
    WorkingStatus status(context.Ui, context.Texts, target);
    // The model is prepared even when the path is empty, so these changes stay after a failed
    // write.
    PrepareModelForWrite(context.Model);
    if (!target.empty()) written = WriteFileAtomically(target, EncodeDataFile(context.Model));
  }
  if (!written) {
    // Why it failed (a full disk, a read-only file system) is the user's to know.
    context.Ui.ShowMessage(MessageCaption::Attention,
                           CannotSaveText(context.Texts, target, written.Failure().ErrorNumber),
                           MessageIcon::Stop, MessageButtons::Ok);
    return 0;
  }
  // Saving under another path leaves the modified flags set, since the current file was not
  // rewritten.
  if (IsSameFile(target, context.Where.CurrentDataPath)) {
    context.Model.Flags.DataModified = 0;
    context.Model.Flags.SolutionModified = 0;
  }
  // The data set's own settings travel with it; a file that cannot be written is skipped: the
  // data file, which holds the data set, is written.
  NothingToStop(SaveSettings(SettingsMode::DataFile, context.Where, context.Options,
                             context.Model.Parameters, context.Model.Flags));
  return 1;
}

}  // namespace zuriplan
