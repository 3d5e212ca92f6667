// The layout of the DataFile: a text header (the magic token and 30 integers, each followed by one
// blank) and then twelve binary sections whose record counts the header gives. Every file is
// written with the format letter "I"; "H" differs only in the layout of its cell texts; letters "2"
// to "G" are the legacy formats.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/timetable_model.h"

namespace zuriplan {

inline constexpr std::string_view kDataFileMagic = "VEMORA-VI.00E";
inline constexpr std::string_view kDataFileMagicStem = "VEMORA-V";  // compared ignoring case
inline constexpr std::size_t kFormatLetterPosition = 8;
inline constexpr char kOldestFormatLetter = '2';
inline constexpr char kNewestLegacyFormatLetter = 'G';
inline constexpr char kOldCellTextFormatLetter = 'H';
inline constexpr int kDataFileHeaderIntegers = 30;

// The header's integers, in file order; the last five are reserved (written 0, read and ignored).
enum class HeaderField {
  DaysPerWeek,
  HoursPerDay,
  SubjectNames,
  Groups,
  Teachers,
  Rooms,
  Assignments,
  TeacherAssignments,
  LastSession,
  CellTexts,
  Cut1,
  TeacherMaxHours = Cut1 + 6,
  TeacherMinHours,
  HalfHourMode,
  MidHourStarts,
  CrossTableView,
  UndeterminedTeachers,
  UndeterminedRooms,
  FlexibleConnections,
  PreferenceMacros,
};

struct DataFileHeader {
  std::string Magic;
  std::array<int32_t, kDataFileHeaderIntegers> Values{};

  int32_t& operator[](HeaderField field) { return Values[static_cast<int>(field)]; }
  int32_t operator[](HeaderField field) const { return Values[static_cast<int>(field)]; }
};

// The shape of the week and the teachers' daily limits that a header carries in every format;
// they take precedence over the copies in the data file's own ConfigFile.
struct DataFileWeek {
  int32_t DaysPerWeek = 5;
  int32_t HoursPerDay = 6;
  std::array<int32_t, 6> Cuts{};
  int32_t TeacherMaxHours = 5;
  int32_t TeacherMinHours = 2;

  bool operator==(const DataFileWeek&) const = default;
};

void ApplyDataFileWeek(const DataFileWeek& week, GeneralParameters& parameters);
DataFileWeek ParametersWeek(const GeneralParameters& parameters);

// Why a file is refused: "SArchivNoComp" for one that is not a data file of a known shape,
// "SArchivNoCabe" for one whose tables exceed the capacities.
enum class DataFileRefusal { None, Incompatible, TooLarge };

// The ninth character of a magic token, or 0 when the token is shorter.
char FormatLetter(std::string_view magic);

// Its first eight characters are "VEMORA-V" in any case and its format letter is not below "2".
bool IsDataFileMagic(std::string_view magic);

// Cell texts placed in a cell (CellPosition not -1), over every slot: those the file holds.
int32_t CountPlacedCellTexts(const TimetableModel& model);

// The header of the model as the writer puts it: the magic with letter "I", the parameters and
// the counts of the tables, each within its capacity.
DataFileHeader MakeDataFileHeader(const TimetableModel& model);

// The header text: the magic, one blank, then each integer followed by one blank.
std::string FormatDataFileHeader(const DataFileHeader& header);

// The magic token as a formatted scan reads it (leading blanks skipped, up to the next blank);
// position moves past it. Nothing when there is no token or it is too long to be a magic.
std::optional<std::string> ScanMagicToken(std::string_view image, std::size_t& position);

// A decimal integer with an optional sign, after optional blanks, as "%d" reads it; position
// moves past it. Nothing when there is none or it does not fit 32 bits.
std::optional<int32_t> ScanHeaderInteger(std::string_view text, std::size_t& position);

// A current-format header scanned from the start of image: the magic and 30 integers, each after
// optional blanks; the sections start one byte after the last integer. Nothing when the text
// cannot be read so, or an integer does not fit 32 bits.
struct ScannedHeader {
  DataFileHeader Header;
  std::size_t SectionsStart = 0;
};
std::optional<ScannedHeader> ScanCurrentHeader(std::string_view image);

// Whether the values of a current-format header can be right: counts within the capacities
// (TooLarge), no negative count, and days, hours, cuts, limits and flags in their ranges
// (Incompatible).
DataFileRefusal CheckCurrentHeader(const DataFileHeader& header);

DataFileWeek HeaderWeek(const DataFileHeader& header);

// Days 1..7, hours 1..20, daily limits and cuts 0..20.
bool WeekInRange(const DataFileWeek& week);

// The binary sections in file order.
enum class DataFileSection {
  SubjectNames,
  Groups,
  Teachers,
  Rooms,
  Assignments,
  TeacherAssignments,
  Connections,
  DataComment,
  Sessions,
  SolutionComment,
  CellTexts,
  ResourceComments,
};
inline constexpr int kDataFileSectionCount = 12;

std::size_t SectionRecordBytes(DataFileSection section);

// Records of the section that the header announces: its counts, 1000 connections, one block per
// comment, LastSession + 1 sessions and one resource comment per group, teacher and room. The
// header must have passed CheckCurrentHeader.
std::size_t SectionRecordCount(const DataFileHeader& header, DataFileSection section);

// Bytes of all twelve sections together.
std::size_t SectionsBytes(const DataFileHeader& header);

}  // namespace zuriplan
