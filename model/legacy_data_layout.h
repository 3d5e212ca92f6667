// The layout of the data files of format letters "2" to "G": a text header (the magic token and
// 15 integers) and then the sections, whose record widths depend on the letter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/data_file_format.h"

namespace zuriplan {

// Letters compare in character order: "2" < "9" < "A" < "G".
inline bool LetterIn(char letter, char first, char last) {
  return letter >= first && letter <= last;
}

struct LegacyDataHeader {
  std::string Magic;
  char Letter = 0;
  DataFileWeek Week;
  int32_t HalfHourMode = 0;
  int32_t SubjectNames = 0;
  int32_t Groups = 0;
  int32_t Teachers = 0;
  int32_t Rooms = 0;
  int32_t Assignments = 0;
  int32_t TeacherAssignments = 0;  // rows of letters "A" and later only
  std::size_t SectionsStart = 0;   // one byte after the last integer
};

// The header as a formatted scan reads it: the magic and 15 integers (days, hours per day, A, B,
// teacher daily maximum and minimum, subject names, groups, teachers, rooms, lines, cut 3, cut 4,
// half hours, teacher-assignment rows). Cuts 1 and 5 are A modulo 21 and A / 21, cuts 2 and 6
// likewise of B. Nothing when the text cannot be read so or the magic is not of a legacy letter.
std::optional<LegacyDataHeader> ScanLegacyDataHeader(std::string_view image);

// Record widths of a header's sections; 0 for a section its letter lacks.
struct LegacyDataLayout {
  std::size_t SubjectName = 0;
  std::size_t Resource = 0;
  std::size_t Availability = 0;  // the block that follows the records, per resource
  std::size_t Assignment = 0;
  std::size_t TeacherAssignment = 0;
  std::size_t DataComment = 0;
  std::size_t Connection = 0;
};
LegacyDataLayout LegacyLayoutOf(const LegacyDataHeader& header);

inline constexpr int kLegacyConnectionRecords = kConnectionCapacity;

// Whether the header's values can be right (as the current reader checks its own) and the image
// holds every section in full.
DataFileRefusal CheckLegacyDataImage(std::string_view image, const LegacyDataHeader& header);

}  // namespace zuriplan
