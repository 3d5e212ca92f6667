/*
 * Checks WorkTableAssignmentRows::WriteTeacher against asig.dbf as read by a separate Python
 * dbfread script, so the test sees what the file holds rather than what the table object reports.
 */
#include "database/assignment_teacher_rows.h"

#include <sstream>

#include "tests/database/row_hooks_fixture.h"
#include "tests/dbf/script_runner.h"

namespace zuriplan::testing {
namespace {

using dbf::testing::kPython;
using dbf::testing::RunScriptWith;

using AssignmentTeacherRowsTest = RowHooksTest;

// The "PROF" of every row of asig.dbf by "ID", as dbfread reads the file.
std::map<std::string, std::string> TeachersById(const std::string& path) {
  // The script prints a header line of '|'-separated field names, each cut at its first space,
  // then one '|'-separated line per row; rows are keyed by their ID text.
  std::istringstream lines(RunScriptWith(kPython, "read_with_dbfread.py", {path}));
  std::string line;
  std::getline(lines, line);
  std::vector<std::string> names;
  for (std::istringstream header(line); std::getline(header, line, '|');)
    names.push_back(line.substr(0, line.find(' ')));
  const auto column = [&](const char* name) {
    // A missing name gives names.size(), which values.at() then rejects by throwing.
    return std::find(names.begin(), names.end(), name) - names.begin();
  };
  std::map<std::string, std::string> teachers;
  while (std::getline(lines, line)) {
    std::vector<std::string> values;
    for (std::istringstream row(line); std::getline(row, line, '|');) values.push_back(line);
    teachers[values.at(column("ID"))] = values.at(column("PROF"));
  }
  return teachers;
}

TEST_F(AssignmentTeacherRowsTest, TheRowOfTheLineTakesTheTeacher) {
  WorkTableAssignmentRows rows(dataMod);
  ASSERT_EQ(TeachersById((dir.Path() / "asig.dbf").string()).at("1"), "LUIS");
  // Row 0 and row 2 are checked below as well; all three end up with the new teacher.
  rows.WriteTeacher(1, "ANA");
  rows.WriteTeacher(77, "ANA");  // no such row: nothing
  EXPECT_FALSE(dataMod.BulkWriting);
  EXPECT_TRUE(entry.Log.Calls.empty()) << "the row hooks waited";
  const std::string path = (dir.Path() / "asig.dbf").string();
  // The file is read only after the table is closed.
  dataMod.TablaAsig.Close();
  const auto teachers = TeachersById(path);
  EXPECT_EQ(teachers.at("0"), "ANA");
  EXPECT_EQ(teachers.at("1"), "ANA");
  EXPECT_EQ(teachers.at("2"), "ANA");
  // Once the table is closed a write has no effect on the file.
  rows.WriteTeacher(0, "LUIS");  // the table closed: nothing
  EXPECT_EQ(TeachersById(path).at("0"), "ANA");
}

}  // namespace
}  // namespace zuriplan::testing
