// The sections of a current-format data file, read into a model that the common start of
// ApplyDataFile has emptied.
#include <cassert>
#include <cstring>
#include <span>
#include <string_view>

#include "model/comment_file.h"
#include "model/data_file_paths.h"
#include "model/data_file_read_steps.h"
#include "model/data_file_reader.h"
#include "model/data_file_repair.h"
#include "model/loaded_data_set.h"
#include "model/lookups.h"
#include "model/record_codec.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

// Hands out the records of the sections in file order. The image has been checked to hold every
// section in full.
class SectionReader {
 public:
  // position_ starts at the first byte after the header and only moves forward. Calls must
  // therefore follow the order of the sections in the file.
  SectionReader(std::string_view image, std::size_t start) : image_(image), position_(start) {}

  template <std::size_t N>
  std::span<const uint8_t, N> Next() {
    // Bounds are checked only by this assert. Reads stay inside the image because
    // CheckCurrentImage already verified that the image holds every section in full.
    assert(position_ + N <= image_.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(image_.data() + position_);
    position_ += N;
    return std::span<const uint8_t, N>(bytes, N);
  }

  // Copies exactly block.size() bytes, so the block must already have the section's length before
  // the call.
  void NextBlock(std::vector<char>& block) {
    assert(position_ + block.size() <= image_.size());
    std::memcpy(block.data(), image_.data() + position_, block.size());
    position_ += block.size();
  }

 private:
  std::string_view image_;
  std::size_t position_;
};

template <std::size_t N, class Record>
void ReadRecords(SectionReader& in, std::vector<Record>& records, int count) {
  // Fills the first count slots. records must already hold at least count elements, because
  // indexing does not grow the vector.
  for (int i = 0; i < count; ++i) DecodeRecord(in.Next<N>(), records[i]);
}

// The older layout of a cell text (format letter "H"): its owners by abbreviation.
CellText ConvertOldCellText(std::span<const uint8_t, kCellTextBytes> bytes,
                            const TimetableModel& model) {
  const std::string_view record(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // The cell position is a little-endian 16-bit value in the first two bytes. For example, bytes
  // 0x01 0x02 give 0x0201 = 513. The rest of the record holds the abbreviations and the lines.
  return CellTextByAbbrevs(static_cast<int16_t>(bytes[0] | bytes[1] << 8), record.substr(2), model);
}

void TakeHeaderOptions(const DataFileHeader& header, GeneralParameters& parameters) {
  // Header options replace those loaded from the settings. SetOptionsShownByData can later switch
  // more of them on, but never off.
  parameters.HalfHourMode = header[HeaderField::HalfHourMode];
  parameters.MidHourStarts = header[HeaderField::MidHourStarts];
  parameters.CrossTableView = header[HeaderField::CrossTableView];
  parameters.UndeterminedTeachers = header[HeaderField::UndeterminedTeachers];
  parameters.UndeterminedRooms = header[HeaderField::UndeterminedRooms];
  parameters.FlexibleConnections = header[HeaderField::FlexibleConnections];
  parameters.PreferenceMacros = header[HeaderField::PreferenceMacros];
}

// Rooms are looked up anew from their abbreviations.
void ResolveAssignments(TimetableModel& model) {
  for (int a = 0; a < model.AssignmentCount; ++a) {
    Assignment& line = model.Assignments[a];
    RepairAssignment(line);
    // The Room index read with the record is replaced by a lookup of RoomAbbrev among the rooms,
    // so the room follows the abbreviation rather than the stored slot.
    line.Room = FindResourceByAbbrev(model.Rooms, FieldText(line.RoomAbbrev), -1);
  }
}

// Rows whose Id is neither their slot nor free stay empty; the use counts are recounted from the
// placed sessions later.
void ReadTeacherAssignments(SectionReader& in, TimetableModel& model, int count) {
  int32_t used = 0;
  for (int slot = 0; slot < count; ++slot) {
    TeacherAssignment record;
    DecodeRecord(in.Next<kTeacherAssignmentBytes>(), record);
    // A row with a foreign Id is skipped, and that slot keeps what it held.
    if (record.Id != slot && record.Id != kNone) continue;
    RepairTeacherAssignment(record);
    model.TeacherAssignments[slot] = record;
    // The count is one past the highest used slot, so free slots in between are included: used
    // rows at 0 and 4 give a count of 5.
    if (record.Id != kNone) used = slot + 1;
  }
  model.TeacherAssignmentCount = used;
}

void ReadSessions(SectionReader& in, TimetableModel& model, int lastSession, Host& host) {
  model.LastSession = lastSession;
  for (int s = 0; s <= lastSession; ++s) DecodeRecord(in.Next<kSessionBytes>(), model.Sessions[s]);
  // Settling fills the occupancy grids, so the groups, teachers and rooms must already have been
  // read.
  SettleReadSessions(model, host);
}

void ReadCellTexts(SectionReader& in, TimetableModel& model, int count, bool oldLayout) {
  for (int slot = 0; slot < count; ++slot) {
    CellText& text = model.CellTexts[slot];
    const auto bytes = in.Next<kCellTextBytes>();
    if (oldLayout)
      text = ConvertOldCellText(bytes, model);
    else
      DecodeRecord(bytes, text);
    // Converted and decoded texts are repaired alike, so both layouts end with their owners and
    // cell positions in range.
    RepairCellText(text, model.Parameters);
  }
  // Every record read is counted, including texts whose position was freed by the repair.
  model.CellTextCount = count;
}

void ReadResourceComments(SectionReader& in, TimetableModel& model, int count) {
  for (int slot = 0; slot < count; ++slot) {
    ResourceComment& comment = model.ResourceComments[slot];
    DecodeRecord(in.Next<kResourceCommentBytes>(), comment);
    RepairResourceComment(comment);
  }
}

}  // namespace

void ReadCurrentDataFile(const CheckedDataFile& file, DataFileContext& context) {
  TimetableModel& model = context.Model;
  const DataFileHeader& header = file.Current.Header;
  const auto count = [&](DataFileSection section) {
    return static_cast<int>(SectionRecordCount(header, section));
  };
  TakeHeaderOptions(header, model.Parameters);
  SectionReader in(file.Image, file.Current.SectionsStart);

  // Each count is set right after its records are read, so the later lookups and repairs see the
  // complete tables.
  ReadRecords<kSubjectNameBytes>(in, model.SubjectNames, count(DataFileSection::SubjectNames));
  model.SubjectNameCount = count(DataFileSection::SubjectNames);
  const std::pair<ResourceTable*, DataFileSection> resources[] = {
      {&model.Groups, DataFileSection::Groups},
      {&model.Teachers, DataFileSection::Teachers},
      {&model.Rooms, DataFileSection::Rooms}};
  for (const auto& [table, section] : resources) {
    ReadRecords<kResourceBytes>(in, table->Records, count(section));
    table->Count = count(section);
  }
  ReadRecords<kAssignmentBytes>(in, model.Assignments, count(DataFileSection::Assignments));
  model.AssignmentCount = count(DataFileSection::Assignments);
  // Misplaced records are freed before the assignments are resolved, so the room lookups run on
  // tables already cleared of them.
  FreeRecordsWithForeignIds(model);
  ResolveAssignments(model);
  // Runs after the header options were taken, so it only adds the options that the assignments and
  // resource restrictions imply.
  SetOptionsShownByData(model);

  ReadTeacherAssignments(in, model, count(DataFileSection::TeacherAssignments));
  ReadRecords<kConnectionBytes>(in, model.Connections, count(DataFileSection::Connections));
  // The data comment block lies between the connections and the sessions. Its size is whatever the
  // vector holds at this point.
  in.NextBlock(model.DataComment);
  ReadSessions(in, model, header[HeaderField::LastSession], context.Ui);
  in.NextBlock(model.SolutionComment);
  // Only kOldCellTextFormatLetter uses the abbreviation layout; both layouts take kCellTextBytes
  // per record.
  ReadCellTexts(in, model, count(DataFileSection::CellTexts),
                FormatLetter(header.Magic) == kOldCellTextFormatLetter);
  AddTeacherDepartments(model, context.Services);
  AddCellTextPhrases(model, context.Services);

  // The comments of the old comment file first, so that the file's own take their slots.
  const std::filesystem::path commentFile =
      CompanionFilePath(context.Where.CurrentDataPath, kCommentFileExtension);
  std::error_code ignored;
  // A comment file that is missing, or whose status cannot be read, is skipped without a message.
  if (std::filesystem::is_regular_file(commentFile, ignored)) ReadCommentFile(commentFile, model);
  // Read after the comment file, so the data file's own comments overwrite any slots the comment
  // file filled.
  ReadResourceComments(in, model, count(DataFileSection::ResourceComments));

  // Runs last, so the data set is marked loaded and the services are told only after every section
  // has been read.
  MarkDataSetLoaded(context.State, model.Flags, {.SolutionPresent = true});
  context.Services.DataFileOpened();
}

}  // namespace zuriplan
