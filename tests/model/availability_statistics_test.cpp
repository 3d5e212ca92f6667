/*
 * Checks the availability statistics: TallyGrid adds one grid into per-position AvailabilityTally
 * records, CountAvailability gathers grids from assignment lines or from groups, teachers or rooms
 * picked by abbreviation patterns, and MergedAssignmentGrid merges the lines of one connection and
 * marks which of them it took. The fixture builds a week of one day of two hours, with two
 * teachers, two groups and three lines, two of them joined in connection 5, so every grid is
 * known. CountAvailability is also checked to clear every record first, to show and then clear a
 * working status, and to leave the hourglass depth at zero.
 */
#include "model/availability_statistics.h"

#include <gtest/gtest.h>

#include "platform/host/scripted_host.h"
#include "platform/text/fixed_field.h"
#include "tests/model/allocated_model_fixture.h"
#include "tests/model/model_builders.h"

namespace zuriplan {
namespace {

// Copies the given characters over the start of a free grid; cells past the end of the string stay
// free.
AvailabilityGrid GridOf(std::string_view cells) {
  AvailabilityGrid grid = FreeGrid();
  std::copy(cells.begin(), cells.end(), grid.begin());
  return grid;
}

TEST(TallyGrid, AddsUsableAndForbiddenHalvesPerDayAndHour) {
  TimetableModel model;
  model.Parameters.DaysPerWeek = 2;
  model.Parameters.HoursPerDay = 2;
  AvailabilityTotals totals{};
  const AvailabilityGrid grid = GridOf(
      ".xpz"
      "a?ox"
      "xxxx");  // "?" counts nowhere
  // Tallied twice, so every count is even; the third row of characters lies past a week of 2 days
  // of 2 hours and adds nothing.
  TallyGrid(model, grid, totals);
  TallyGrid(model, grid, totals);
  EXPECT_EQ(totals[0], (AvailabilityTally{2, 0, 0, 2}));
  EXPECT_EQ(totals[1], (AvailabilityTally{2, 0, 0, 2}));
  EXPECT_EQ(totals[2], (AvailabilityTally{2, 0, 0, 0}));
  EXPECT_EQ(totals[3], (AvailabilityTally{2, 0, 0, 2}));
  EXPECT_EQ(totals[4], AvailabilityTally{}) << "beyond the week";
}

// One day of two hours. Line 0 alone; lines 1 and 2 form connection 5; slot 3 is free.
class CountAvailabilityTest : public AllocatedModel {
 protected:
  void SetUp() override {
    AllocatedModel::SetUp();
    model.Parameters.DaysPerWeek = 1;
    model.Parameters.HoursPerDay = 2;
    testing::PutResource(model.Teachers, 0, "ANA");
    testing::PutResource(model.Teachers, 1, "BEA");
    testing::PutResource(model.Groups, 0, "1A");
    testing::PutResource(model.Groups, 1, "2B");
    model.Teachers[0].Availability[0] = 'x';
    model.Teachers[1].Availability[2] = 'z';
    model.Groups[1].Availability[1] = 'x';
    PutLine(0, "MAT", 0, 0, kNone);
    PutLine(1, "FIS", 0, 1, 5);
    PutLine(2, "FIS", 1, 0, 5);
    model.AssignmentCount = 4;
  }

  void PutLine(int slot, std::string_view subject, int32_t group, int32_t teacher,
               int16_t connection) {
    testing::PutAssignment(model, slot, kNone, group, teacher, connection);
    Assignment& line = model.Assignments[slot];
    SetFieldText(line.SubjectAbbrev, subject);
    // The line carries its group's and its teacher's abbreviations as text, and the patterns are
    // matched against that text.
    SetFieldText(line.GroupAbbrev, FieldText(model.Groups[group].Abbrev));
    SetFieldText(line.TeacherAbbrev, FieldText(model.Teachers[teacher].Abbrev));
  }

  AvailabilityTotals Count(AbbrevPatterns patterns, AvailabilitySource source) {
    AvailabilityTotals totals;
    // Filled with 9s so the check below shows that CountAvailability clears every record itself
    // rather than adding to what the caller passed in.
    totals.fill(AvailabilityTally{9, 9, 9, 9});
    CountAvailability(model, host, messages, patterns, source, totals);
    EXPECT_EQ(totals[2], AvailabilityTally{}) << "every record is zeroed first";
    return totals;
  }

  ScriptedHost host;
  Messages messages;
};

TEST_F(CountAvailabilityTest, CountsMatchingLinesAndEachConnectionOnce) {
  // Line 0: "x..."; connection 5: teacher 1, group 0, group 1, teacher 0 give "xxz.".
  AvailabilityTotals totals = Count({"*", "*", "*", "*"}, AvailabilitySource::AssignmentLines);
  EXPECT_EQ(totals[0], (AvailabilityTally{0, 2, 1, 1}));
  EXPECT_EQ(totals[1], (AvailabilityTally{1, 1, 2, 0}));

  // Line 1 brings its connection in, and line 2 is then counted already.
  totals = Count({"FIS", "*", "*", "*"}, AvailabilitySource::AssignmentLines);
  EXPECT_EQ(totals[0], (AvailabilityTally{0, 1, 0, 1}));
  EXPECT_EQ(totals[1], (AvailabilityTally{0, 1, 1, 0}));

  // Each call shows the working text in status field 0 and then clears it, so the two calls leave
  // two such pairs.
  EXPECT_EQ(host.StatusTexts[0],
            (std::vector<std::string>{" - Trabajando . . .", "", " - Trabajando . . .", ""}));
  EXPECT_EQ(host.HourglassDepth, 0);
}

TEST_F(CountAvailabilityTest, CountsTheGridsOfMatchingResources) {
  const struct {
    AbbrevPatterns patterns;
    AvailabilitySource source;
    AvailabilityTally firstHour, secondHour;
  } cases[] = {
      {{"", "1*", "", ""}, AvailabilitySource::Groups, {1, 0, 1, 0}, {1, 0, 1, 0}},
      {{"", "*", "", ""}, AvailabilitySource::Groups, {2, 0, 1, 1}, {2, 0, 2, 0}},
      {{"", "", "B*", ""}, AvailabilitySource::Teachers, {1, 0, 1, 0}, {0, 1, 1, 0}},
      {{"", "", "", "*"}, AvailabilitySource::Rooms, {}, {}},
  };
  // Each resource source reads only the pattern in its own position, groups the second and
  // teachers the third; no room is set up here, so even "*" counts nothing for rooms.
  for (const auto& c : cases) {
    const AvailabilityTotals totals = Count(c.patterns, c.source);
    EXPECT_EQ(totals[0], c.firstHour) << static_cast<int>(c.source);
    EXPECT_EQ(totals[1], c.secondHour) << static_cast<int>(c.source);
  }
}

TEST_F(CountAvailabilityTest, MergedAssignmentGridMarksTheMatchingLinesOfTheConnection) {
  CountedLines counted;
  AvailabilityGrid grid;
  MergedAssignmentGrid(model, 1, {"*", "*", "ANA", "*"}, grid, counted);
  EXPECT_EQ(std::string(grid.data(), 4), "xxz.");
  EXPECT_EQ(grid[4], '.');
  EXPECT_TRUE(counted[1]);
  EXPECT_TRUE(counted[2]);
  EXPECT_FALSE(counted[0]);
  counted.reset();
  MergedAssignmentGrid(model, 1, {"*", "*", "CAR", "*"}, grid, counted);
  EXPECT_TRUE(counted[1]) << "the line itself";
  EXPECT_FALSE(counted[2]);
}

}  // namespace
}  // namespace zuriplan
