/*
 * Checks GroupPonderation, which weighs one group's lines by their subject's weight and their
 * hours. It counts each connection only once, and then scales the sum by a divisor.
 */
#include "model/group_ponderation.h"

#include <gtest/gtest.h>

#include <string_view>
#include <tuple>

#include "platform/text/fixed_field.h"
#include "tests/model/allocated_model_fixture.h"
#include "tests/model/model_builders.h"

namespace zuriplan {
namespace {

class GroupPonderationTest : public AllocatedModel {
 protected:
  // Stores a line in the given slot with the subject, group and connection, then writes its hours
  // as text. ParseHalfHours-style text such as "1\xBD" lets a line count a half.
  void PutLine(int slot, int32_t subject, int32_t group, std::string_view hours,
               int16_t connection = kNone) {
    testing::PutAssignment(model, slot, subject, group, kNone, connection);
    SetFieldText(model.Assignments[slot].Hours, hours);
  }
};

TEST_F(GroupPonderationTest, WeighsTheGroupsHoursWithEachConnectionOnce) {
  testing::PutResource(model.Groups, 0, "1A");
  testing::PutResource(model.Groups, 1, "1B");
  // Subject names 0, 1 and 2 get weights 3, 2 and 1. These are the factors in the per-line
  // comments below.
  for (const auto& [slot, abbrev, weight] :
       {std::tuple{0, "MAT", 3}, {1, "FIS", 2}, {2, "EF", 1}}) {
    testing::PutSubjectName(model, slot, abbrev);
    model.SubjectNames[slot].Weight = static_cast<int8_t>(weight);
  }
  PutLine(0, 0, 0, "2");      // 3 x 4
  PutLine(1, 1, 0, "1", 5);   // 2 x 2
  PutLine(2, 0, 0, "3", 5);   // connection 5 counted already
  PutLine(3, 2, 0, "1\xBD");  // 1 x 3
  PutLine(4, kNone, 0, "5");  // no subject name
  PutLine(5, 0, 1, "9");      // another group
  PutLine(6, 0, kNone, "9");  // no group
  PutLine(7, 2, 0, "1", 0);   // 0 is no connection: 1 x 2
  PutLine(8, 2, 0, "1", 0);   // 1 x 2

  // Group 0 sums 12 + 4 + 3 + 2 + 2 = 23; group 1 sums 54.
  const struct {
    // The expected ponderation is the group's sum divided by the divisor, rounded down, plus one.
    // For example, 23 / 2 = 11 gives 12, and 54 / 9 = 6 gives 7.
    int group;
    int32_t divisor, ponderation;
  } cases[] = {
      {0, 1, 24}, {0, 2, 12}, {0, 23, 2}, {0, 24, 1},    {0, 0, 1},
      {0, -3, 1}, {1, 9, 7},  {2, 1, 1},  {kNone, 1, 1},
  };
  // A divisor of 0 or below gives 1. So do group 2, which has no lines, and kNone.
  for (const auto& c : cases)
    EXPECT_EQ(GroupPonderation(model, c.group, c.divisor), c.ponderation)
        << "group " << c.group << ", divisor " << c.divisor;
}

}  // namespace
}  // namespace zuriplan
