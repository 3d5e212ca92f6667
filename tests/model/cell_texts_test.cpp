/*
 * Checks the cell-text store of an allocated model. ClearCellText empties a text and leaves it
 * with no owner and no cell. FindCellTextAt looks up the text at a day and slot through the owner
 * of the kind asked for. AllocCellText hands out the first free text, and ValidateCellTexts clears
 * texts that lie outside the week or over a session of one of their owners' kinds, then marks the
 * solution modified. Place and IsCleared set up and check a single text.
 */
#include "model/cell_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "allocated_model_fixture.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

// Every byte of every line must be zero, not only the first, and the cell and all three owners
// must be reset.
bool IsCleared(const CellText& text) {
  const char* lines = &text.Lines[0][0];
  return std::all_of(lines, lines + sizeof text.Lines, [](char c) { return c == '\0'; }) &&
         text.CellPosition == kFreeCell && text.OwnerTeacher == kNone && text.OwnerGroup == kNone &&
         text.OwnerRoom == kNone;
}

// Clears first so that lines from an earlier use do not survive; the one non-empty line makes the
// text count as in use.
void Place(CellText& text, int16_t cell, int32_t teacher, int32_t group, int32_t room) {
  ClearCellText(text);
  text.CellPosition = cell;
  text.OwnerTeacher = teacher;
  text.OwnerGroup = group;
  text.OwnerRoom = room;
  SetFieldText(text.Lines[0], "Guardia");
}

TEST(ClearCellText, LeavesZerosNoOwnersAndNoCell) {
  CellText text;
  Place(text, 14, 1, 2, 3);
  SetFieldText(text.Lines[4], "ultima");
  ClearCellText(text);
  EXPECT_TRUE(IsCleared(text));
}

using CellTextsTest = AllocatedModel;

TEST_F(CellTextsTest, FindCellTextAtLooksOnlyThroughTheOwnerOfTheAskedKind) {
  ClearSolution(model, 1);
  // Cell 15 is slot 3 of day 1 at 12 cells a day; the text belongs to group 4 and room 2 and has
  // no teacher.
  Place(model.CellTexts[2999], 1 * 12 + 3, kNone, 4, 2);  // day 1, slot 3 of a 6-hour day

  struct Case {
    ResourceKind kind;
    int entity, day, slot;
    int expected;
  };
  // The lookup compares day * 12 + slot with the text's cell, so slot 15 of day 0 finds the same
  // text, while a negative slot, a negative entity or kNone finds nothing.
  const Case cases[] = {
      {ResourceKind::Group, 4, 1, 3, 2999},     {ResourceKind::Room, 2, 1, 3, 2999},
      {ResourceKind::Teacher, 4, 1, 3, -1},     {ResourceKind::Group, 4, 1, 2, -1},
      {ResourceKind::Group, 5, 1, 3, -1},       {ResourceKind::Group, 4, 0, 15, 2999},
      {ResourceKind::Teacher, kNone, 1, 3, -1},  // a missing owner is no entity
      {ResourceKind::Teacher, -1, 1, 3, -1},    {ResourceKind::Group, 4, 0, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("entity " + std::to_string(c.entity) + " day " + std::to_string(c.day) + " slot " +
                 std::to_string(c.slot));
    EXPECT_EQ(FindCellTextAt(model, c.day, c.slot, c.kind, c.entity), c.expected);
  }
}

TEST_F(CellTextsTest, AllocCellTextTakesTheFirstFreeSlotAndClearsIt) {
  for (CellText& text : model.CellTexts) Place(text, 0, 1, kNone, kNone);
  // Every text is placed and holds a line, so none is free and the result is -1.
  EXPECT_EQ(AllocCellText(model), -1);

  model.CellTexts[9].CellPosition = kFreeCell;
  model.CellTexts[5].Lines[0][0] = '\0';  // placed, but all of its lines are empty
  // Text 5 wins over 9 because the search runs from the start, and the text it returns has been
  // cleared.
  EXPECT_EQ(AllocCellText(model), 5);
  EXPECT_TRUE(IsCleared(model.CellTexts[5]));
}

TEST_F(CellTextsTest, ValidateCellTextsDropsTextsOutsideTheWeekOrOverASession) {
  // 5 days of 6 hours: cells 0..59 are in use.
  struct Case {
    const char* name;
    int16_t cell;
    int32_t teacher, group, room;
    ResourceKind occupied;
    int32_t occupant;  // what the occupied kind's grid 4 holds at the cell
    bool dropped;
  };
  // A text is dropped when its cell lies outside 0..59, or when grid 4 of an owner's kind holds a
  // session at that cell; a freed cell, another kind's session or owners past the tables leave it
  // in place.
  const Case cases[] = {
      {"last cell of the week", 59, 4, kNone, kNone, ResourceKind::Teacher, kFreeCell, false},
      {"first cell past the last day", 60, 4, kNone, kNone, ResourceKind::Teacher, kFreeCell, true},
      {"below -1", -2, 4, kNone, kNone, ResourceKind::Teacher, kFreeCell, true},
      {"beyond every grid", 300, kNone, kNone, kNone, ResourceKind::Teacher, kFreeCell, true},
      {"over its room's session", 10, kNone, kNone, 4, ResourceKind::Room, 0, true},
      {"over its teacher's freed cell", 10, 4, kNone, kNone, ResourceKind::Teacher, kFreedCell,
       false},
      {"over another kind's session", 10, kNone, 4, kNone, ResourceKind::Teacher, 7, false},
      {"owners beyond the tables", 10, 400, kOpen, kNone, ResourceKind::Teacher, 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearSolution(model, 1);
    model.Flags.SolutionModified = 0;
    // The cell is clamped so that the out-of-range cases still write inside grid 4.
    model.Resources(c.occupied).Grids[4][std::clamp<int>(c.cell, 0, kWeekCells - 1)] = c.occupant;
    Place(model.CellTexts[3], c.cell, c.teacher, c.group, c.room);

    ValidateCellTexts(model);

    EXPECT_EQ(IsCleared(model.CellTexts[3]), c.dropped);
    // SolutionModified was reset to 0 above, so it reads 1 only when the text was dropped.
    EXPECT_EQ(model.Flags.SolutionModified, c.dropped ? 1 : 0);
  }
}

}  // namespace
}  // namespace zuriplan
