/*
 * Tests two things against a DataCheckFixture model. CheckTeacherAssignments checks each
 * teacher-assignment row against the subjects, groups and teachers, then compares each row's group
 * counts with the lines taught by an undetermined teacher. AddMissingTeacherAssignments adds rows
 * for such lines that have none. SetUp gives subject MAT, groups 1A and 1B both in ESO 1, and
 * teacher T1. Check returns only the findings, meaning rows with a line of 0 or more, each
 * carrying table ASIGPROF, the row's zero-based line and an item for the offending field or
 * column.
 */
#include "database/check_teacher_assignments.h"

#include <gtest/gtest.h>

#include "model/missing_teacher_assignments.h"
#include "tests/database/data_check_fixture.h"

namespace zuriplan::testing {
namespace {

class CheckTeacherAssignmentsTest : public DataCheckFixture {
 protected:
  void SetUp() override {
    DataCheckFixture::SetUp();
    PutSubject(0, "MAT");
    PutGroup(0, "1A", "ESO", "1");
    PutGroup(1, "1B", "ESO", "1", "B");
    PutResource(model.Teachers, 0, "T1");
  }

  std::vector<ErrorRow> Check() { return FindingsOf(CheckTeacherAssignments); }
};

TEST_F(CheckTeacherAssignmentsTest, EachRowNeedsAKnownSubjectLevelCourseGroupsAndTeachers) {
  struct Case {
    const char* Name;
    const char* Subject;
    const char* Level;
    const char* Course;
    std::vector<std::pair<std::string_view, int>> Columns;
    std::vector<ErrorRow> Expected;
  };
  // Each case fills slot 0 alone and lists its findings in the order the check appends them. A
  // missing level or course also fails the level/course look-up. A column with groups but no
  // teacher, or an unknown one, also leaves a sum of 1 against no lines.
  const Case cases[] = {
      {"complete", "MAT", "ESO", "1", {{"T1", 0}}, {}},
      {"no subject",
       "",
       "ESO",
       "1",
       {{"T1", 0}},
       {{"Sin asignatura en línea nº 1", "ASIGPROF", 0, 1}}},
      {"unknown subject",
       "FIS",
       "ESO",
       "1",
       {{"T1", 0}},
       {{"No existe asignatura de línea nº 1", "ASIGPROF", 0, 1}}},
      {"no level",
       "MAT",
       "",
       "1",
       {{"T1", 0}},
       {{"Sin nivel en línea nº 1", "ASIGPROF", 0, 2},
        {"No existe Nivel/Curso de línea nº 1", "ASIGPROF", 0, 2}}},
      {"no course",
       "MAT",
       "ESO",
       "",
       {{"T1", 0}},
       {{"Sin curso en línea nº 1", "ASIGPROF", 0, 3},
        {"No existe Nivel/Curso de línea nº 1", "ASIGPROF", 0, 2}}},
      {"no such course",
       "MAT",
       "ESO",
       "3",
       {{"T1", 0}},
       {{"No existe Nivel/Curso de línea nº 1", "ASIGPROF", 0, 2}}},
      {"no teacher",
       "MAT",
       "ESO",
       "1",
       {},
       {{"No se ha asignado ningún profesor en línea nº 1", "ASIGPROF", 0, 4}}},
      // The column pass: every column with groups needs a known teacher.
      {"groups without teacher",
       "MAT",
       "ESO",
       "1",
       {{"T1", 0}, {"", 1}},
       {{"Sin profesor en columna 2, línea 1.", "ASIGPROF", 0, 6},
        {"Suma de grupos en línea 1 incorrecto (puestos: 1; en asignaturas:0)", "ASIGPROF", 0, 5}}},
      {"unknown teacher",
       "MAT",
       "ESO",
       "1",
       {{"T1", 0}, {"T1", 0}, {"T9", 1}},
       {{"Profesor desconocido en columna 3 línea 1.", "ASIGPROF", 0, 8},
        {"Suma de grupos en línea 1 incorrecto (puestos: 1; en asignaturas:0)", "ASIGPROF", 0, 5}}},
  };
  // Slot 0 is cleared before each case because PutTeacherAssignment writes only the columns it is
  // given, so a longer earlier case would leave its teachers and counts behind.
  for (const Case& c : cases) {
    ResetErrorTable(*dataMod, model);
    model.TeacherAssignments[0].Id = kNone;
    std::fill(std::begin(model.TeacherAssignments[0].GroupCounts),
              std::end(model.TeacherAssignments[0].GroupCounts), 0);
    for (char(&abbrev)[5] : model.TeacherAssignments[0].TeacherAbbrevs) abbrev[0] = '\0';
    PutTeacherAssignment(0, c.Subject, c.Level, c.Course, c.Columns);
    const std::vector<ErrorRow> expectedNoGroups = c.Expected;
    std::vector<ErrorRow> found = Check();
    // Rows without group counts also lack the groups: that finding is checked on its own below.
    std::erase(found,
               ErrorRow{"No se ha asignado ningún Nº de grupos en línea nº 1", "ASIGPROF", 0, 5});
    EXPECT_EQ(found, expectedNoGroups) << c.Name;
  }
}

TEST_F(CheckTeacherAssignmentsTest, GroupCountsAddUpToTheLinesWithAnUndeterminedTeacher) {
  // Row 1 puts 2 + 1 = 3 groups in MAT ESO 1, yet only two lines of that subject and course have
  // the undetermined teacher "*", hence "puestos: 3; en asignaturas:2". Row 2's ESO 2 matches no
  // group, and its zero count gives the no-groups finding.
  PutTeacherAssignment(0, "MAT ", "ESO", "1", {{"T1", 2}, {"T1", 1}});
  PutTeacherAssignment(1, "MAT", "ESO", "2", {{"T1", 0}});
  for (const char* group : {"1A", "1B"}) {
    const int slot = AddLine({.Group = group, .Teacher = "*"});
    (void)slot;
  }
  EXPECT_EQ(Check(), (std::vector<ErrorRow>{
                         {"No existe Nivel/Curso de línea nº 2", "ASIGPROF", 1, 2},
                         {"No se ha asignado ningún Nº de grupos en línea nº 2", "ASIGPROF", 1, 5},
                         {"Suma de grupos en línea 1 incorrecto (puestos: 3; en asignaturas:2)",
                          "ASIGPROF", 0, 5}}));
  // The trailing blank of "MAT " is trimmed in the model.
  EXPECT_EQ(FieldText(model.TeacherAssignments[0].SubjectAbbrev), "MAT");

  ResetErrorTable(*dataMod, model);
  // A third "*" line, again for 1A, makes 3 lines against 3 groups, so lines count one by one and
  // not per distinct group. Slot 1's Id set to kNone makes that row skipped, so nothing is
  // reported.
  AddLine({.Group = "1A", .Teacher = "*"});
  model.TeacherAssignments[1].Id = kNone;
  EXPECT_TRUE(Check().empty());
}

TEST_F(CheckTeacherAssignmentsTest, MissingRowsAreAddedForTheirSubjectLevelAndCourse) {
  PutSubject(1, "LEN");
  PutGroup(2, "2A", "ESO", "2");
  PutTeacherAssignment(1, "MAT", "ESO", "1", {{"T1", 1}});  // slot 0 stays free
  struct Line {
    int32_t Subject;
    int32_t Group;
    std::string_view Teacher;
  };
  // Groups 0 and 1 both fall in ESO 1, so LEN needs only one new row however many of its lines
  // there are.
  for (const Line& spec : {Line{0, 1, "*"},         // MAT in ESO 1: has its row
                           Line{1, 0, "*"},         // LEN in ESO 1: added in slot 0
                           Line{1, 1, "*"},         // LEN in ESO 1 again: added already
                           Line{0, 2, "*"},         // MAT in ESO 2: added in slot 2
                           Line{1, 2, "T1"},        // a determined teacher needs no row
                           Line{1, kNone, "*"}}) {  // nor a line without a group
    // AddLine resolves the default subject and group; the indices and abbreviation are then
    // overwritten with the spec's own.
    const int slot = AddLine({.Teacher = spec.Teacher});
    model.Assignments[slot].Subject = spec.Subject;
    model.Assignments[slot].Group = spec.Group;
    SetFieldText(model.Assignments[slot].SubjectAbbrev, spec.Subject == 0 ? "MAT" : "LEN");
  }
  // Free slots are filled first: LEN ESO 1 goes into slot 0 and MAT ESO 2 into slot 2, leaving the
  // count at 3 and slot 3 unused.
  AddMissingTeacherAssignments(model);

  EXPECT_EQ(model.TeacherAssignmentCount, 3);
  const TeacherAssignment& added = model.TeacherAssignments[0];
  EXPECT_EQ(added.Id, 0);
  EXPECT_EQ(added.Subject, 1);
  EXPECT_EQ(FieldText(added.SubjectAbbrev), "LEN");
  EXPECT_EQ(FieldText(added.Level), "ESO");
  EXPECT_EQ(FieldText(added.Course), "1");
  // A new row has no teacher and no groups yet.
  EXPECT_EQ(added.Teachers[0], kNone);
  EXPECT_EQ(added.GroupCounts[0], 0);
  EXPECT_EQ(FieldText(model.TeacherAssignments[2].Course), "2");
  EXPECT_EQ(model.TeacherAssignments[3].Id, kNone);

  // With every slot used the pass stops, keeping what it added.
  for (int row = 3; row < kTeacherAssignmentCapacity; ++row)
    PutTeacherAssignment(row, "MAT", "BAC", "1", {});
  PutGroup(3, "3A", "ESO", "3");
  const int slot = AddLine({.Teacher = "*"});
  model.Assignments[slot].Subject = 0;
  model.Assignments[slot].Group = 3;
  AddMissingTeacherAssignments(model);
  EXPECT_EQ(model.TeacherAssignmentCount, kTeacherAssignmentCapacity);
}

}  // namespace
}  // namespace zuriplan::testing
