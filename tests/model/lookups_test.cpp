#include "model/lookups.h"

#include <gtest/gtest.h>

#include "model_builders.h"

namespace zuriplan {
namespace {

using testing::PutAssignment;
using testing::PutResource;
using testing::PutSubjectName;

class LookupsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(AllocateModel(model), 1); }
  void TearDown() override { FreeModel(model); }
  TimetableModel model;
};

TEST_F(LookupsTest, FindResourceByAbbrev) {
  PutResource(model.Teachers, 0, "ANA");
  PutResource(model.Teachers, 1, "BEA");
  PutResource(model.Teachers, 3, "ANTO");         // slot 2 stays free below the count
  SetFieldText(model.Teachers[6].Abbrev, "ZOE");  // beyond the count: never searched

  const struct {
    const char* abbrev;
    int skip;
    int32_t expected;
  } cases[] = {
      {"BEA", -1, 1},      {"ANTO", -1, 3},    {"BEA", 0, 1},
      {"ANA", 0, kOpen},  // only the skipped record carries it: it matches itself as a pattern
      {"AN*", -1, kOpen},  {"*TO", -1, kOpen}, {"*", -1, kOpen},
      {"X*", -1, kNone},   {"", -1, kNone},    {"ana", -1, kNone},
      {"CARL", -1, kNone}, {"ZOE", -1, kNone},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindResourceByAbbrev(model.Teachers, c.abbrev, c.skip), c.expected)
        << '"' << c.abbrev << "\" skip " << c.skip;
  }
  // "*" alone is open only while the table has records below its count.
  EXPECT_EQ(FindResourceByAbbrev(model.Rooms, "*", -1), kNone);
  model.Rooms.Count = 1;  // one free slot
  EXPECT_EQ(FindResourceByAbbrev(model.Rooms, "*", -1), kOpen);
}

TEST_F(LookupsTest, FindSubjectName) {
  PutSubjectName(model, 0, "MAT");
  PutSubjectName(model, 2, "LEN");  // slot 1 is free, its Abbrev empty

  EXPECT_EQ(FindSubjectName(model, "", -1), kNone);
  EXPECT_EQ(FindSubjectName(model, "LEN", -1), 2);
  EXPECT_EQ(FindSubjectName(model, "LEN", 2), kNone);
  EXPECT_EQ(FindSubjectName(model, "M*", -1), kNone);  // no wildcard
}

// Subjects MAT 0, LEN 1; groups 1A 0, 1B 1; teachers ANA 0, BEA 1.
class FindAssignmentTest : public LookupsTest {
 protected:
  void SetUp() override {
    LookupsTest::SetUp();
    PutSubjectName(model, 0, "MAT");
    PutSubjectName(model, 1, "LEN");
    PutResource(model.Groups, 0, "1A");
    PutResource(model.Groups, 1, "1B");
    PutResource(model.Teachers, 0, "ANA");
    PutResource(model.Teachers, 1, "BEA");
    PutAssignment(model, 0, 0, 0, 0);
    PutAssignment(model, 1, 0, 0, 0, 5);
    PutAssignment(model, 2, 1, 1, kOpen);  // undetermined teacher
    // Slot 3 free; it must not end the search.
    PutAssignment(model, 4, kNone, 0, kNone);
    PutAssignment(model, 5, 1, 0, kNone);
    PutAssignment(model, 6, kNone, kNone, kNone);
  }
};

TEST_F(FindAssignmentTest, MatchesEachReferenceByItsAbbreviation) {
  const struct {
    const char* subject;
    const char* group;
    const char* teacher;
    int32_t expected;
  } cases[] = {
      {"MAT", "1A", "ANA", 0},
      {"MAT", "1A", "BEA", kNone},
      {"MAT", "1B", "ANA", kNone},
      // An undetermined teacher fits every teacher text.
      {"LEN", "1B", "ANA", 2},
      {"LEN", "1B", "XYZ", 2},
      {"LEN", "1B", "", 2},
      // An unresolved reference fits only the empty text.
      {"", "1A", "", 4},
      {"XYZ", "1A", "", kNone},
      {"LEN", "1A", "", 5},
      {"LEN", "1A", "ANA", kNone},
      {"", "", "", 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindAssignment(model, c.subject, c.group, c.teacher), c.expected)
        << c.subject << '/' << c.group << '/' << c.teacher;
  }
}

TEST_F(FindAssignmentTest, ByKeyPrefersTheConnectionNumberThenFallsBack) {
  const struct {
    const char* subject;
    const char* group;
    const char* teacher;
    int connection;
    int32_t expected;
  } cases[] = {
      {"MAT", "1A", "ANA", 5, 1}, {"MAT", "1A", "ANA", 7, 0},     {"MAT", "1A", "ANA", kNone, 0},
      {"LEN", "1B", "BEA", 5, 2}, {"MAT", "1B", "ANA", 5, kNone},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindAssignmentByKey(model, c.subject, c.group, c.teacher, c.connection), c.expected)
        << c.subject << '/' << c.group << '/' << c.teacher << " #" << c.connection;
  }
}

}  // namespace
}  // namespace zuriplan
