/*
 * Tests CountTeacherAssignmentUse. For a placed session of a line with an undetermined teacher, it
 * links the session to the matching teacher-assignment row and adds one to that row's use count
 * for the chosen teacher. SetUp clears every session's link and row 0's first count, so each test
 * starts from zero. Uses reads row 0's counts, and the cases show that a different chosen teacher
 * moves the count to a different entry.
 */
#include "model/teacher_assignment_use.h"

#include <gtest/gtest.h>

#include "tests/model/allocated_model_fixture.h"
#include "tests/model/data_file_builders.h"

namespace zuriplan {
namespace {

using testing::FillSchool;

// The school of data_file_builders.h: line 1 of subject LEN for group 1B has an undetermined
// teacher; teacher-assignment row 0 (LEN, 1ESO, 1) shares it between LUIS (1) and EVA (3).
class TeacherAssignmentUseTest : public AllocatedModel {
 protected:
  void SetUp() override {
    AllocatedModel::SetUp();
    FillSchool(model);
    for (Session& s : model.Sessions) s.TeacherAssignmentLine = kNone;
    model.TeacherAssignments[0].UseCounts[0] = 0;
  }
  const uint8_t* Uses() const { return model.TeacherAssignments[0].UseCounts; }
};

// Sessions 3 and 4 belong to the same line and choose the same teacher. The second call links its
// session but leaves the count at 1, because a line counts only once.
TEST_F(TeacherAssignmentUseTest, ChosenTeacherIsCountedOncePerLine) {
  CountTeacherAssignmentUse(model, 3);
  EXPECT_EQ(model.Sessions[3].TeacherAssignmentLine, 0);
  EXPECT_EQ(Uses()[0], 1);
  CountTeacherAssignmentUse(model, 4);
  EXPECT_EQ(model.Sessions[4].TeacherAssignmentLine, 0);
  EXPECT_EQ(Uses()[0], 1);
}

TEST_F(TeacherAssignmentUseTest, OtherChoiceCountsItsOwnTeacher) {
  model.Sessions[4].ChosenTeacher = 3;
  CountTeacherAssignmentUse(model, 3);
  CountTeacherAssignmentUse(model, 4);
  EXPECT_EQ(Uses()[0], 1);
  EXPECT_EQ(Uses()[1], 1);
}

// Sessions 3, 4 and 5 are each left out for their own reason, and session 6 is left as FillSchool
// built it. None of them gets a link, and the count stays 0.
TEST_F(TeacherAssignmentUseTest, SessionsThatDoNotCountLeaveEverythingAlone) {
  model.Sessions[3].StartCell = kFreeCell;  // unplaced
  model.Sessions[4].OverrideTeacher = 3;    // teacher set by hand
  model.Sessions[5].ChosenTeacher = 1;      // declared teacher LUIS
  for (const int s : {3, 4, 5, 6}) CountTeacherAssignmentUse(model, s);
  for (const int s : {3, 4, 5, 6}) EXPECT_EQ(model.Sessions[s].TeacherAssignmentLine, kNone);
  EXPECT_EQ(Uses()[0], 0);
}

// Setting group 1B's course to 2 stops it matching row 0, whose course is 1.
TEST_F(TeacherAssignmentUseTest, RowMustMatchSubjectLevelAndCourseAndBeInUse) {
  SetFieldText(model.Groups[1].Course(), Resource::kCourseSize, "2");
  CountTeacherAssignmentUse(model, 3);
  EXPECT_EQ(model.Sessions[3].TeacherAssignmentLine, kNone);

  // A free row does not match a line whose subject is unresolved.
  SetFieldText(model.Groups[1].Course(), Resource::kCourseSize, "1");
  // With the course put back, the line's subject is cleared and row 1 is made free but given the
  // same level and course. An unset subject must not pair with a free row.
  model.Assignments[1].Subject = kNone;
  model.TeacherAssignments[1].Id = kNone;
  SetFieldText(model.TeacherAssignments[1].Level, "1ESO");
  SetFieldText(model.TeacherAssignments[1].Course, "1");
  model.TeacherAssignmentCount = 2;
  CountTeacherAssignmentUse(model, 3);
  EXPECT_EQ(model.Sessions[3].TeacherAssignmentLine, kNone);
}

// The counts are single bytes, and at 255 another use leaves the count at 255 instead of wrapping
// to 0.
TEST_F(TeacherAssignmentUseTest, CountStopsAtItsTop) {
  model.TeacherAssignments[0].UseCounts[0] = 255;
  CountTeacherAssignmentUse(model, 3);
  EXPECT_EQ(Uses()[0], 255);
}

}  // namespace
}  // namespace zuriplan
