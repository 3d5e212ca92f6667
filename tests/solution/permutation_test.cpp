/*
 * Tests the permutation marks held in model.Permutation and Permute, which moves each marked ring
 * to the next mark's cell and the last one to the first mark's cell, then the commands that mark,
 * permute and swap through dialogs. PermutationTest places rings through EditingFixture, marks
 * each at its start cell, and checks the new start cells, the reports shown, the SolutionModified
 * flag and that the grids still agree with the sessions. RearrangeCommandTest points
 * context.Rearrange at ScriptedRearrange, whose queued answers stand for the user, so each command
 * call takes answers from the front in order.
 */
#include "solution/permutation.h"

#include "solution/swaps.h"
#include "tests/solution/editing_fixture.h"
#include "tests/support/grid_consistency.h"

namespace zuriplan::testing {
namespace {

class PermutationTest : public EditingFixture {
 protected:
  // Marks session s at its current start cell and hands s back, so a ring can be placed and marked
  // in one expression.
  int Mark(int s) {
    ToggleMark(model.Permutation, model, s, model.Sessions[s].StartCell);
    return s;
  }
};

TEST_F(PermutationTest, ThreeMarksMoveRoundTheCircle) {
  const int a = Mark(PlacedRing(1, Cell(0, 1)));
  const int b = Mark(PlacedRing(2, Cell(1, 2)));
  const int c = Mark(PlacedRing(3, Cell(2, 3)));
  // Cleared so the check below shows that Permute itself set the flag.
  model.Flags.SolutionModified = 0;

  // Marks in slots 1, 2 and 3 rotate: a at Cell(0, 1) takes b's Cell(1, 2), b takes c's Cell(2,
  // 3), and c, the last, wraps round to a's Cell(0, 1). Nothing is displaced, so no report is
  // shown.
  EXPECT_EQ(Permute(context), kReportPlace);

  EXPECT_EQ(model.Sessions[a].StartCell, Cell(1, 2));
  EXPECT_EQ(model.Sessions[b].StartCell, Cell(2, 3));
  EXPECT_EQ(model.Sessions[c].StartCell, Cell(0, 1));
  EXPECT_TRUE(reports.Shown.empty()) << "nothing to report";
  EXPECT_EQ(model.Permutation[1].Session, -1) << "the marks are freed";
  EXPECT_EQ(model.Flags.SolutionModified, 1);
  ExpectGridsMatchSessions(model, true);
}

TEST_F(PermutationTest, MarkingAMarkedRingRemovesItsMark) {
  const int two = PlacedRing(1, Cell(0, 1), 2);
  // Index 0 stays unset; marked[k] holds the session in slot k + 1.
  int marked[9];
  Mark(two);
  // Eight more marks fill slots 2 to 9; k % 6, k % 4 and k / 4 spread groups and cells so no two
  // rings share a cell, e.g. k = 5 places group 7 at Cell(2, 2).
  for (int k = 1; k < 9; ++k) marked[k] = Mark(PlacedRing(2 + k % 6, Cell(1 + k % 4, 1 + k / 4)));
  ASSERT_EQ(model.Permutation[9].Session, marked[8]);

  // Unmarking works from any unit of a ring: the second unit finds the mark of ring two, and given
  // cell 0 still removes it.
  ToggleMark(model.Permutation, model, two + 1, 0);  // the ring's second unit

  EXPECT_EQ(model.Permutation[1].Session, marked[1]) << "later marks move down";
  EXPECT_EQ(model.Permutation[8].Session, marked[8]);
  EXPECT_EQ(model.Permutation[9], PermutationMark{});
  EXPECT_EQ(model.Permutation[0], PermutationMark{}) << "slot 0 is never used";
  // With slot 9 free again the ring is marked there at cell 5; the next toggle finds all nine
  // slots in use and changes nothing.
  ToggleMark(model.Permutation, model, two, 5);
  ToggleMark(model.Permutation, model, Ring(7), 6);  // all nine used: nothing
  EXPECT_EQ(model.Permutation[9].Session, two);
  EXPECT_EQ(model.Permutation[9].Cell, 5);
  ClearMarks(model.Permutation);
  EXPECT_EQ(model.Permutation[9], PermutationMark{});
}

// Mark 1, two hours of group 1, goes to mark 2's cell and covers mark 3's; mark 2, also of group
// 1, then goes to mark 3's cell and displaces the ring mark 1 placed there.
TEST_F(PermutationTest, ALaterStepMayDisplaceAMarkedRing) {
  const int a = Mark(PlacedRing(1, Cell(0, 1), 2));
  const int b = Ring(2, 1, 2, 2, 1);
  // PlaceRing gives 0 when the ring goes in.
  ASSERT_EQ(PlaceRing(model, b, Cell(1, 1)), 0);
  Mark(b);
  const int c = Mark(PlacedRing(3, Cell(1, 2)));

  EXPECT_EQ(Permute(context), kReportPlace);

  // a lost its cell to mark 2, so it ends unplaced with StartCell -1 instead of following the
  // rotation.
  EXPECT_EQ(model.Sessions[a].StartCell, -1) << "displaced by mark 2";
  EXPECT_EQ(model.Sessions[b].StartCell, Cell(1, 2));
  EXPECT_EQ(model.Sessions[c].StartCell, Cell(0, 1));
  EXPECT_EQ(reports.Shown.size(), 1u) << "the displacement is reported";
  ExpectGridsMatchSessions(model, true);
}

TEST_F(PermutationTest, RefusalsLeaveTheModelAsItWas) {
  struct Case {
    const char* Name;
    int Result;  // the report's answer
    bool FixedInTheWay;
  };
  const Case cases[] = {
      {"refused in the report", kReportRefuse, false},
      {"blocked by a fixed ring", kReportPlace, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case starts from an empty solution with no sessions and no marks, and the report dialog
    // set to answer c.Result.
    ClearSolution(model, 1);
    model.LastSession = -1;
    ClearMarks(model.Permutation);
    reports.Result = c.Result;
    reports.Shown.clear();
    // As above; the displaced marked ring is fixed, or the report refused.
    const int a = Mark(PlacedRing(1, Cell(0, 1), 2));
    const int b = Ring(2, 1, 2, 2, 1);
    ASSERT_EQ(PlaceRing(model, b, Cell(1, 1)), 0);
    Mark(b);
    Mark(PlacedRing(3, Cell(1, 2)));
    // Both units of ring a get the flag; kFixedFlag stops mark 2 from displacing it, while
    // kMarkedFlag leaves the report's answer as the only cause of refusal.
    for (int unit : {a, a + 1})
      model.Sessions[unit].Flags = c.FixedInTheWay ? kFixedFlag : kMarkedFlag;
    model.Flags.SolutionModified = 0;
    const ModelSnapshot before(model);

    // In both cases Permute answers kReportRefuse after showing one report, and the model matches
    // the snapshot taken before it.
    EXPECT_EQ(Permute(context), kReportRefuse);

    EXPECT_TRUE(ModelSnapshot(model) == before);
    EXPECT_EQ(reports.Shown.size(), 1u);
    EXPECT_EQ(model.Permutation[1].Session, a) << "the marks stay";
    ExpectGridsMatchSessions(model, true);
  }
}

}  // namespace
}  // namespace zuriplan::testing

namespace zuriplan::testing {
namespace {

// Stands in for the rearrange dialogs with answers queued by the test. AskPermutation answers
// kPermuteClose once the queue is empty; AskSwap records which table and entity it was asked for,
// fills the request from Request and takes the next answer.
class ScriptedRearrange : public RearrangeDialogs {
 public:
  int AskPermutation() override { return Answers.empty() ? kPermuteClose : Next(); }
  int AskSwap(ResourceKind table, int entity, SwapRequest& request) override {
    Asked.emplace_back(table, entity);
    request = Request;
    return Next();
  }
  int Next() {
    const int answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
  std::deque<int> Answers;
  SwapRequest Request;
  std::vector<std::pair<ResourceKind, int>> Asked;
};

class RearrangeCommandTest : public EditingFixture {
 protected:
  void SetUp() override {
    EditingFixture::SetUp();
    context.Rearrange = &dialogs;
  }
  EntityCell GroupAt(int group, int day, int hour) const {
    // Cells of a day run two apart, so hour 1 is cell 0 and hour 6 is cell 10.
    return {ResourceKind::Group, group, day, 2 * (hour - 1)};
  }
  ScriptedRearrange dialogs;
};

TEST_F(RearrangeCommandTest, MarksFromCellsOrTheSearchThenPermutes) {
  const int a = PlacedRing(1, Cell(0, 1));
  const int b = PlacedRing(2, Cell(1, 2));
  dialogs.Answers = {kPermuteMark, kPermuteMark, kPermutePermute};
  // Answered kPermuteMark twice, the first two commands mark a and b at their cells; the third, on
  // a's cell again, is answered kPermutePermute and swaps them.
  PermutationCommand(context, GroupAt(1, 0, 1));
  PermutationCommand(context, GroupAt(2, 1, 2));
  EXPECT_EQ(model.Permutation[2], (PermutationMark{b, Cell(1, 2)}));
  PermutationCommand(context, GroupAt(1, 0, 1));
  EXPECT_EQ(model.Sessions[a].StartCell, Cell(1, 2));
  EXPECT_EQ(model.Sessions[b].StartCell, Cell(0, 1));

  // A free cell with an empty buffer: no dialog; with a subject in the buffer, the search's
  // session.
  const int unplaced = Ring(3);
  PermutationCommand(context, GroupAt(5, 4, 6));
  SetFieldText(model.Held.Buffer.Subject, "S3");
  dialogs.Answers = {kPermuteMark};
  // The held subject "S3" leads the search to the unplaced ring, which is marked in slot 1 at the
  // free cell, since permuting freed the earlier marks.
  PermutationCommand(context, GroupAt(5, 4, 6));
  EXPECT_EQ(model.Permutation[1], (PermutationMark{unplaced, Cell(4, 6)}));
  dialogs.Answers = {kPermuteClear};
  // kPermuteClear empties every slot, whatever cell the command came from.
  PermutationCommand(context, GroupAt(1, 1, 2));
  EXPECT_EQ(model.Permutation[1], PermutationMark{});
}

// A two-hour ring marked on its second hour and swapped with a two-hour ring marked on its first:
// each takes the other's hours, not one hour off.
TEST_F(RearrangeCommandTest, AMarkNamesItsRingsFirstCell) {
  const int a = PlacedRing(1, Cell(0, 1), 2);
  const int b = PlacedRing(2, Cell(1, 3), 2);
  dialogs.Answers = {kPermuteMark, kPermuteMark, kPermutePermute};
  // Clicked on the ring's second hour, Cell(0, 2), the mark still records the ring's first cell,
  // Cell(0, 1).
  PermutationCommand(context, GroupAt(1, 0, 2));
  EXPECT_EQ(model.Permutation[1].Cell, Cell(0, 1));
  PermutationCommand(context, GroupAt(2, 1, 3));
  PermutationCommand(context, GroupAt(1, 0, 2));
  EXPECT_EQ(model.Sessions[a].StartCell, Cell(1, 3));
  EXPECT_EQ(model.Sessions[a + 1].StartCell, Cell(1, 4));
  EXPECT_EQ(model.Sessions[b].StartCell, Cell(0, 1));
  ExpectGridsMatchSessions(model, true);
}

TEST_F(RearrangeCommandTest, TheSwapDialogIsAskedForTheViewsEntity) {
  const int a = PlacedRing(1, Cell(1, 3));
  dialogs.Request.Day1 = 1;
  dialogs.Request.Day2 = 3;
  SetFieldText(dialogs.Request.TeacherPattern, "*");
  dialogs.Answers = {kSwapBands, 2};
  // Cell 4 of day 1 is hour 3 in the two-apart layout, where a sits; the request's Day1 and Day2
  // move it from day 1 to day 3 at the same hour.
  SwapCommand(context, {ResourceKind::Teacher, 1, 1, 4});
  EXPECT_EQ(dialogs.Asked.front(), std::make_pair(ResourceKind::Teacher, 1));
  EXPECT_EQ(model.Sessions[a].StartCell, Cell(3, 3));
  SwapCommand(context, {ResourceKind::Teacher, 1, 1, 4});  // cancelled
  EXPECT_EQ(model.Sessions[a].StartCell, Cell(3, 3));
}

}  // namespace
}  // namespace zuriplan::testing
