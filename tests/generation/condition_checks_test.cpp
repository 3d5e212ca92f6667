#include "generation/condition_checks.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/generation/generation_fixture.h"

namespace zuriplan {
namespace {

using testing::GenerationFixture;

class ConditionChecksTest : public GenerationFixture {
 protected:
  void SetUp() override {
    GenerationFixture::SetUp();
    Line(0, 0, 0, 0);
  }
  void SetCodes(char* availability, int first, int end, char code) {
    std::fill(availability + first, availability + end, code);
  }
};

TEST_F(ConditionChecksTest, PreferencesAtTheirLevels) {
  // Who marks hours 2 (cells 4 and 5) of every day, and with what.
  struct Case {
    int prohibitionsOn, advanced, level;
    char who;  // Teacher, Group, Room availability; Line's own code; Counting rule of the teacher
    char code;
    int expected;
  };
  const Case cases[] = {
      {1, 0, 1, 'T', 'p', 0},
      {1, 0, 0, 'T', 'p', 1},
      {1, 0, 1, 'L', 'p', 1},
      {1, 0, 0, 'L', 'p', 1},
      {1, 0, 1, 'R', 'p', 0},
      {1, 0, 1, 'T', 'x', 0},
      {1, 0, 0, 'T', 'x', 0},
      {1, 0, 0, 'L', 'x', 0},
      {1, 0, 1, 'T', '.', 1},
      {1, 0, 1, 'G', 'o', 2},
      {1, 0, 1, 'L', 'o', 1},  // the line's own marks are not merged
      {0, 0, 1, 'T', 'x', 1},
      {0, 0, 0, 'T', 'x', 1},
      {0, 0, 1, 'T', 'z', 0},
      {0, 0, 0, 'L', 'z', 0},
      {1, 1, 1, 'T', 'x', 1},
      {1, 1, 1, 'T', 'z', 0},
      {0, 0, 0, 'G', 'o', 1},  // with prohibitions off nothing is desired
      // "5?(2,3)": hour 2 free on all five days; taking it breaks the rule of that kind.
      {1, 0, 0, 'C', 'x', 0},
      {1, 0, 0, 'C', 'p', 1},
      {1, 0, 1, 'C', 'p', 0},
      {0, 0, 1, 'C', 'x', 1},
      {0, 0, 1, 'C', 'z', 0}};
  const int s = AddSession(0, 0, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.who << c.code << " level " << c.level << " prohibitions "
                                      << c.prohibitionsOn << " advanced " << c.advanced);
    for (Resource* r : {&model.Teachers[0], &model.Groups[0], &model.Rooms[0]}) {
      SetCodes(r->Availability, 0, kWeekCells, '.');
      SetFieldText(r->Restrictions, "");
    }
    SetFieldText(model.Assignments[0].Restrictions, "");
    Run().Parameters.ProhibitionsOn = c.prohibitionsOn;
    Run().Parameters.AdvancedMode = c.advanced;
    const std::string rule = std::string(c.who == 'C' ? "5" : "@") + c.code + "46";
    switch (c.who) {
      case 'T':
        SetCodes(model.Teachers[0].Availability, 4, 6, c.code);
        break;
      case 'G':
        SetCodes(model.Groups[0].Availability, 4, 6, c.code);
        break;
      case 'R':
        SetCodes(model.Rooms[0].Availability, 4, 6, c.code);
        break;
      case 'L':
        SetFieldText(model.Assignments[0].Restrictions, rule);
        break;
      case 'C':
        SetFieldText(model.Teachers[0].Restrictions, rule);
        break;
    }
    Run().DataChanged();
    EXPECT_EQ(CheckPreferences(Run(), s, 4, c.level), c.expected);
    EXPECT_EQ(CheckPreferences(Run(), s, 0, c.level), 1) << "an unmarked hour";
  }
}

TEST_F(ConditionChecksTest, ContiguityKeepsTheTeachersDayTogether) {
  model.Parameters.Cuts[0] = 3;  // a morning band of hours 0..2 and an afternoon one
  Run().Parameters.ContiguityDesired = 2;
  Line(1, 1, 0, 1);
  Placed(1, 1, 0, 1, 0);  // the teacher's hour 0 of Monday
  const int s = AddSession(0, 0, 0, 0);

  EXPECT_EQ(CheckContiguity(Run(), s, 8, 1), 0) << "alone in the afternoon of a day with classes";
  EXPECT_EQ(CheckContiguity(Run(), s, 12 + 8, 1), 1) << "a day without classes";
  EXPECT_EQ(CheckContiguity(Run(), s, 2, 1), 1) << "next to the morning class";
  EXPECT_EQ(CheckContiguity(Run(), s, 8, 0), 1) << "level 0 accepts";

  // A gap is accepted while the teacher has cells enough left to teach, unless it is opened at
  // the strict level.
  EXPECT_EQ(CheckContiguity(Run(), s, 4, 1), 1);
  EXPECT_EQ(CheckContiguity(Run(), s, 4, kStrictContiguity), 0);
  tables.TeacherLoads[0] = 6;  // 2 cells left after this one
  EXPECT_EQ(CheckContiguity(Run(), s, 4, 1), 0);
  EXPECT_EQ(CheckContiguity(Run(), s, 2, 1), 1);

  // Closing a gap is accepted even so; at the strict level any gap left in the week refuses.
  Line(2, 2, 0, 2);
  Placed(2, 2, 0, 2, 4);
  EXPECT_EQ(CheckContiguity(Run(), s, 2, 2), 1);
  EXPECT_EQ(CheckContiguity(Run(), s, 2, kStrictContiguity), 1);
  Placed(2, 2, 0, 2, 24 + 0);
  Placed(2, 2, 0, 2, 24 + 4);  // Wednesday's gap
  EXPECT_EQ(CheckContiguity(Run(), s, 2, kStrictContiguity), 0);
}

TEST_F(ConditionChecksTest, ContiguityJudgesABlockOnceAndAPlacedBlockWithoutItself) {
  Run().Parameters.ContiguityDesired = 2;
  Line(1, 1, 0, 1);
  Placed(1, 1, 0, 1, 4);  // hour 2
  const int block = Block(0, 0, 0, 0, 2);
  ASSERT_EQ(PlaceRing(model, block, 0), 0);  // hours 0 and 1, right before it
  for (int unit : {block, block + 1})
    EXPECT_EQ(CheckContiguity(Run(), unit, 0, kStrictContiguity), 1) << unit;
  RemoveRing(model, block);
  EXPECT_EQ(CheckContiguity(Run(), block, 0, kStrictContiguity), 1);
  EXPECT_EQ(CheckContiguity(Run(), block, 6, kStrictContiguity), 1) << "hours 3 and 4 leave none";
  EXPECT_EQ(CheckContiguity(Run(), block, 8, kStrictContiguity), 0) << "hours 4 and 5 leave 1";
}

TEST_F(ConditionChecksTest, ContiguityJoinsOddHalfHoursToTheGroupAtAHalfHour) {
  Week(5, 6, 1);
  Line(1, 0, 1, 1);
  const int before = Block(1, 0, 1, 1, 3);
  ASSERT_EQ(PlaceRing(model, before, 0), 0);  // the group's cells 0..2
  const int s = Block(0, 0, 2, 0, 3);         // a teacher with no other class
  EXPECT_EQ(CheckContiguity(Run(), s, 3, 1), 1) << "right after the half hour";
  EXPECT_EQ(CheckContiguity(Run(), s, 4, 1), 0);
  EXPECT_EQ(CheckContiguity(Run(), s, 5, 1), 0);

  RemoveRing(model, before);
  ASSERT_EQ(PlaceRing(model, before, 7), 0);  // cells 7..9
  EXPECT_EQ(CheckContiguity(Run(), s, 4, 1), 1) << "right before the half hour";
  EXPECT_EQ(CheckContiguity(Run(), s, 3, 1), 0);
}

TEST_F(ConditionChecksTest, DailyMinimumAndMaximum) {
  model.Teachers[0].MinHours = 2;
  SetFieldText(Line(0, 0, 0, 0).Hours, "10");  // 20 cells a week: 4 a day on 5 days
  for (int line = 1; line <= 3; ++line) Line(line, line, 0, line);
  const int s = AddSession(0, 0, 0, 0);

  EXPECT_EQ(CheckDailyMinimum(Run(), -1, s, 4, 1), 1) << "a first hour";
  Placed(1, 1, 0, 1, 0);
  EXPECT_EQ(CheckDailyMinimum(Run(), -1, s, 4, 1), 1) << "a second hour";
  Placed(2, 2, 0, 2, 2);
  // A third hour leaves (20 - 6) / 4 open days = 3 cells a day for the others, below 4.
  EXPECT_EQ(CheckDailyMinimum(Run(), -1, s, 4, 1), 0);
  EXPECT_EQ(CheckDailyMinimum(Run(), -1, s, 4, 0), 1);
  EXPECT_EQ(CheckDailyMinimum(Run(), kNone, s, 12 + 4, 1), 1) << "a first hour of Tuesday";

  // A heavier week leaves enough, and so does one whose other days cannot hold the minimum.
  SetFieldText(model.Assignments[0].Hours, "20");
  run = std::make_unique<GenerationContext>(model, tables);  // a new run: the cache is empty
  EXPECT_EQ(CheckDailyMinimum(Run(), -1, s, 4, 1), 1);
  SetFieldText(model.Assignments[0].Hours, "10");
  std::fill(model.Teachers[0].Availability + 12, model.Teachers[0].Availability + 60, 'x');
  run = std::make_unique<GenerationContext>(model, tables);
  EXPECT_EQ(CheckDailyMinimum(Run(), -1, s, 4, 1), 1);

  // The maximum: at most 2 hours on a day with more than one session.
  model.Teachers[0].MaxHours = 2;
  EXPECT_EQ(CheckDailyMinimum(Run(), -1, s, 4, 1), 0);
  EXPECT_EQ(CheckDailyMinimum(Run(), -1, -1, -1, 1), 1) << "the week as it stands";
  Placed(3, 3, 0, 3, 6);
  EXPECT_EQ(CheckDailyMinimum(Run(), 0, -1, -1, 1), 0);
  // A placed session is judged without counting itself twice: with it Monday holds 8 cells.
  model.Teachers[0].MaxHours = 4;
  const int placed = Placed(0, 0, 0, 0, 8);
  EXPECT_EQ(CheckDailyMinimum(Run(), -1, placed, 8, 1), 1);
  model.Teachers[0].MaxHours = 3;
  EXPECT_EQ(CheckDailyMinimum(Run(), -1, placed, 8, 1), 0);
}

TEST_F(ConditionChecksTest, DailyLimitsAreInHoursInHalfHourMode) {
  Week(5, 6, 1);
  model.Teachers[0].MaxHours = 2;  // 4 half-hours
  for (int line = 1; line <= 3; ++line) {
    Line(line, line, 0, line);
    Placed(line, line, 0, line, line - 1);
  }
  const int s = AddSession(0, 0, 0, 0);
  EXPECT_EQ(CheckDailyMinimum(Run(), -1, s, 3, 1), 1) << "a fourth half-hour";
  EXPECT_EQ(CheckDailyMinimum(Run(), -1, Block(0, 0, 0, 0, 2), 3, 1), 0) << "a fifth";
}

TEST_F(ConditionChecksTest, WeightingOfTheGroupsDay) {
  Week(5, 10);  // 20 cells a day: with factor 1 heavy subjects go in the first or last 4
  tables.GroupPonderationTable[0] = 1;
  for (int line = 0; line < 3; ++line) Line(line, 0, line, line);
  model.SubjectNames[0].Weight = 5;  // heavy
  model.SubjectNames[1].Weight = 1;  // light
  model.SubjectNames[2].Weight = 3;  // neither
  const int heavy = AddSession(0, 0, 0, 0);
  const int light = AddSession(1, 0, 1, 1);
  const int middle = AddSession(2, 0, 2, 2);

  struct Case {
    char rule;
    int session, cell, expected;
  };
  const Case cases[] = {{'P', heavy, 4, 1},  {'P', heavy, 6, 0},   {'P', light, 2, 0},
                        {'P', light, 4, 1},  {'P', middle, 18, 1}, {'F', heavy, 16, 1},
                        {'F', heavy, 14, 0}, {'F', light, 18, 0},  {'F', light, 16, 1},
                        {'?', heavy, 10, 1}};
  for (const Case& c : cases) {
    Run().Parameters.HeavySubjectRule = c.rule;
    EXPECT_EQ(CheckWeighting(Run(), c.session, c.cell, 1), c.expected)
        << c.rule << " session " << c.session << " at " << c.cell;
    EXPECT_EQ(CheckWeighting(Run(), c.session, c.cell, 0), 1);
  }

  // Alternate: a heavy subject never next to a heavy one, a light one never next to a light one.
  Run().Parameters.HeavySubjectRule = 'A';
  Line(3, 0, 3, 3);
  model.SubjectNames[3].Weight = 5;
  const int placedHeavy = Placed(3, 0, 3, 3, 4);  // cells 4 and 5
  EXPECT_EQ(CheckWeighting(Run(), heavy, 2, 1), 0);
  EXPECT_EQ(CheckWeighting(Run(), heavy, 6, 1), 0);
  EXPECT_EQ(CheckWeighting(Run(), heavy, 8, 1), 1);
  EXPECT_EQ(CheckWeighting(Run(), light, 2, 1), 1);
  EXPECT_EQ(CheckWeighting(Run(), placedHeavy, 4, 1), 1) << "not next to itself";

  // The day's weighted cells: 10 placed and 10 more fit 20 usable cells, not 19.
  Run().Parameters.HeavySubjectRule = '?';
  EXPECT_EQ(CheckWeighting(Run(), heavy, 8, 1), 1);
  model.Groups[0].Availability[19] = 'x';
  EXPECT_EQ(CheckWeighting(Run(), heavy, 8, 1), 0);
  EXPECT_EQ(CheckWeighting(Run(), heavy, 20 + 8, 1), 1) << "another day";
  tables.GroupPonderationTable[0] = 2;
  EXPECT_EQ(CheckWeighting(Run(), heavy, 8, 1), 1) << "factor 2 is not weighed";
}

}  // namespace
}  // namespace zuriplan
