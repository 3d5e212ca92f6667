/*
 * Tests the ring helpers, which treat sessions linked through NextMember as a ring of parallel
 * members. SameRing checks membership, PlaceRing and RemoveRing walk a ring to place or clear it,
 * and the two comparisons match rings at given start cells. PlacementFixture supplies the sessions
 * and links. RingAt builds a ring whose members all start at one cell. One test shows that every
 * walk stops on a chain that repeats or leaves the sessions in use, instead of looping or reading
 * past the table.
 */
#include "model/rings.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "model/placement.h"
#include "placement_fixture.h"

namespace zuriplan {
namespace {

using testing::PlacementFixture;

class RingsTest : public PlacementFixture {
 protected:
  // A ring of parallel members of the given lines, each with group, teacher and room 1, all
  // starting at `cell`; returns its first member.
  int RingAt(std::initializer_list<int> lines, int cell) {
    // New sessions are appended after LastSession, so this is the index the first member will get.
    const int first = model.LastSession + 1;
    for (int line : lines) model.Sessions[AddSession(line, 1, 1, 1)].StartCell = cell;
    Link(first, static_cast<int>(lines.size()));
    return first;
  }
};

TEST_F(RingsTest, SameRingHoldsForMembersOfOneRingOnly) {
  const int lone = AddSession(0, 1, 1, 1);
  const int other = AddSession(0, 1, 1, 1);
  const int ring = AddBlock(1, 2, 2, 2, 3);
  // The block's three members take indices ring to ring + 2, so ring + 3 lies past the sessions in
  // use.
  const int pastTheSessions = ring + 3;

  const struct {
    int a, b, expected;
  } cases[] = {{lone, lone, 1},     {lone, other, 0}, {ring, ring + 2, 1},
               {ring + 2, ring, 1}, {ring, lone, 0},  {lone, ring, 0},
               {-1, lone, 0},       {ring, -1, 0},    {ring, pastTheSessions, 0}};
  // A session is in its own ring, the check holds both ways, and a negative or past-the-end index
  // gives 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << " and " << c.b);
    EXPECT_EQ(SameRing(model, c.a, c.b), c.expected);
  }
}

TEST_F(RingsTest, BrokenChainsEndEveryWalk) {
  // a -> b -> c -> b never comes back to a; d leads out of the sessions in use.
  const int a = AddSession(0, 1, 1, 1);
  const int b = AddSession(0, 2, 2, 2);
  const int c = AddSession(0, 3, 3, 3);
  const int d = AddSession(0, 4, 4, 4);
  model.Sessions[a].NextMember = b;
  model.Sessions[b].NextMember = c;
  model.Sessions[c].NextMember = b;
  model.Sessions[d].NextMember = 5000;

  // Walking from a reaches c before the b-c loop repeats, so they count as one ring; d's walk
  // leaves the table at 5000.
  EXPECT_EQ(SameRing(model, a, c), 1);
  EXPECT_EQ(SameRing(model, a, d), 0);
  EXPECT_EQ(SameRing(model, d, a), 0);
  // The broken chain reports 0, yet c was still placed at group 3, cell 2; RemoveRing then reports
  // 2 and frees that cell.
  EXPECT_EQ(PlaceRing(model, a, 2), 0);
  EXPECT_EQ(GroupCell(3, 2), c);
  EXPECT_EQ(RingsSameAssignments(model, a, d, 2, 2), 0);
  EXPECT_EQ(RemoveRing(model, a), 2);
  EXPECT_EQ(GroupCell(3, 2), kFreeCell);
  EXPECT_EQ(PlaceRing(model, d, 2), 0);
  EXPECT_EQ(RemoveRing(model, d), 2);
}

TEST_F(RingsTest, SameAssignmentsComparesTheLinesStartingAtEachCell) {
  const int x = RingAt({1, 1, 2}, 4);
  const int y = RingAt({1, 2, 2}, 8);  // as many members, same lines, other counts
  const int shorter = RingAt({1, 2}, 8);
  const int z = RingAt({2, 1, 1, 3, 4}, 8);
  model.Sessions[z + 3].StartCell = 10;      // starts elsewhere: left out
  model.Sessions[z + 4].Assignment = kNone;  // an empty member: left out

  const struct {
    int a, b, c, d, expected;
  } cases[] = {{x, z, 4, 8, 1},       {z, x, 8, 4, 1}, {x, x, 4, 4, 1},  {x, y, 4, 8, 0},
               {x, shorter, 4, 8, 0}, {x, z, 4, 9, 0}, {x, z, -1, 8, 0}, {-1, z, 4, 8, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << "@" << c.c << " and " << c.b << "@" << c.d);
    EXPECT_EQ(RingsSameAssignments(model, c.a, c.b, c.c, c.d), c.expected);
  }
}

TEST_F(RingsTest, EquivalentAtPairsOnlyTheMembersOfTheResource) {
  // p and q hold lines 1 and 2 for groups 1 and 2; q's line 2 meets in another room.
  const int p = AddSession(1, 1, 1, 1);
  AddSession(2, 2, 2, 2);
  Link(p, 2);
  const int q = AddSession(1, 1, 1, 1);
  AddSession(2, 2, 2, 3);
  Link(q, 2);
  // r is p with its group-1 member given to teacher 5 by hand.
  const int r = AddSession(1, 1, 1, 1);
  AddSession(2, 2, 2, 2);
  Link(r, 2);
  model.Sessions[r].OverrideTeacher = 5;
  for (int s : {p, p + 1}) model.Sessions[s].StartCell = 4;
  for (int s : {q, q + 1, r, r + 1}) model.Sessions[s].StartCell = 6;

  const struct {
    const char* name;
    int b;
    ResourceKind table;
    int key, expected;
  } cases[] = {
      {"GroupOneAlike", q, ResourceKind::Group, 1, 1},
      {"GroupTwoInOtherRooms", q, ResourceKind::Group, 2, 0},
      {"TeacherOneAlike", q, ResourceKind::Teacher, 1, 1},
      {"RoomThreeOnlyInQ", q, ResourceKind::Room, 3, 0},
      {"OverrideMakesAnotherTeacher", r, ResourceKind::Group, 1, 0},
      {"OverrideTeacherInvolvedOnlyInR", r, ResourceKind::Teacher, 5, 0},
      {"GroupTwoUntouchedByOverride", r, ResourceKind::Group, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the members that use resource key of the given kind are paired, p's at cell 4 against
    // b's at cell 6. q's room 3 or r's override changes the result only for the keys they touch.
    EXPECT_EQ(RingsEquivalentAt(model, p, c.b, 4, 6, c.table, c.key), c.expected);
  }
  // A negative start cell gives 0.
  EXPECT_EQ(RingsEquivalentAt(model, p, q, -1, 6, ResourceKind::Group, 1), 0);
}

TEST_F(RingsTest, EquivalentAtCountsAChosenTeacher) {
  const int p = AddSession(1, 1, kOpen, 1);
  model.Sessions[p].ChosenTeacher = 6;
  model.Sessions[p].StartCell = 4;
  const int q = AddSession(1, 1, 6, 1);
  model.Sessions[q].StartCell = 6;

  // p has an open teacher, but its chosen teacher 6 counts as its teacher, so it matches q;
  // choosing 7 breaks the match.
  EXPECT_EQ(RingsEquivalentAt(model, p, q, 4, 6, ResourceKind::Teacher, 6), 1);
  model.Sessions[p].ChosenTeacher = 7;
  EXPECT_EQ(RingsEquivalentAt(model, p, q, 4, 6, ResourceKind::Teacher, 6), 0);
}

}  // namespace
}  // namespace zuriplan
