/*
 * Checks the paint plans that PaintCell builds for one timetable cell, read as a list of
 * operations rather than pixels. Each test places sessions, cell texts, cuts or permutation marks
 * in the fixture's school, then asks Plan for the cell of a teacher, day and hour and looks for
 * texts, fills, lines, focus frames and digits, by kind and colour. The fixture's layout gives
 * each cell a "Pref" item in slot 3 and an entity list of teachers 0, 1 and 2 for the all-entity
 * views.
 */
#include "solution/timetable_painting.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/solution/timetable_fixture.h"

namespace zuriplan::testing {
namespace {

class TimetablePaintingTest : public TimetableFixture {
 protected:
  void SetUp() override {
    TimetableFixture::SetUp();
    // A teacher layout of 6 hours a day, which is why Plan uses 6 hours per day to turn a day and
    // hour into a column.
    DefaultViewCellLayout(layout, CellLayoutView::OneTeacher, 6);
    SetCode(layout, 3, "Pref");
    layout.ItemRects[3] = {80, 4, 90, 20};
    layout.InColour = 0;
    for (int i = 0; i < 3; ++i) entities.Entries[i] = i;
    entities.Count = 3;
  }

  // The plan of the cell of day d and hour h in the teacher's view: single or all-entity.
  PaintPlan Plan(int teacher, int day, int hour, SolutionView view = SolutionView::Teacher) {
    const TimetableView v{model, options, layout, view, teacher, entities};
    // All-entity views put every hour of the week in its own column and one entity per row: day 0,
    // hour 3 is column 3, and teacher 1 is row 2. Single views put days in columns after the first
    // and hours in rows.
    const int column = ShowsAll(view) ? day * 6 + hour : day + 1;
    const int row = ShowsAll(view) ? teacher + 1 : hour;
    // The cell is as tall as its text lines and twice that in half hours, so both halves fit into
    // one rectangle.
    const int height =
        layout.LineHeight * layout.LineCount * (model.Parameters.HalfHourMode ? 2 : 1);
    PaintPlan plan;
    RowLetters letters;
    PaintCell(v, column, row, {0, 0, 112, height}, letters, plan);
    return plan;
  }

  // Empty texts are dropped, so a cell text line set to "" does not show up in the expectations.
  static std::vector<std::string> Texts(const PaintPlan& plan) {
    std::vector<std::string> texts;
    for (const PaintOp& op : plan.Ops)
      if (op.Kind == PaintOpKind::Text && !op.Text.empty()) texts.push_back(op.Text);
    return texts;
  }
  // A negative colour matches any colour; otherwise only an operation of that kind and colour is
  // found, the first in the plan's order.
  static const PaintOp* Find(const PaintPlan& plan, PaintOpKind kind, int32_t colour = -1) {
    for (const PaintOp& op : plan.Ops)
      if (op.Kind == kind && (colour < 0 || op.Colour == colour)) return &op;
    return nullptr;
  }
  // A pointer into a plan that dies at the end of the statement would be read after it.
  static const PaintOp* Find(PaintPlan&&, PaintOpKind, int32_t = -1) = delete;
  static bool Has(const PaintPlan& plan, PaintOpKind kind, int32_t colour = -1) {
    return Find(plan, kind, colour) != nullptr;
  }
  // The colour of the first area's background.
  static int32_t Background(const PaintPlan& plan) { return Find(plan, PaintOpKind::Fill)->Colour; }

  CellLayout layout;
  ViewEntityList entities;
  using Strings = std::vector<std::string>;
};

TEST_F(TimetablePaintingTest, ATwoHourSessionIsWrittenOnceWithItsContinuation) {
  Placed(1, Cell(0, 2), 2);
  // The first hour carries the subject, the group and the availability letter "."; the second hour
  // only the letter.
  EXPECT_EQ(Texts(Plan(1, 0, 2)), (Strings{"S1", "G1", "."}));
  const PaintPlan second = Plan(1, 0, 3);
  EXPECT_EQ(Texts(second), (Strings{"."})) << "only the availability letter";
  const PaintOp* join = Find(second, PaintOpKind::Line, kSessionColour);
  ASSERT_NE(join, nullptr);
  // A Top of -1 reaches one pixel above the cell, over the grid line it shares with the hour
  // before.
  EXPECT_EQ(join->Rect.Top, -1) << "the line between the cells is painted over";

  layout.RepeatInEveryCell = 1;
  EXPECT_EQ(Texts(Plan(1, 0, 3)), (Strings{"S1", "G1", "."}));
  layout.RepeatInEveryCell = 0;
  // Neighbouring columns of the all-teachers view are different hours, so each cell repeats the
  // lesson's texts.
  EXPECT_EQ(Texts(Plan(1, 0, 3, SolutionView::AllTeachers)), (Strings{"S1", "G1", "."}))
      << "no continuation across the columns of an all-entity view";
  EXPECT_TRUE(Texts(Plan(1, 0, 4)) == Strings{"."});
}

TEST_F(TimetablePaintingTest, TheSelectedLineAndItsConnectionAreInverse) {
  model.Assignments[1].ConnectionNumber = 5;
  model.Assignments[3].ConnectionNumber = 5;
  model.Assignments[3].Teacher = 1;
  const int selected = Placed(1, Cell(0, 1));
  const int sameLine = Placed(1, Cell(1, 1));
  const int connected = AddSession(3, 3, 1, 3);
  ASSERT_EQ(PlaceRing(model, connected, Cell(2, 1)), 0);
  const int marked = Placed(1, Cell(3, 1));
  model.Sessions[marked].Flags = kMarkedFlag;
  const int fixedOther = Placed(2, Cell(0, 5));
  model.Sessions[fixedOther].Teacher = 1;
  model.Sessions[fixedOther].Flags = kFixedFlag;
  // Placed again at the same cell after its teacher and flags change.
  ASSERT_EQ(PlaceRing(model, fixedOther, Cell(0, 5)), 0);

  layout.CurrentSession = selected;
  EXPECT_EQ(Background(Plan(1, 0, 1)), kBlack);
  EXPECT_EQ(Background(Plan(1, 1, 1)), kBlack);
  EXPECT_EQ(Background(Plan(1, 2, 1)), kBlack) << "same connection number";
  EXPECT_EQ(Background(Plan(1, 3, 1)), kBlack) << "the selection wins over the mark";
  const PaintPlan fixed = Plan(1, 3, 1);
  // The inverse cell writes its texts in white on the black background.
  EXPECT_EQ(Find(fixed, PaintOpKind::Text)->Colour, kWhite);
  EXPECT_EQ(Background(Plan(1, 0, 5)), kFixedColour);
  EXPECT_EQ(Background(Plan(1, 4, 1)), kWhite);

  // Two lines without connection are never one connection.
  model.Assignments[1].ConnectionNumber = kNone;
  model.Assignments[3].ConnectionNumber = kNone;
  EXPECT_EQ(Background(Plan(1, 2, 1)), kSessionColour);
  layout.CurrentSession = -1;
  // With no selection the mark's own colour shows.
  EXPECT_EQ(Background(Plan(1, 3, 1)), kMarkedColour);
  // Kept only so every kind of session in the setup has a name.
  static_cast<void>(sameLine);
}

TEST_F(TimetablePaintingTest, TextOnlyHalfHoursAtTwentyAndTenPixels) {
  model.Parameters.HalfHourMode = 1;
  for (int half : {0, 1}) {
    CellText& text = model.CellTexts[half];
    // Both halves of day 1, hour 2, owned by teacher 1, so they show in that teacher's view with
    // no session there.
    text.CellPosition = static_cast<int16_t>(Cell(1, 2, half));
    text.OwnerTeacher = 1;
    SetFieldText(text.Lines[0], half == 0 ? "Guardia" : "Reunion");
    SetFieldText(text.Lines[1], half == 0 ? "" : "Sala");
  }
  const PaintPlan plan = Plan(1, 1, 2);
  EXPECT_EQ(Texts(plan), (Strings{"Guardia", "Reunion", "Sala"})) << "no availability letter";
  std::vector<int> lefts;
  for (const PaintOp& op : plan.Ops)
    if (op.Kind == PaintOpKind::Text) lefts.push_back(op.Rect.Left);
  // The upper half's one line is expected at 20 pixels and both lower lines at 10.
  EXPECT_EQ(lefts, (std::vector<int>{20, 10, 10}));
  EXPECT_EQ(Background(plan), kWhite);
  EXPECT_NE(Find(plan, PaintOpKind::Line, kFixedColour), nullptr) << "the half-hour divider";
}

TEST_F(TimetablePaintingTest, CutLinesAfterHourThree) {
  // A cut after hour 3 on the first entry of the cut list.
  model.Parameters.Cuts = {3, 0, 0, 0, 0, 0};
  const PaintPlan singlePlan = Plan(1, 0, 3);
  const PaintOp* single = Find(singlePlan, PaintOpKind::Line, kBlack);
  ASSERT_NE(single, nullptr);
  // The cut line runs along the cell's last pixel row, 48 - 1, and one pixel past each side.
  EXPECT_EQ(single->Rect, (PaintRect{-1, 47, 112, 47})) << "along the bottom, one pixel beyond";
  const PaintPlan allPlan = Plan(1, 0, 3, SolutionView::AllTeachers);
  const PaintOp* all = Find(allPlan, PaintOpKind::Line, kBlack);
  ASSERT_NE(all, nullptr);
  // In the all-teachers view the hours run across, so the cut is a vertical line at x 111, one
  // pixel beyond top and bottom.
  EXPECT_EQ(all->Rect, (PaintRect{111, -1, 111, 48})) << "along the right edge";
  EXPECT_FALSE(Has(Plan(1, 0, 2), PaintOpKind::Line, kBlack));
  layout.DrawLines = 0;
  EXPECT_FALSE(Has(Plan(1, 0, 3), PaintOpKind::Line, kBlack));
}

TEST_F(TimetablePaintingTest, TheFocusFramesTheSelectedHalfHourOnly) {
  model.Parameters.HalfHourMode = 1;
  layout.CurrentDay = 2;
  // Slots count half hours from 0, so hour 2 starts at slot 2; the lower half is chosen by
  // CurrentLowerHalf, not by slot 3.
  layout.CurrentSlot = 2;
  layout.CurrentEntity = 1;
  const PaintPlan upperPlan = Plan(1, 2, 2);
  const PaintOp* upper = Find(upperPlan, PaintOpKind::Focus);
  ASSERT_NE(upper, nullptr);
  // The upper half of a 96-pixel cell, inset by 2 pixels: rows 2 to 46.
  EXPECT_EQ(upper->Rect, (PaintRect{2, 2, 110, 46}));
  layout.CurrentLowerHalf = 1;
  const PaintPlan lowerPlan = Plan(1, 2, 2);
  EXPECT_EQ(Find(lowerPlan, PaintOpKind::Focus)->Rect, (PaintRect{2, 50, 110, 94}));
  EXPECT_FALSE(Has(Plan(1, 2, 3), PaintOpKind::Focus));
  EXPECT_FALSE(Has(Plan(2, 2, 2, SolutionView::AllTeachers), PaintOpKind::Focus))
      << "another row's entity";
}

TEST_F(TimetablePaintingTest, ThePermutationDigitMarksEveryMemberOfTheRing) {
  const int first = AddSession(1, 1, 1, 1);
  AddSession(2, 2, 2, 2);
  Link(first, 2);
  ASSERT_EQ(PlaceRing(model, first, Cell(0, 4)), 0);
  // Marks 3 and 5 name the second and first ring member at the ring's cell; the first member's
  // digit shows the lower one.
  model.Permutation[3] = {first + 1, Cell(0, 4)};
  model.Permutation[5] = {first, Cell(0, 4)};
  const PaintPlan digitPlan = Plan(1, 0, 4);
  const PaintOp* digit = Find(digitPlan, PaintOpKind::Digit);
  ASSERT_NE(digit, nullptr);
  EXPECT_EQ(digit->Text, "3") << "the lowest mark of the ring";
  EXPECT_EQ(digit->Rect.Left, 1);
  EXPECT_FALSE(Has(Plan(1, 0, 5), PaintOpKind::Digit));
}

TEST_F(TimetablePaintingTest, NothingForAnEmptyRowOrAKindWithoutEntities) {
  // Row 2 of the all-teachers view reads entry 1, which now names no entity.
  entities.Entries[1] = -1;
  EXPECT_TRUE(Plan(1, 0, 1, SolutionView::AllTeachers).Ops.empty());
  model.Teachers.Count = 0;
  EXPECT_TRUE(Plan(0, 0, 1).Ops.empty());
}

}  // namespace
}  // namespace zuriplan::testing
