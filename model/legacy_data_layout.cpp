/*
 * Reads the text header of a legacy data file, maps its format letter to the record widths of its
 * sections, and checks counts, week and length before any section is read. ScanLegacyDataHeader
 * yields the header and LegacyLayoutOf its widths. CheckLegacyDataImage uses both, with the same
 * widths the reader steps by.
 */
#include "model/legacy_data_layout.h"

#include <array>

namespace zuriplan {
namespace {

constexpr int kHeaderIntegers = 15;
// A stored 47 gives the low cut 47 % 21 = 5 and the high cut 47 / 21 = 2.
constexpr int32_t kCutPairBase = 21;  // two cuts share one integer: low + 21 x high
constexpr std::size_t kCommentBytes = kCommentTextSize;
constexpr std::size_t kConnectionRecordBytes = 16;

// Names of 20 characters (magic character 11 is "0") or of 40 for letters "5" to "B".
bool ShortSubjectNames(std::string_view magic) { return magic.size() > 10 && magic[10] == '0'; }

// Letters compare as characters, so digits fall below "A": "3" gives 26 bytes, "B" 27 or 47
// depending on the magic, "C" 56, and "D" and later 68.
std::size_t SubjectNameBytes(char letter, std::string_view magic) {
  if (letter <= '4') return 26;
  if (letter <= 'B') return ShortSubjectNames(magic) ? 27 : 47;
  return letter == 'C' ? 56 : 68;
}

std::size_t ResourceBytes(char letter) {
  if (letter <= '9') return 37;
  if (letter == 'A') return 98;
  return letter == 'B' ? 100 : 144;
}

std::size_t AssignmentBytes(char letter) {
  if (letter <= '8') return 42;
  if (letter <= 'A') return 100;
  if (letter <= 'C') return 102;
  return letter == 'D' ? 106 : 136;
}

bool InRange(int64_t value, int64_t low, int64_t high) { return value >= low && value <= high; }

}  // namespace

std::optional<LegacyDataHeader> ScanLegacyDataHeader(std::string_view image) {
  std::size_t position = 0;
  std::optional<std::string> magic = ScanMagicToken(image, position);
  // A letter past kNewestLegacyFormatLetter is refused in the same way as an unreadable header.
  if (!magic || !IsDataFileMagic(*magic) || FormatLetter(*magic) > kNewestLegacyFormatLetter)
    return std::nullopt;
  std::array<int32_t, kHeaderIntegers> v{};
  for (int32_t& value : v) {
    const std::optional<int32_t> read = ScanHeaderInteger(image, position);
    if (!read) return std::nullopt;
    value = *read;
  }
  // The sections start one byte past the last integer, so that byte must exist; this also keeps
  // SectionsStart within the image for the length check.
  if (position >= image.size()) return std::nullopt;

  LegacyDataHeader header;
  header.Magic = std::move(*magic);
  header.Letter = FormatLetter(header.Magic);
  DataFileWeek& week = header.Week;
  week.DaysPerWeek = v[0];
  week.HoursPerDay = v[1];
  // A negative pair gives a negative cut, which the check refuses.
  week.Cuts = {v[2] % kCutPairBase, v[3] % kCutPairBase, v[11], v[12],
               v[2] / kCutPairBase, v[3] / kCutPairBase};
  week.TeacherMaxHours = v[4];
  week.TeacherMinHours = v[5];
  header.SubjectNames = v[6];
  header.Groups = v[7];
  header.Teachers = v[8];
  header.Rooms = v[9];
  header.Assignments = v[10];
  header.HalfHourMode = v[13];
  header.TeacherAssignments = v[14];
  header.SectionsStart = position + 1;
  return header;
}

LegacyDataLayout LegacyLayoutOf(const LegacyDataHeader& header) {
  const char letter = header.Letter;
  const std::size_t hours =
      static_cast<std::size_t>(header.Week.DaysPerWeek) * header.Week.HoursPerDay;
  LegacyDataLayout layout;
  layout.SubjectName = SubjectNameBytes(letter, header.Magic);
  layout.Resource = ResourceBytes(letter);
  // From letter "9" on, each hour keeps one code per half: 5 days of 8 hours give 80 bytes,
  // against 40 before.
  layout.Availability = letter > '8' ? 2 * hours : hours;
  layout.Assignment = AssignmentBytes(letter);
  if (letter >= 'A') layout.TeacherAssignment = 85;
  if (letter >= '4') layout.DataComment = kCommentBytes;
  if (letter >= 'D') layout.Connection = kConnectionRecordBytes;
  return layout;
}

DataFileRefusal CheckLegacyDataImage(std::string_view image, const LegacyDataHeader& header) {
  struct Count {
    int32_t Value;
    int32_t Capacity;
  };
  // The teacher-assignment value of older headers is ignored and counted as 0.
  const bool hasTeacherAssignments = header.Letter >= 'A';
  const Count counts[] = {
      {header.SubjectNames, kSubjectNameCapacity},
      {header.Groups, kResourceCapacity},
      {header.Teachers, kResourceCapacity},
      {header.Rooms, kResourceCapacity},
      {header.Assignments, kAssignmentCapacity},
      {hasTeacherAssignments ? header.TeacherAssignments : 0, kTeacherAssignmentCapacity},
  };
  for (const Count& count : counts) {
    // Each count in turn is refused as incompatible when negative, before its capacity is tested.
    if (count.Value < 0) return DataFileRefusal::Incompatible;
    if (count.Value > count.Capacity) return DataFileRefusal::TooLarge;
  }
  if (!WeekInRange(header.Week) || !InRange(header.HalfHourMode, 0, 1))
    return DataFileRefusal::Incompatible;

  const LegacyDataLayout layout = LegacyLayoutOf(header);
  // The counts that reach here are non-negative, so the cast keeps their value.
  const auto bytes = [](int32_t records, std::size_t width) {
    return static_cast<std::size_t>(records) * width;
  };
  const int32_t resources = header.Groups + header.Teachers + header.Rooms;
  // Availability blocks come one per resource, so their width is added to the record width; the
  // comment is added once.
  const std::size_t sections =
      bytes(header.SubjectNames, layout.SubjectName) +
      bytes(resources, layout.Resource + layout.Availability) +
      bytes(header.Assignments, layout.Assignment) +
      bytes(hasTeacherAssignments ? header.TeacherAssignments : 0, layout.TeacherAssignment) +
      layout.DataComment + bytes(kLegacyConnectionRecords, layout.Connection);
  // Bytes after the sections are allowed; only an image too short to hold them is refused.
  if (image.size() - header.SectionsStart < sections) return DataFileRefusal::Incompatible;
  return DataFileRefusal::None;
}

}  // namespace zuriplan
