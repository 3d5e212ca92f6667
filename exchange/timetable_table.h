// The timetable table "Soluc" that both exports write for the administration program: one row
// per session of the solution, with its production index.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zuriplan {

namespace dbf {
class FileReplacement;
}
class TimetableModel;

// One row of the table; texts are Windows-1252.
struct TimetableRow {
  std::string Subject;
  std::string Teacher;
  std::string GroupAbbrev;
  std::string Shift;
  std::string Level;
  std::string Course;
  std::string GroupLetter;
  std::string Room;
  int Day = 0;      // from 1; 0 for an unplaced session
  double Hour = 0;  // from 1, ".5" for a start on the second half; 0 for an unplaced session
  double Hours = 0;

  bool operator==(const TimetableRow&) const = default;
};

// A row for every session whose assignment line is set, from session 0 up to the highest,
// with the teacher, group and room the session actually uses.
std::vector<TimetableRow> TimetableRows(const TimetableModel& model);

// Writes the table file for path with the layout of the work table "soluc" and its production
// index (tags ASIG and PROF) beside it into replacement, which puts both in place together.
// Throws DbfError, naming the file, when either cannot be written.
void StageTimetableTable(const std::filesystem::path& path, const std::vector<TimetableRow>& rows,
                         dbf::FileReplacement& replacement);

}  // namespace zuriplan
