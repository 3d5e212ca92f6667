/*
 * Tests LevelCourseHours, which looks up, for one subject and one level and course, the hours of
 * the first line with an undetermined teacher whose group has that level and course. The fixture
 * writes group levels and courses, and lines holding only abbreviation and hours texts, so the
 * lookup must match by text. The results are counted in halves: a line of "3" hours gives 6.
 */
#include "model/level_course_hours.h"

#include <gtest/gtest.h>

#include <string_view>

#include "platform/text/fixed_field.h"
#include "tests/model/allocated_model_fixture.h"
#include "tests/model/model_builders.h"

namespace zuriplan {
namespace {

class LevelCourseHoursTest : public AllocatedModel {
 protected:
  // Sets a group's abbreviation, level and course texts in the given slot.
  void PutGroup(int slot, std::string_view abbrev, std::string_view level,
                std::string_view course) {
    testing::PutResource(model.Groups, slot, abbrev);
    SetFieldText(model.Groups[slot].Level(), Resource::kLevelSize, level);
    SetFieldText(model.Groups[slot].Course(), Resource::kCourseSize, course);
  }

  void PutLine(int slot, std::string_view subject, std::string_view group, std::string_view teacher,
               std::string_view hours) {
    // All references are left unresolved; only the texts written below tie the line to its
    // subject, group and teacher.
    testing::PutAssignment(model, slot, kNone, kNone, kNone);
    Assignment& line = model.Assignments[slot];
    SetFieldText(line.SubjectAbbrev, subject);
    SetFieldText(line.GroupAbbrev, group);
    SetFieldText(line.TeacherAbbrev, teacher);
    SetFieldText(line.Hours, hours);
  }
};

TEST_F(LevelCourseHoursTest, TakesTheFirstUndeterminedLineOfAGroupOfTheLevelAndCourse) {
  PutGroup(0, "1A", "ESO", "1");
  PutGroup(1, "1B", "ESO", "1");
  PutGroup(2, "2A", "ESO", "2");
  PutGroup(3, "B1", "BACHI", "1");
  PutGroup(4, "9Z", "ESO", "3");
  // Setting Id to kNone frees the slot, so its line must not count.
  model.Groups[4].Id = kNone;           // freed
  PutLine(0, "MAT", "1A", "ANA", "4");  // a determined teacher gives no share
  PutLine(1, "MAT", "1B", "*", "3");
  PutLine(2, "MAT", "1B", "*", "5");  // later than line 1
  PutLine(3, "FIS", "2A", "*PR", "2\xBD");
  PutLine(4, "HIS", "B1", "*", "2");
  PutLine(5, "LEN", "9Z", "*", "1");

  const struct {
    std::string_view subject, level, course;
    int32_t hours;
  } cases[] = {
      {"MAT", "ESO", "1", 6},        // 1A has none; 1B's first
      {"MAT", "ESO", "2", 0},        // no such line in 2A
      {"FIS", "ESO", "2", 5},        // "*PR" is undetermined too
      {"HIS", "BACHILLER", "1", 4},  // levels compare on 5 characters
      {"HIS", "BACH", "1", 0},
      {"MAT", "ESO", "1X", 0},
      {"mat", "ESO", "1", 0},  // abbreviations compare with their case
      {"LEN", "ESO", "3", 0},  // a free group slot
      {"", "", "", 0},
  };
  // The stream output names the failing case.
  for (const auto& c : cases)
    EXPECT_EQ(LevelCourseHours(model, c.subject, c.level, c.course), c.hours)
        << c.subject << " " << c.level << " " << c.course;
}

}  // namespace
}  // namespace zuriplan
