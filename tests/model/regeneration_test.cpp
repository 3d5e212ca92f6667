#include "model/regeneration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "model/data_file_context.h"
#include "model/effective_resources.h"
#include "model/placement.h"
#include "model/ring_walk.h"
#include "model/rings.h"
#include "tests/model/organising_fixture.h"

namespace zuriplan {
namespace {

using testing::OrganisingFixture;

// A small school organised and placed:
//   A  MAT 1A T1 R1  "21"  rings at cells 0 (two units) and 12
//   B  LEN 1A T2 R2  "11"  rings at cells 4 and 16
//   C  ING 1B T3 R3  "2"   ring at cell 4
class RegenerationTest : public OrganisingFixture {
 protected:
  void SetUp() override {
    OrganisingFixture::SetUp();
    a = AddTimedLine("3", {.Teacher = "T1", .Room = "R1", .Sessions = "21"});
    b = AddTimedLine("2", {.Subject = "LEN", .Teacher = "T2", .Room = "R2", .Sessions = "11"});
    c = AddTimedLine(
        "2", {.Subject = "ING", .Group = "1B", .Teacher = "T3", .Room = "R3", .Sessions = "2"});
    ASSERT_EQ(Organise(), 1);
    Place(a, {0, 12});
    Place(b, {4, 16});
    Place(c, {4});
    model.Sessions[RingsOf(a)[0]].Flags = kFixedFlag;
    model.Flags.SessionsCurrent = 0;
    state.LoadedHeader = "VEMORA-VE";
    model.Held.HeldSession = 3;
    host.Messages.clear();
  }

  // The first member of each ring of a line, in index order.
  std::vector<int> RingsOf(int line) const {
    std::vector<int> rings;
    for (int s = 0; s < SessionsInUse(model); ++s)
      if (model.Sessions[s].Assignment == line && model.Sessions[s].UnitIndex == 0)
        rings.push_back(s);
    return rings;
  }

  void Place(int line, const std::vector<int>& cells) {
    const std::vector<int> rings = RingsOf(line);
    ASSERT_EQ(rings.size(), cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
      ASSERT_EQ(PlaceRing(model, rings[i], cells[i]), 0);
  }

  // The start cells of a line's sessions, sorted; -1 for unplaced ones.
  std::vector<int> CellsOf(int line) const {
    std::vector<int> cells;
    for (int s = 0; s < SessionsInUse(model); ++s)
      if (model.Sessions[s].Assignment == line) cells.push_back(model.Sessions[s].StartCell);
    std::sort(cells.begin(), cells.end());
    return cells;
  }

  int Regenerate() { return RegenerateSolution(model, tables, checks, state, host, messages); }

  bool ToldSessionsLost() const {
    return std::any_of(host.Messages.begin(), host.Messages.end(), [](const ShownMessage& m) {
      return m.Text.rfind("Se han quitado algunas sesiones", 0) == 0 &&
             m.Icon == MessageIcon::Exclamation;
    });
  }

  // Every grid cell in use holds a placed session that covers it, and every placed session of a
  // real line is in the grids of its group, teacher and room over its length. Members of one
  // ring may share a cell (a connection puts groups side by side); two rings may not.
  void ExpectGridsMatchSessions() {
    std::map<const OccupancyGrid*, std::map<int, std::vector<int>>> expected;
    ResourceTable* const resourceTables[] = {&model.Groups, &model.Teachers, &model.Rooms};
    for (int s = 0; s < SessionsInUse(model); ++s) {
      const Session& session = model.Sessions[s];
      if (session.Assignment >= kAssignmentCapacity || session.StartCell < 0) continue;
      const int32_t owners[] = {EffectiveGroup(session), EffectiveTeacher(session),
                                EffectiveRoom(session)};
      for (int t = 0; t < 3; ++t) {
        if (owners[t] == kNone) continue;
        for (int cell = session.StartCell; cell < session.StartCell + session.Length; ++cell) {
          std::vector<int>& holders = expected[&resourceTables[t]->Grids[owners[t]]][cell];
          for (const int other : holders)
            EXPECT_EQ(SameRing(model, other, s), 1) << "cell " << cell << " booked twice";
          holders.push_back(s);
        }
      }
    }
    for (ResourceTable* table : resourceTables)
      for (const OccupancyGrid& grid : table->Grids)
        for (int cell = 0; cell < kWeekCells; ++cell) {
          const auto& cells = expected[&grid];
          const auto found = cells.find(cell);
          if (found == cells.end())
            EXPECT_LT(grid[cell], 0) << "stray cell " << cell;
          else
            EXPECT_NE(std::find(found->second.begin(), found->second.end(), grid[cell]),
                      found->second.end())
                << "cell " << cell;
        }
  }

  int a = 0, b = 0, c = 0;
  DataFileState state;
};

TEST_F(RegenerationTest, WithoutChangesKeepsEverySessionWithItsFlags) {
  ASSERT_EQ(Regenerate(), 1);
  EXPECT_EQ(CellsOf(a), (std::vector<int>{0, 2, 12}));
  EXPECT_EQ(CellsOf(b), (std::vector<int>{4, 16}));
  EXPECT_EQ(CellsOf(c), (std::vector<int>{4, 6}));
  EXPECT_EQ(model.Sessions[RingsOf(a)[0]].Flags, kFixedFlag);
  ExpectGridsMatchSessions();
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(model.Flags.SessionsCurrent, 1);
  EXPECT_EQ(model.Flags.SolutionPresent, 1);
  EXPECT_EQ(model.Flags.OfferDataWarnings, 1);
  EXPECT_EQ(model.Held.HeldSession, 3) << "the held session is followed";
  EXPECT_EQ(model.Held.WorkingSession, -1);
  EXPECT_EQ(state.LoadedHeader, "VEMORA-VH");
  EXPECT_EQ(host.HourglassDepth, 0);
  EXPECT_EQ(host.StatusTexts[0].back(), "");
}

TEST_F(RegenerationTest, ANewerFormatLetterIsNotLowered) {
  state.LoadedHeader = "VEMORA-VJ";
  ASSERT_EQ(Regenerate(), 1);
  EXPECT_EQ(state.LoadedHeader, "VEMORA-VJ");
}

TEST_F(RegenerationTest, RenamedTeacherKeepsTheLineInPlace) {
  SetFieldText(model.Teachers[1].Abbrev, "TX");
  SetFieldText(model.Assignments[b].TeacherAbbrev, "TX");
  ASSERT_EQ(Regenerate(), 1);
  EXPECT_EQ(CellsOf(b), (std::vector<int>{4, 16}));
  EXPECT_EQ(model.Teachers.Grids[1][4], RingsOf(b)[0]);
  ExpectGridsMatchSessions();
  EXPECT_FALSE(ToldSessionsLost());
}

TEST_F(RegenerationTest, ChangedTeacherMatchesInTheSecondPassAndTakesTheCells) {
  SetFieldText(model.Assignments[b].TeacherAbbrev, "T4");
  ASSERT_EQ(Regenerate(), 1);
  EXPECT_EQ(CellsOf(b), (std::vector<int>{4, 16}));
  EXPECT_EQ(model.Teachers.Grids[3][16], RingsOf(b)[1]);
  EXPECT_LT(model.Teachers.Grids[1][16], 0);
  ExpectGridsMatchSessions();
}

TEST_F(RegenerationTest, FewerHoursDropTheSessionsThatNoLongerExist) {
  SetFieldText(model.Assignments[a].Hours, "2");
  SetFieldText(model.Assignments[a].SessionPattern, "2");
  ASSERT_EQ(Regenerate(), 1);
  EXPECT_EQ(CellsOf(a), (std::vector<int>{0, 2}));
  EXPECT_EQ(CellsOf(b), (std::vector<int>{4, 16}));
  EXPECT_EQ(model.Groups.Grids[0][12], -1);
  ExpectGridsMatchSessions();
  EXPECT_FALSE(ToldSessionsLost());
}

TEST_F(RegenerationTest, MoreHoursOrANewLineLeaveTheNewSessionsUnplaced) {
  SetFieldText(model.Assignments[a].Hours, "4");
  SetFieldText(model.Assignments[a].SessionPattern, "211");
  const int d = AddTimedLine("1", {.Subject = "ING", .Teacher = "T5", .Sessions = "1"});
  ASSERT_EQ(Regenerate(), 1);
  EXPECT_EQ(CellsOf(a), (std::vector<int>{-1, 0, 2, 12}));
  EXPECT_EQ(CellsOf(b), (std::vector<int>{4, 16}));
  EXPECT_EQ(CellsOf(c), (std::vector<int>{4, 6}));
  EXPECT_EQ(CellsOf(d), (std::vector<int>{-1}));
  ExpectGridsMatchSessions();
  // More unplaced sessions of real lines than before: the user is told.
  EXPECT_TRUE(ToldSessionsLost());
}

TEST_F(RegenerationTest, DeletedLineLeavesNoTraceAndNoMessage) {
  ClearAssignment(model.Assignments[b]);
  ASSERT_EQ(Regenerate(), 1);
  EXPECT_TRUE(CellsOf(b).empty());
  EXPECT_EQ(CellsOf(a), (std::vector<int>{0, 2, 12}));
  EXPECT_EQ(CellsOf(c), (std::vector<int>{4, 6}));
  EXPECT_LT(model.Teachers.Grids[1][4], 0);
  EXPECT_EQ(model.Groups.Grids[0][4], -1);
  ExpectGridsMatchSessions();
  EXPECT_TRUE(host.Messages.empty());
}

// The held session and the one the panel shows keep naming the same sessions when the deleted
// line's sessions leave the table and the others take new numbers; a deleted line's is gone.
TEST_F(RegenerationTest, HeldAndShownSessionsAreFollowedToTheirNewNumbers) {
  const auto placedAt = [&](int line, int cell) {
    for (int s = 0; s < SessionsInUse(model); ++s)
      if (model.Sessions[s].Assignment == line && model.Sessions[s].StartCell == cell) return s;
    return -1;
  };
  const int heldOfC = placedAt(c, 4);
  model.Held.HeldSession = heldOfC;
  model.Info.Session = placedAt(b, 16);
  ClearAssignment(model.Assignments[b]);
  ASSERT_EQ(Regenerate(), 1);
  ASSERT_NE(placedAt(c, 4), -1);
  ASSERT_NE(placedAt(c, 4), heldOfC) << "the sessions kept their numbers";
  EXPECT_EQ(model.Held.HeldSession, placedAt(c, 4));
  EXPECT_EQ(model.Info.Session, -1);
}

// A held session that loses its place, or that was unplaced, is followed to an unplaced session
// of its line and length.
TEST_F(RegenerationTest, AHeldSessionThatLostItsPlaceIsFollowedToAnUnplacedOneOfItsLine) {
  UseWeek(1, 6);  // b's second session, on the second day, falls outside the week
  for (int s = 0; s < SessionsInUse(model); ++s)
    if (model.Sessions[s].Assignment == b && model.Sessions[s].StartCell == 16)
      model.Held.HeldSession = s;
  ASSERT_EQ(Regenerate(), 1);
  ASSERT_GE(model.Held.HeldSession, 0);
  EXPECT_EQ(model.Sessions[model.Held.HeldSession].Assignment, b);
  EXPECT_EQ(model.Sessions[model.Held.HeldSession].StartCell, -1);
  const int unplaced = model.Held.HeldSession;
  ASSERT_EQ(Regenerate(), 1);
  EXPECT_EQ(model.Held.HeldSession, unplaced);
}

// Of a line's unplaced sessions of one length, the held one is followed to the one of its rank,
// not to the first.
TEST_F(RegenerationTest, AHeldUnplacedSessionKeepsItsRankAmongItsLinesUnplacedOnes) {
  for (const int ring : RingsOf(b)) RemoveRing(model, ring);
  model.Held.HeldSession = RingsOf(b)[1];
  ASSERT_EQ(Regenerate(), 1);
  ASSERT_EQ(CellsOf(b), (std::vector<int>{-1, -1}));
  EXPECT_EQ(model.Held.HeldSession, RingsOf(b)[1]);
}

TEST_F(RegenerationTest, ARingThatWouldClashWithAnEarlierOneIsUnplaced) {
  // C now shares T2 with B, whose first ring stands at C's cell.
  SetFieldText(model.Assignments[c].TeacherAbbrev, "T2");
  ASSERT_EQ(Regenerate(), 1);
  const std::vector<int> bCells = CellsOf(b), cCells = CellsOf(c);
  const bool bLost = bCells == std::vector<int>{-1, 16};
  const bool cLost = cCells == std::vector<int>{-1, -1};
  EXPECT_TRUE(bLost != cLost) << "exactly one of the two rings is unplaced";
  ExpectGridsMatchSessions();
  EXPECT_TRUE(ToldSessionsLost());
}

TEST_F(RegenerationTest, AShorterWeekUnplacesWhatFallsOutsideIt) {
  model.Flags.AutoReorganize = 1;
  UseWeek(1, 6);
  ASSERT_EQ(Regenerate(), 1);
  EXPECT_EQ(CellsOf(a), (std::vector<int>{-1, 0, 2}));
  EXPECT_EQ(CellsOf(b), (std::vector<int>{-1, 4}));
  ExpectGridsMatchSessions();
  ASSERT_TRUE(ToldSessionsLost());
  EXPECT_NE(host.Messages.back().Text.find("reorganización automática"), std::string::npos);
}

TEST_F(RegenerationTest, ConnectedAndFlexibleRingsKeepTheirCells) {
  // Connection 5 sets D and E side by side; levels 1 and 2 of flexible connection 9 do F and G.
  const int d = AddTimedLine("1", {.Subject = "LEN",
                                   .Group = "1B",
                                   .Teacher = "T4",
                                   .Sessions = "1",
                                   .Connected = "1",
                                   .Number = 5});
  const int e = AddTimedLine("1", {.Subject = "MAT",
                                   .Group = "1B",
                                   .Teacher = "T5",
                                   .Sessions = "1",
                                   .Connected = "1",
                                   .Number = 5});
  const int f = AddTimedLine(
      "1",
      {.Group = "1B", .Teacher = "T6", .Sessions = "1", .Connected = "1", .Flex = 9, .Level = 1});
  const int g = AddTimedLine("1", {.Subject = "ING",
                                   .Group = "1B",
                                   .Teacher = "T3",
                                   .Sessions = "1",
                                   .Connected = "1",
                                   .Flex = 9,
                                   .Level = 2});
  ASSERT_EQ(Organise(), 1);
  Place(a, {0, 12});
  Place(b, {4, 16});
  Place(c, {4});
  Place(d, {24});
  Place(f, {36});

  ASSERT_EQ(Regenerate(), 1);
  EXPECT_EQ(CellsOf(d), (std::vector<int>{24}));
  EXPECT_EQ(CellsOf(e), (std::vector<int>{24}));
  EXPECT_EQ(CellsOf(f), (std::vector<int>{36}));
  EXPECT_EQ(CellsOf(g), (std::vector<int>{36}));
  EXPECT_EQ(CellsOf(c), (std::vector<int>{4, 6}));
  ExpectGridsMatchSessions();

  // Another teacher for E: its ring matches in part and stays where it was.
  SetFieldText(model.Assignments[e].TeacherAbbrev, "T2");
  ASSERT_EQ(Regenerate(), 1);
  EXPECT_EQ(CellsOf(d), (std::vector<int>{24}));
  EXPECT_EQ(CellsOf(e), (std::vector<int>{24}));
  EXPECT_EQ(model.Teachers.Grids[1][24], RingsOf(e)[0]);
  ExpectGridsMatchSessions();
  EXPECT_FALSE(ToldSessionsLost());
}

TEST_F(RegenerationTest, RefusedOrganisingLeavesTheOldSolution) {
  const std::vector<Session> before(model.Sessions.begin(),
                                    model.Sessions.begin() + SessionsInUse(model));
  const int lastSession = model.LastSession;
  const OccupancyGrid teacherGrid = model.Teachers.Grids[1];
  checks.Result = 0;
  EXPECT_EQ(Regenerate(), 0);
  ASSERT_EQ(model.LastSession, lastSession);
  for (int s = 0; s <= lastSession; ++s) {
    EXPECT_EQ(model.Sessions[s].Assignment, before[s].Assignment);
    EXPECT_EQ(model.Sessions[s].StartCell, before[s].StartCell);
  }
  EXPECT_EQ(model.Teachers.Grids[1], teacherGrid);
  EXPECT_EQ(model.Flags.SessionsCurrent, 0);
  EXPECT_EQ(model.Flags.SolutionPresent, 1);
  EXPECT_EQ(model.Held.HeldSession, 3);
  EXPECT_EQ(state.LoadedHeader, "VEMORA-VE");
  ExpectGridsMatchSessions();
}

}  // namespace
}  // namespace zuriplan
