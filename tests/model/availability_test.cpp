/*
 * Checks how availability grids are combined. MergeGrid folds one grid into another cell by cell
 * in Prohibitions or Marks mode. AssignmentAvailability merges into a free grid the grids and
 * restriction codes of a line's teacher, group and room, and those of every line in its
 * connection. CountUsableCells counts a grid's usable cells, less the cells a restriction code
 * keeps free. Codes are built from entry strings by CodeOf, and only cells inside the model's week
 * are touched or counted.
 */
#include "model/availability.h"

#include <gtest/gtest.h>

#include <string>

#include "model/restriction_code.h"
#include "tests/model/allocated_model_fixture.h"
#include "tests/model/model_builders.h"
#include "tests/model/restriction_code_support.h"

namespace zuriplan {
namespace {

using testing::CodeOf;

TEST(MergeGrid, MergesEachCodeByItsMode) {
  // In Prohibitions mode "p" replaces a free or "o" cell, "x" replaces "a", "z" replaces "x" but
  // not the other way round, and "a", "o" and "?" bring nothing. In Marks mode "o" replaces ".",
  // "p", "a" and "d", "a" and "d" replace each other, "d" does not enter a free cell, and "x" and
  // "z" are never replaced nor brought in.
  const struct {
    MergeMode mode;
    char destination, source, result;
  } cases[] = {
      {MergeMode::Prohibitions, 'x', 'p', 'x'}, {MergeMode::Prohibitions, 'x', 'z', 'z'},
      {MergeMode::Prohibitions, '.', 'p', 'p'}, {MergeMode::Prohibitions, 'p', '.', 'p'},
      {MergeMode::Prohibitions, 'o', 'p', 'p'}, {MergeMode::Prohibitions, 'a', 'x', 'x'},
      {MergeMode::Prohibitions, '.', 'a', '.'}, {MergeMode::Prohibitions, '.', 'o', '.'},
      {MergeMode::Prohibitions, 'z', 'x', 'z'}, {MergeMode::Prohibitions, '.', '?', '.'},
      {MergeMode::Marks, 'x', 'o', 'x'},        {MergeMode::Marks, 'z', 'a', 'z'},
      {MergeMode::Marks, '.', 'a', 'a'},        {MergeMode::Marks, 'd', 'a', 'a'},
      {MergeMode::Marks, 'o', 'a', 'o'},        {MergeMode::Marks, 'a', 'd', 'd'},
      {MergeMode::Marks, '.', 'd', '.'},        {MergeMode::Marks, '.', 'o', 'o'},
      {MergeMode::Marks, 'p', 'o', 'o'},        {MergeMode::Marks, 'a', 'o', 'o'},
      {MergeMode::Marks, 'd', 'o', 'o'},        {MergeMode::Marks, '.', 'x', '.'},
      {MergeMode::Marks, 'p', 'z', 'p'},
  };
  TimetableModel model;  // 5 days of 6 hours: 60 cells in use
  for (const auto& c : cases) {
    AvailabilityGrid destination;
    destination.fill(c.destination);
    AvailabilityGrid source;
    source.fill(c.source);
    // Every cell is filled, so cells 0 and 59 show the merge inside the week and cell 60 shows
    // that cells past it are left alone.
    MergeGrid(model, destination, source, c.mode);
    const std::string label = std::string(1, c.destination) + " <- " + c.source;
    EXPECT_EQ(destination[0], c.result) << label;
    EXPECT_EQ(destination[59], c.result) << label;
    EXPECT_EQ(destination[60], c.destination) << label << ": beyond the week";
  }
}

// Teacher 0, group 0 and room 0, each with a grid and a code of its own.
class AssignmentAvailabilityTest : public AllocatedModel {
 protected:
  void SetUp() override {
    AllocatedModel::SetUp();
    testing::PutResource(model.Teachers, 0, "ANA");
    testing::PutResource(model.Teachers, 1, "BEA");
    testing::PutResource(model.Groups, 0, "1A");
    testing::PutResource(model.Rooms, 0, "LAB");
    model.Teachers[0].Availability[0] = 'x';
    model.Teachers[0].Availability[1] = 'o';
    SetCode(model.Teachers[0].Restrictions, "Ap24");
    model.Groups[0].Availability[12] = 'z';
    SetCode(model.Groups[0].Restrictions, "Aa68");
    model.Rooms[0].Availability[13] = 'p';
    model.Teachers[1].Availability[20] = 'x';
    SetCode(model.Teachers[1].Restrictions, "Bo02");
  }

  // Copies the code bytes into the fixed field, so the code CodeOf builds must fit in
  // kRestrictionCodeSize.
  static void SetCode(char (&field)[kRestrictionCodeSize], std::string_view entries) {
    const auto code = CodeOf(entries);
    std::copy(code.begin(), code.end(), field);
  }

  void PutLine(int slot, int32_t teacher, int32_t group, int32_t room, std::string_view code,
               int16_t connection = kNone) {
    testing::PutAssignment(model, slot, kNone, group, teacher, connection);
    model.Assignments[slot].Room = room;
    SetCode(model.Assignments[slot].Restrictions, code);
  }

  // Starts from a free grid and returns the first 24 cells, that is two 12-cell days, as text.
  std::string Availability(int line, MergeMode mode) {
    AvailabilityGrid grid = FreeGrid();
    AssignmentAvailability(model, line, grid, mode);
    return std::string(grid.data(), 24);
  }
};

TEST_F(AssignmentAvailabilityTest, MergesTheLinesResourcesAndCodes) {
  PutLine(0, 0, 0, 0, "Ax8:");
  // Prohibitions take the teacher's "x", the group's "z" and the room's "p" from their grids and
  // add the cells that the teacher's code and the line's code forbid; the teacher's "o" and the
  // group's "a" code show only in Marks mode.
  EXPECT_EQ(Availability(0, MergeMode::Prohibitions),
            "x.pp....xx.."
            "zp..........");
  EXPECT_EQ(Availability(0, MergeMode::Marks),
            ".o....aa...."
            "............");
}

TEST_F(AssignmentAvailabilityTest, SkipsUndeterminedAndMissingResources) {
  // kOpen and kNone resources are skipped, and a line index below 0 or at kAssignmentCapacity
  // leaves the grid free.
  PutLine(0, kOpen, kNone, kOpen, "");
  EXPECT_EQ(Availability(0, MergeMode::Prohibitions), std::string(24, '.'));
  EXPECT_EQ(Availability(-1, MergeMode::Prohibitions), std::string(24, '.'));
  EXPECT_EQ(Availability(kAssignmentCapacity, MergeMode::Prohibitions), std::string(24, '.'));
}

TEST_F(AssignmentAvailabilityTest, AConnectedLineTakesEveryLineOfItsConnection) {
  PutLine(0, 0, kNone, kNone, "", 7);
  PutLine(1, 1, kNone, kNone, "", 8);  // another connection
  PutLine(2, kNone, 0, kNone, "Bx02", 7);
  AvailabilityGrid grid = FreeGrid();
  AssignmentAvailability(model, 0, grid, MergeMode::Prohibitions);
  // Teacher 0 of line 0; group 0 and the code of line 2.
  EXPECT_EQ(std::string(grid.data(), 14),
            "x.pp........"
            "zx");
  EXPECT_EQ(grid[20], '.') << "teacher 1 belongs to connection 8 only";
}

TEST_F(AssignmentAvailabilityTest, AConnectionNumberOutside1To999CountsAsNone) {
  PutLine(0, 0, kNone, kNone, "", 0);
  PutLine(1, 1, kNone, kNone, "", 0);
  AvailabilityGrid grid = FreeGrid();
  AssignmentAvailability(model, 0, grid, MergeMode::Prohibitions);
  EXPECT_EQ(grid[20], '.');
}

TEST(CountUsableCells, CountsUsableCodesLessWhatCountingRulesKeepFree) {
  TimetableModel model;  // 5 days of 6 hours: 60 cells
  AvailabilityGrid free = FreeGrid();
  AvailabilityGrid someProhibited = FreeGrid();
  someProhibited[0] = someProhibited[1] = 'x';  // Monday, hour 1
  someProhibited[2] = 'z';
  someProhibited[59] = '?';  // no code: neither usable nor forbidden
  someProhibited[60] = 'x';  // beyond the week

  // Cells 0, 1 and 2 are prohibited and cell 59 holds no code, so 60 less 4 are usable; cell 60
  // lies past the week and is ignored.
  EXPECT_EQ(CountUsableCells(model, free), 60);
  EXPECT_EQ(CountUsableCells(model, someProhibited), 56);
  // "2x04" keeps 4 cells free on each of 2 days, 8 in all; "9p04" is capped at the week's 5 days,
  // 20; in the last case the plain rule forbids 20 cells over 5 days, and all 8 cells of the
  // counting rule fall inside them, so 40 remain.
  const struct {
    const AvailabilityGrid& grid;
    std::string code;
    int usable;
  } cases[] = {
      {free, "2x04", 60 - 4 * 2},
      {free, "", 60},
      {free, "Ax04", 56},
      {free, "9p04", 60 - 4 * 5},  // no more days than the week has
      {free, "2x04Ap24", 52},      // a plain "p" stays usable
      // Hours 1 and 2 of Monday are prohibited anyway: 3 of the 8 reserved cells given back.
      {someProhibited, "2x04", 56 - (8 - 3)},
      // A plain rule prohibits the whole range on every day: all 8 given back.
      {free, "@x042x04", 40},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CountUsableCells(model, c.grid, CodeOf(c.code)), c.usable) << c.code;
}

}  // namespace
}  // namespace zuriplan
