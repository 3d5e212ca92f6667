/*
 * Reads, writes and checks the text header of the data file and computes the size of its binary
 * sections. MakeDataFileHeader derives the header from the model, with each count clamped to its
 * table, and FormatDataFileHeader turns it into text. ScanCurrentHeader reads that text back with
 * the two token scanners, which imitate a C formatted scan, and reports where the binary part
 * begins. CheckCurrentHeader must accept a header before SectionRecordCount and SectionsBytes may
 * use its counts, because they convert the counts to unsigned sizes.
 */
#include "model/data_file_format.h"

#include <algorithm>
#include <charconv>

#include "model/record_codec.h"
#include "platform/text/ascii_case.h"

namespace zuriplan {
namespace {

// Far longer than any magic ever written; a longer token is not a header.
constexpr std::size_t kMaxMagicLength = 64;

// The blanks of the C library's formatted scan in the "C" locale.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void SkipBlanks(std::string_view text, std::size_t& position) {
  while (position < text.size() && IsBlank(text[position])) ++position;
}

// Both bounds are inclusive.
bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// The count as far as the table really reaches, so that header and sections always agree.
int32_t Capped(int64_t count, int64_t capacity) { return std::clamp<int64_t>(count, 0, capacity); }

}  // namespace

// Example: "  +42x" skips two blanks, steps over "+", reads "42" and leaves position on "x". On
// failure, position has still moved past the leading blanks.
std::optional<int32_t> ScanHeaderInteger(std::string_view text, std::size_t& position) {
  SkipBlanks(text, position);
  std::size_t digits = position;
  if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) ++digits;
  std::size_t end = digits;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  // A lone sign, or a sign followed by another sign, has no digits and is refused.
  if (end == digits) return std::nullopt;
  // from_chars takes no "+", and a minus belongs to the number.
  const std::size_t from = text[position] == '+' ? position + 1 : position;
  int32_t value = 0;
  const auto [stop, error] = std::from_chars(text.data() + from, text.data() + end, value);
  // A value outside int32_t makes from_chars report out of range, so the header is refused instead
  // of wrapped.
  if (error != std::errc() || stop != text.data() + end) return std::nullopt;
  position = end;
  return value;
}

// ParametersWeek below is its inverse, so the five week values round-trip between the header and
// the parameters.
void ApplyDataFileWeek(const DataFileWeek& week, GeneralParameters& parameters) {
  parameters.DaysPerWeek = week.DaysPerWeek;
  parameters.HoursPerDay = week.HoursPerDay;
  parameters.Cuts = week.Cuts;
  parameters.TeacherMaxHours = week.TeacherMaxHours;
  parameters.TeacherMinHours = week.TeacherMinHours;
}

DataFileWeek ParametersWeek(const GeneralParameters& parameters) {
  return {parameters.DaysPerWeek, parameters.HoursPerDay, parameters.Cuts,
          parameters.TeacherMaxHours, parameters.TeacherMinHours};
}

char FormatLetter(std::string_view magic) {
  return magic.size() > kFormatLetterPosition ? magic[kFormatLetterPosition] : '\0';
}

bool IsDataFileMagic(std::string_view magic) {
  // The letter is compared by character code, so "2" through "9" and every letter pass, including
  // lowercase ones.
  return magic.size() > kFormatLetterPosition &&
         EqualsNoCase(magic.substr(0, kDataFileMagicStem.size()), kDataFileMagicStem) &&
         FormatLetter(magic) >= kOldestFormatLetter;
}

int32_t CountPlacedCellTexts(const TimetableModel& model) {
  // Counts over every slot, not just up to a used count, since placed texts need not be
  // contiguous.
  return static_cast<int32_t>(
      std::count_if(model.CellTexts.begin(), model.CellTexts.end(),
                    [](const CellText& text) { return text.CellPosition != kFreeCell; }));
}

DataFileHeader MakeDataFileHeader(const TimetableModel& model) {
  const GeneralParameters& parameters = model.Parameters;
  DataFileHeader header;
  // Values starts zeroed, so the five reserved integers after PreferenceMacros are written as 0.
  header.Magic = kDataFileMagic;
  header[HeaderField::DaysPerWeek] = parameters.DaysPerWeek;
  header[HeaderField::HoursPerDay] = parameters.HoursPerDay;
  header[HeaderField::SubjectNames] = Capped(model.SubjectNameCount, model.SubjectNames.size());
  header[HeaderField::Groups] = Capped(model.Groups.Count, model.Groups.Capacity());
  header[HeaderField::Teachers] = Capped(model.Teachers.Count, model.Teachers.Capacity());
  header[HeaderField::Rooms] = Capped(model.Rooms.Count, model.Rooms.Capacity());
  header[HeaderField::Assignments] = Capped(model.AssignmentCount, model.Assignments.size());
  header[HeaderField::TeacherAssignments] =
      Capped(model.TeacherAssignmentCount, model.TeacherAssignments.size());
  // Clamped into -1 .. slots - 1: with 300 session slots, a LastSession of 500 becomes 299, so the
  // sessions section (LastSession + 1 records) never outruns the table.
  header[HeaderField::LastSession] =
      std::clamp<int64_t>(model.LastSession, -1, static_cast<int64_t>(model.Sessions.size()) - 1);
  header[HeaderField::CellTexts] = CountPlacedCellTexts(model);
  // The six cuts occupy the consecutive integers that start at Cut1.
  for (int i = 0; i < 6; ++i)
    header.Values[static_cast<int>(HeaderField::Cut1) + i] = parameters.Cuts[i];
  header[HeaderField::TeacherMaxHours] = parameters.TeacherMaxHours;
  header[HeaderField::TeacherMinHours] = parameters.TeacherMinHours;
  header[HeaderField::HalfHourMode] = parameters.HalfHourMode;
  header[HeaderField::MidHourStarts] = parameters.MidHourStarts;
  header[HeaderField::CrossTableView] = parameters.CrossTableView;
  header[HeaderField::UndeterminedTeachers] = parameters.UndeterminedTeachers;
  header[HeaderField::UndeterminedRooms] = parameters.UndeterminedRooms;
  header[HeaderField::FlexibleConnections] = parameters.FlexibleConnections;
  header[HeaderField::PreferenceMacros] = parameters.PreferenceMacros;
  return header;
}

std::string FormatDataFileHeader(const DataFileHeader& header) {
  // Days 5 and hours 6 begin the text as the magic, a blank, then "5 6 ", and so on; the trailing
  // blank is the byte ScanCurrentHeader steps over.
  std::string text = header.Magic + ' ';
  for (const int32_t value : header.Values) {
    text += std::to_string(value);
    text += ' ';
  }
  return text;
}

std::optional<std::string> ScanMagicToken(std::string_view image, std::size_t& position) {
  SkipBlanks(image, position);
  const std::size_t start = position;
  while (position < image.size() && !IsBlank(image[position])) ++position;
  const std::size_t length = position - start;
  // position has moved past the token even when it is refused.
  if (length == 0 || length > kMaxMagicLength) return std::nullopt;
  return std::string(image.substr(start, length));
}

std::optional<ScannedHeader> ScanCurrentHeader(std::string_view image) {
  ScannedHeader scanned;
  std::size_t position = 0;
  std::optional<std::string> magic = ScanMagicToken(image, position);
  if (!magic) return std::nullopt;
  scanned.Header.Magic = std::move(*magic);
  // All 30 integers must scan; one failure abandons the whole header.
  for (int32_t& value : scanned.Header.Values) {
    const std::optional<int32_t> read = ScanHeaderInteger(image, position);
    if (!read) return std::nullopt;
    value = *read;
  }
  // The one byte after the last integer is the blank the writer put there.
  if (position >= image.size()) return std::nullopt;
  // That byte is not examined; FormatDataFileHeader always puts a blank there.
  scanned.SectionsStart = position + 1;
  return scanned;
}

DataFileRefusal CheckCurrentHeader(const DataFileHeader& header) {
  struct Count {
    HeaderField Field;
    int32_t Capacity;
  };
  static constexpr Count kCounts[] = {
      {HeaderField::SubjectNames, kSubjectNameCapacity},
      {HeaderField::Groups, kResourceCapacity},
      {HeaderField::Teachers, kResourceCapacity},
      {HeaderField::Rooms, kResourceCapacity},
      {HeaderField::Assignments, kAssignmentCapacity},
      {HeaderField::TeacherAssignments, kTeacherAssignmentCapacity},
      {HeaderField::CellTexts, kCellTextCapacity},
  };
  // Fields are checked in table order, so the first bad field decides: a TooLarge Groups count
  // wins over a negative Rooms count.
  for (const Count& count : kCounts) {
    if (header[count.Field] < 0) return DataFileRefusal::Incompatible;
    if (header[count.Field] > count.Capacity) return DataFileRefusal::TooLarge;
  }
  // -1: organising built no session.
  if (header[HeaderField::LastSession] < -1) return DataFileRefusal::Incompatible;
  if (header[HeaderField::LastSession] >= kSessionCapacity) return DataFileRefusal::TooLarge;

  if (!WeekInRange(HeaderWeek(header))) return DataFileRefusal::Incompatible;
  // Only the seven flags from HalfHourMode to PreferenceMacros must be 0 or 1; the five reserved
  // integers after them are never checked.
  for (int f = static_cast<int>(HeaderField::HalfHourMode);
       f <= static_cast<int>(HeaderField::PreferenceMacros); ++f)
    if (!InRange(header.Values[f], 0, 1)) return DataFileRefusal::Incompatible;
  return DataFileRefusal::None;
}

bool WeekInRange(const DataFileWeek& week) {
  return InRange(week.DaysPerWeek, 1, kMaxDays) && InRange(week.HoursPerDay, 1, kMaxHours) &&
         InRange(week.TeacherMaxHours, 0, kMaxHours) &&
         InRange(week.TeacherMinHours, 0, kMaxHours) &&
         std::all_of(week.Cuts.begin(), week.Cuts.end(),
                     [](int32_t cut) { return InRange(cut, 0, kMaxHours); });
}

DataFileWeek HeaderWeek(const DataFileHeader& header) {
  DataFileWeek week;
  week.DaysPerWeek = header[HeaderField::DaysPerWeek];
  week.HoursPerDay = header[HeaderField::HoursPerDay];
  for (int i = 0; i < 6; ++i) week.Cuts[i] = header.Values[static_cast<int>(HeaderField::Cut1) + i];
  week.TeacherMaxHours = header[HeaderField::TeacherMaxHours];
  week.TeacherMinHours = header[HeaderField::TeacherMinHours];
  return week;
}

std::size_t SectionRecordBytes(DataFileSection section) {
  switch (section) {
    case DataFileSection::SubjectNames:
      return kSubjectNameBytes;
    case DataFileSection::Groups:
    case DataFileSection::Teachers:
    case DataFileSection::Rooms:
      return kResourceBytes;
    case DataFileSection::Assignments:
      return kAssignmentBytes;
    case DataFileSection::TeacherAssignments:
      return kTeacherAssignmentBytes;
    case DataFileSection::Connections:
      return kConnectionBytes;
    case DataFileSection::DataComment:
    case DataFileSection::SolutionComment:
      return kCommentTextSize;
    case DataFileSection::Sessions:
      return kSessionBytes;
    case DataFileSection::CellTexts:
      return kCellTextBytes;
    case DataFileSection::ResourceComments:
      return kResourceCommentBytes;
  }
  // Reached only for a value outside the twelve sections, which then adds no bytes.
  return 0;
}

std::size_t SectionRecordCount(const DataFileHeader& header, DataFileSection section) {
  const auto count = [&](HeaderField field) { return static_cast<std::size_t>(header[field]); };
  switch (section) {
    case DataFileSection::SubjectNames:
      return count(HeaderField::SubjectNames);
    case DataFileSection::Groups:
      return count(HeaderField::Groups);
    case DataFileSection::Teachers:
      return count(HeaderField::Teachers);
    case DataFileSection::Rooms:
      return count(HeaderField::Rooms);
    case DataFileSection::Assignments:
      return count(HeaderField::Assignments);
    case DataFileSection::TeacherAssignments:
      return count(HeaderField::TeacherAssignments);
    case DataFileSection::Connections:
      // Every connection slot is stored, whatever the header says.
      return kConnectionCapacity;
    case DataFileSection::DataComment:
    case DataFileSection::SolutionComment:
      return 1;
    case DataFileSection::Sessions:
      // A LastSession of -1 gives an empty sessions section; 2 gives three records.
      return static_cast<std::size_t>(header[HeaderField::LastSession] + 1);
    case DataFileSection::CellTexts:
      return count(HeaderField::CellTexts);
    case DataFileSection::ResourceComments:
      // Example: 10 groups, 20 teachers and 5 rooms give 35 resource comments.
      return count(HeaderField::Groups) + count(HeaderField::Teachers) + count(HeaderField::Rooms);
  }
  return 0;
}

std::size_t SectionsBytes(const DataFileHeader& header) {
  std::size_t total = 0;
  for (int s = 0; s < kDataFileSectionCount; ++s) {
    const auto section = static_cast<DataFileSection>(s);
    // Each section adds its record count times its record size, in file order.
    total += SectionRecordCount(header, section) * SectionRecordBytes(section);
  }
  return total;
}

}  // namespace zuriplan
