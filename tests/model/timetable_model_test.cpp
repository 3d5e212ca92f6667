/*
 * Tests how a TimetableModel is set up, emptied and looked up. AllocateModel sets the week
 * defaults and ties each resource slot to its own occupancy grid. FreeModel releases everything,
 * ClearModel empties the data tables but leaves the solution, and ClearSolution empties the
 * solution and, on request, the cell texts. Further tests check the bounds of the index accessors
 * and of ConnectionCellAt, how RingFirstMember walks a ring of sessions through NextMember, and
 * which value NeedsHalfHours returns for each case. Most tests use the AllocatedModel fixture and
 * reset with ClearModel or ClearSolution before each case.
 */
#include "model/timetable_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "allocated_model_fixture.h"
#include "model/cell_texts.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

// This is the palette ClearModel must restore, and connection colours are taken from it by index.
constexpr std::array<int32_t, kPaletteSize> kPalette = {
    0xFF2020, 0xFF4040, 0xFF6060, 0xFF8080, 0x00FF00, 0x00DF00, 0x00BF00, 0x009F00,
    0x2020FF, 0x4040FF, 0x6060FF, 0x8080FF, 0xFFFF00, 0xFFFF40, 0xFFFF80, 0xFFFFC0,
    0x00FFFF, 0x40FFFF, 0x80FFFF, 0xC0FFFF, 0xFF00FF, 0xFF40FF, 0xFF80FF, 0xFFC0FF};

constexpr ResourceKind kKinds[] = {ResourceKind::Teacher, ResourceKind::Group, ResourceKind::Room};

// True when every cell holds kFreeCell, which is the state a cleared grid must reach.
bool AllFree(const OccupancyGrid& grid) {
  return std::all_of(grid.begin(), grid.end(), [](int32_t cell) { return cell == kFreeCell; });
}

// The parameters are set to other values first, to show that AllocateModel replaces days, hours,
// cuts and teacher maximum and minimum with 5, 6, zeros, 5 and 2, while the half-hour mode keeps
// its value.
TEST(AllocateModel, SetsTheWeekDefaultsAndGivesEverySlotItsOwnGrid) {
  TimetableModel model;
  model.Parameters.DaysPerWeek = 7;
  model.Parameters.HoursPerDay = 10;
  model.Parameters.Cuts.fill(3);
  model.Parameters.TeacherMaxHours = 9;
  model.Parameters.TeacherMinHours = 0;
  model.Parameters.HalfHourMode = 1;

  ASSERT_EQ(AllocateModel(model), 1);
  EXPECT_EQ(model.Parameters.DaysPerWeek, 5);
  EXPECT_EQ(model.Parameters.HoursPerDay, 6);
  EXPECT_EQ(model.Parameters.Cuts, (std::array<int32_t, 6>{}));
  EXPECT_EQ(model.Parameters.TeacherMaxHours, 5);
  EXPECT_EQ(model.Parameters.TeacherMinHours, 2);
  EXPECT_EQ(model.Parameters.HalfHourMode, 1);  // read from the settings, not a default here
  EXPECT_EQ(model.AssignmentExtras.size(), 0u);

  for (ResourceKind kind : kKinds) {
    const ResourceTable& table = model.Resources(kind);
    EXPECT_EQ(table.Kind, kind);
    // Each slot's Occupancy must point at its own grid in Grids, so writes made through the record
    // land in the table's grid.
    ASSERT_EQ(table.Capacity(), kResourceCapacity);
    for (int i = 0; i < kResourceCapacity; ++i)
      ASSERT_EQ(table[i].Occupancy, table.Grids[i].data()) << "slot " << i;
  }
}

// A second FreeModel must do no harm. On the freed model, SessionAt gives null, capacity is 0,
// RingFirstMember returns its argument and NeedsHalfHours gives 0.
TEST(FreeModel, ReleasesEverythingAndMayRunTwice) {
  TimetableModel model;
  ASSERT_EQ(AllocateModel(model), 1);
  FreeModel(model);
  FreeModel(model);
  EXPECT_FALSE(model.Allocated());
  EXPECT_EQ(model.SessionAt(0), nullptr);
  EXPECT_EQ(model.Teachers.Capacity(), 0);
  EXPECT_TRUE(model.Connections.empty());
  EXPECT_EQ(model.LastSession, -1);
  EXPECT_EQ(RingFirstMember(model, 0), 0);
  EXPECT_EQ(NeedsHalfHours(model), 0);
}

using ClearModelTest = AllocatedModel;

TEST_F(ClearModelTest, FreesEveryDataSlotAndKeepsTheSolution) {
  model.SubjectNames[5].Id = 5;
  SetFieldText(model.SubjectNames[5].Abbrev, "MAT");
  model.Teachers[3].Id = 3;
  model.Teachers[3].Availability[0] = 'N';
  // With this pointer nulled, ClearModel has to point it back at the slot's grid.
  model.Teachers[3].Occupancy = nullptr;
  model.Teachers.Grids[3][0] = 7;
  model.TeacherAssignments[2].Id = 2;
  model.TeacherAssignments[2].Teachers[9] = 4;
  model.Assignments[9].Id = 9;
  model.Assignments[9].ConnectionLevel = 3;
  model.DataComment[0] = 'x';
  model.SolutionComment[1199] = 'y';
  model.ResourceComments[1199].OwnerIndex = 12;
  model.ColourPalette.fill(0);
  // Connection 23 gets members, a grid and counts so that their reset shows. Since 23 % 23 is 0,
  // it takes connection 0's colour.
  model.Connections[23].Members = {1, -1};
  model.Connections[23].Grid.resize(4);
  model.Connections[23].Rows = 1;
  model.Connections[23].Flexible = 1;
  model.ConnectionMemberCounts[23] = 1;
  model.SubjectNameCount = model.AssignmentCount = model.TeacherAssignmentCount = 9;
  model.Teachers.Count = model.Groups.Count = model.Rooms.Count = model.CellTextCount = 9;
  // One session and one cell text are set so the test can show that ClearModel leaves the solution
  // alone.
  model.Sessions[0].Assignment = 4;
  model.CellTexts[0].CellPosition = 12;

  ClearModel(model);

  for (const SubjectName& name : model.SubjectNames)
    ASSERT_TRUE(name.Id == kNone && name.Abbrev[0] == '\0');
  for (ResourceKind kind : kKinds) {
    const ResourceTable& table = model.Resources(kind);
    for (int i = 0; i < kResourceCapacity; ++i) {
      const Resource& record = table[i];
      ASSERT_EQ(record.Id, kNone);
      ASSERT_EQ(record.Occupancy, table.Grids[i].data());
      ASSERT_TRUE(std::all_of(std::begin(record.Availability), std::end(record.Availability),
                              [](char code) { return code == '.'; }));
      ASSERT_TRUE(AllFree(table.Grids[i]));
    }
  }
  for (const TeacherAssignment& record : model.TeacherAssignments) {
    ASSERT_TRUE(record.Id == kNone && record.Subject == kNone);
    ASSERT_TRUE(std::all_of(std::begin(record.Teachers), std::end(record.Teachers),
                            [](int32_t t) { return t == kNone; }));
  }
  for (const Assignment& line : model.Assignments)
    ASSERT_TRUE(line.Id == kNone && line.Subject == kNone && line.Group == kNone &&
                line.Teacher == kNone && line.Room == kNone && line.ConnectionNumber == kNone &&
                line.FlexConnectionNumber == kNone && line.ConnectionLevel == kNone);
  // Both comments are 1200 bytes, and every byte must be zero after clearing.
  EXPECT_EQ(std::count(model.DataComment.begin(), model.DataComment.end(), '\0'), 1200);
  EXPECT_EQ(std::count(model.SolutionComment.begin(), model.SolutionComment.end(), '\0'), 1200);
  for (const ResourceComment& comment : model.ResourceComments)
    ASSERT_EQ(comment.OwnerIndex, kNone);
  EXPECT_EQ(model.ColourPalette, kPalette);
  // Each connection takes palette entry k % 23 as background, with style 5 and font colour 0, and
  // loses its members, grid and counts.
  for (int k = 0; k < kConnectionCapacity; ++k) {
    const Connection& connection = model.Connections[k];
    SCOPED_TRACE("connection " + std::to_string(k));
    ASSERT_EQ(connection.BackgroundColour, kPalette[k % 23]);
    ASSERT_EQ(connection.BackgroundStyle, 5);
    ASSERT_EQ(connection.FontColour, 0);
    ASSERT_TRUE(connection.Members.empty() && connection.Grid.empty());
    ASSERT_TRUE(connection.Rows == 0 && connection.Columns == 0 && connection.Flexible == 0);
    ASSERT_EQ(model.ConnectionMemberCounts[k], 0);
  }
  EXPECT_EQ(model.Connections[23].BackgroundColour, model.Connections[0].BackgroundColour);
  for (int32_t count :
       {model.SubjectNameCount, model.AssignmentCount, model.TeacherAssignmentCount,
        model.Teachers.Count, model.Groups.Count, model.Rooms.Count, model.CellTextCount})
    EXPECT_EQ(count, 0);
  EXPECT_EQ(model.Sessions[0].Assignment, 4);
  EXPECT_EQ(model.CellTexts[0].CellPosition, 12);
}

// In a cleared session every index field is kNone, while TeacherAssignmentLine and the counters
// are 0 and BlockUnits is 1. The narrower fields are widened to int32_t so they can be compared
// with kNone.
bool IsEmptySession(const Session& s) {
  for (int32_t none : {s.Assignment, s.Subject, s.Group, s.Teacher, s.ChosenTeacher, s.SavedTeacher,
                       s.Room, s.ChosenRoom, s.SavedRoom, s.OverrideGroup, s.OverrideTeacher,
                       s.OverrideRoom, int32_t{s.ConnectionNumber}, int32_t{s.FlexConnectionNumber},
                       int32_t{s.ConnectionLevel}, int32_t{s.BlockId}})
    if (none != kNone) return false;
  return s.TeacherAssignmentLine == 0 && s.NextMember == 0 && s.Flags == 0 && s.StartCell == 0 &&
         s.Length == 0 && s.Pupils == 0 && s.Kind == 0 && s.UnitShift == 0 && s.UnitIndex == 0 &&
         s.BlockUnits == 1 && s.Building == 0 && s.Split == 0 && s.GridRow == 0 &&
         s.GridColumn == 0 && s.RegenerationMark == 0;
}

class ClearSolutionTest : public AllocatedModel {
 protected:
  // Puts marks at the far end of each table (grid slot 399 cell 279, session 11999, row 499, extra
  // 5999) and sets the held and info selections, so a clear that misses any part shows.
  void FillSolution() {
    for (ResourceKind kind : kKinds) model.Resources(kind).Grids[399][279] = 5;
    // kFreedCell is a separate mark, and ClearSolution must turn it back into kFreeCell.
    model.Teachers.Grids[0][0] = kFreedCell;
    Session& session = model.Sessions[5];
    session.Assignment = 1;
    session.NextMember = 5;
    session.StartCell = 14;
    session.Flags = kFixedFlag;
    session.Length = 2;
    session.BlockUnits = 3;
    session.UnitIndex = 2;
    session.RegenerationMark = 1;
    model.Sessions[11999].ChosenRoom = 3;
    model.LastSession = 40;
    model.TeacherAssignments[499].UseCounts[9] = 2;
    model.AssignmentExtras.assign(kAssignmentCapacity, AssignmentExtra{});
    model.AssignmentExtras[5999].WeeklySessions = 4;
    model.Held.HeldSession = model.Held.HeldCellText = 3;
    model.Info.Session = model.Info.CellText = 3;
    model.CellTexts[7].CellPosition = 13;
    model.CellTexts[7].OwnerGroup = 2;
    SetFieldText(model.CellTexts[7].Lines[0], "Tutoria");
  }
};

TEST_F(ClearSolutionTest, EmptiesTheSolutionAndKeepsCellTextsOnlyWhenAsked) {
  // FillSolution runs before each pass, so the second pass does not rely on the first. With 0 the
  // cell text keeps its position and line; with 1 its position, owner and first line are cleared.
  for (int withCellTexts : {0, 1}) {
    SCOPED_TRACE("withCellTexts " + std::to_string(withCellTexts));
    FillSolution();

    ClearSolution(model, withCellTexts);

    for (ResourceKind kind : kKinds)
      for (const OccupancyGrid& grid : model.Resources(kind).Grids) ASSERT_TRUE(AllFree(grid));
    for (const Session& session : model.Sessions) ASSERT_TRUE(IsEmptySession(session));
    // LastSession becomes 0 here, unlike the -1 left by FreeModel.
    EXPECT_EQ(model.LastSession, 0);
    EXPECT_EQ(model.TeacherAssignments[499].UseCounts[9], 0);
    EXPECT_EQ(model.AssignmentExtras[5999].WeeklySessions, 0);
    EXPECT_EQ(model.Held.HeldSession, -1);
    EXPECT_EQ(model.Held.HeldCellText, -1);
    EXPECT_EQ(model.Info.Session, -1);
    EXPECT_EQ(model.Info.CellText, -1);
    const CellText& text = model.CellTexts[7];
    if (withCellTexts == 0) {
      EXPECT_EQ(text.CellPosition, 13);
      EXPECT_EQ(FieldText(text.Lines[0]), "Tutoria");
    } else {
      EXPECT_EQ(text.CellPosition, kFreeCell);
      EXPECT_EQ(text.OwnerGroup, kNone);
      EXPECT_EQ(text.Lines[0][0], '\0');
    }
  }
}

// Each accessor returns the record for indexes 0 to capacity-1 and null for -1 and for capacity.
// AssignmentExtraAt also returns null while the extras vector is empty.
TEST_F(AllocatedModel, AccessorsReachExactlyTheRecordsOfTheirTable) {
  EXPECT_EQ(model.AssignmentExtraAt(0), nullptr);  // no extras before the connection builder
  model.AssignmentExtras.assign(kAssignmentCapacity, AssignmentExtra{});

  struct Accessor {
    const char* name;
    std::function<const void*(const TimetableModel&, int)> at;
    const void* last;
    int capacity;
  };
  const Accessor accessors[] = {
      {"AssignmentAt", [](const TimetableModel& m, int i) { return m.AssignmentAt(i); },
       &model.Assignments.back(), kAssignmentCapacity},
      {"SessionAt", [](const TimetableModel& m, int i) { return m.SessionAt(i); },
       &model.Sessions.back(), kSessionCapacity},
      {"AssignmentExtraAt", [](const TimetableModel& m, int i) { return m.AssignmentExtraAt(i); },
       &model.AssignmentExtras.back(), kAssignmentCapacity},
      {"CellTextAt", [](const TimetableModel& m, int i) { return m.CellTextAt(i); },
       &model.CellTexts.back(), kCellTextCapacity},
  };
  for (const Accessor& accessor : accessors) {
    SCOPED_TRACE(accessor.name);
    EXPECT_EQ(accessor.at(model, -1), nullptr);
    EXPECT_EQ(accessor.at(model, accessor.capacity - 1), accessor.last);
    EXPECT_EQ(accessor.at(model, accessor.capacity), nullptr);
  }
  EXPECT_EQ(model.SessionAt(11999), &model.Sessions[11999]);
}

// Cells are found at row*Columns+column, so (1,2) is cell 5 and (2,1) is cell 7. Row Rows is still
// reachable, row Rows+1 and column Columns are not, and a connection with an empty grid gives
// null.
TEST_F(AllocatedModel, ConnectionCellAtReachesTheMarkRowAndNothingBeyond) {
  Connection& built = model.Connections[7];
  built.Rows = 2;
  built.Columns = 3;
  built.Grid.resize(9);
  // Connection 9's counts promise 9 cells but its grid holds 4, so (1,0) gives cell 3 and (2,1),
  // which would be cell 7, gives null: the grid's size limits the lookup as well.
  Connection& shortGrid = model.Connections[9];  // counts that promise more than the grid holds
  shortGrid.Rows = 2;
  shortGrid.Columns = 3;
  shortGrid.Grid.resize(4);

  struct Case {
    int k, row, column;
    int cell;  // index into connection k's grid, -1 for null
  };
  const Case cases[] = {
      {7, 0, 0, 0},   {7, 1, 2, 5},     {7, 2, 1, 7},   {7, 3, 0, -1},
      {7, 0, 3, -1},  {7, -1, 0, -1},   {7, 0, -1, -1}, {8, 0, 0, -1},
      {-1, 0, 0, -1}, {1000, 0, 0, -1}, {9, 1, 0, 3},   {9, 2, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("k " + std::to_string(c.k) + " row " + std::to_string(c.row) + " column " +
                 std::to_string(c.column));
    const ConnectionGridCell* expected =
        c.cell < 0 ? nullptr : &model.Connections[c.k].Grid[c.cell];
    EXPECT_EQ(model.ConnectionCellAt(c.k, c.row, c.column), expected);
    // The const overload must give the same answer as the non-const one.
    EXPECT_EQ(std::as_const(model).ConnectionCellAt(c.k, c.row, c.column), expected);
  }
}

struct Member {
  int index;
  int32_t assignment;
  int16_t unitShift;
  int16_t unitIndex;
  int32_t next;
};

struct RingCase {
  const char* name;
  std::vector<Member> members;
  int s;
  int expected;
};

// From s, RingFirstMember follows NextMember and picks the member with a real assignment and the
// smallest UnitShift+UnitIndex, the lowest index winning ties; if none qualifies it returns s. For
// example, member 1 has 0+3 and member 2 has 2+0, so 2 wins. The walk also ends on a loop that
// does not come back to s, on a negative next, on a next past the table or past LastSession, and
// on a position of 1000 or more.
TEST_F(AllocatedModel, RingFirstMemberPicksOneEarliestRealMemberForTheRingAndEndsOnBrokenChains) {
  const RingCase cases[] = {
      {"alone", {{1, 0, 0, 0, 1}}, 1, 1},
      {"no real line", {{1, kNone, 0, 0, 2}, {2, kNone, 0, 0, 3}, {3, kNone, 0, 0, 1}}, 2, 2},
      {"smaller shift wins", {{1, 0, 2, 0, 2}, {2, 0, 0, 0, 1}}, 1, 2},
      {"shift and index add", {{1, 0, 0, 3, 2}, {2, 0, 2, 0, 1}}, 1, 2},
      {"lowest index on ties", {{1, 0, 1, 0, 2}, {2, 0, 0, 0, 3}, {3, 0, 0, 0, 1}}, 1, 2},
      // A connection column: every member ties, and each of them names the same one.
      {"ties from the first", {{1, 0, 0, 0, 3}, {3, 0, 0, 0, 2}, {2, 0, 0, 0, 1}}, 1, 1},
      {"ties from the last", {{1, 0, 0, 0, 3}, {3, 0, 0, 0, 2}, {2, 0, 0, 0, 1}}, 3, 1},
      {"ties from the middle", {{1, 0, 0, 0, 3}, {3, 0, 0, 0, 2}, {2, 0, 0, 0, 1}}, 2, 1},
      {"empty member skipped", {{1, 0, 4, 0, 2}, {2, kNone, 0, 0, 1}}, 2, 1},
      {"positions from 1000 on never count", {{1, kNone, 0, 0, 2}, {2, 0, 1000, 0, 1}}, 1, 1},
      {"cycle not through s", {{1, 0, 5, 0, 2}, {2, 0, 4, 0, 3}, {3, 0, 3, 0, 2}}, 1, 3},
      {"next beyond the table", {{1, 0, 5, 0, 2}, {2, 0, 0, 0, 50000}}, 1, 2},
      {"next beyond the last session", {{1, 0, 5, 0, 40}, {40, 0, 0, 0, 1}}, 1, 1},
      {"next negative", {{1, 0, 5, 0, -1}}, 1, 1},
      {"s outside the table", {}, 12000, 12000},
  };
  for (const RingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing with 0 resets every session, NextMember included, before the case writes its
    // members. LastSession 9 puts session 40 past the last one.
    ClearSolution(model, 0);
    model.LastSession = 9;
    for (const Member& m : c.members) {
      Session& session = model.Sessions[m.index];
      session.Assignment = m.assignment;
      session.UnitShift = m.unitShift;
      session.UnitIndex = m.unitIndex;
      session.NextMember = m.next;
    }
    EXPECT_EQ(RingFirstMember(model, c.s), c.expected);
  }
}

struct HalfHourCase {
  const char* name;
  std::function<void(TimetableModel&)> setup;
  int expected;
};

// NeedsHalfHours gives 1 when a line within AssignmentCount has the half sign in its session or
// connected pattern, even with no solution. It gives 2 for a session within LastSession that
// starts on a second-half cell of a present solution, and 3 for a cell text on such a cell.
// Otherwise it gives 0.
TEST_F(AllocatedModel, NeedsHalfHoursNamesWhatNeedsThem) {
  const HalfHourCase cases[] = {
      {"nothing", [](TimetableModel& m) { m.Flags.SolutionPresent = 1; }, 0},
      {"half sign in a session pattern, no solution",
       [](TimetableModel& m) {
         m.AssignmentCount = 3;
         SetFieldText(m.Assignments[2].SessionPattern, "2 1\xBD");
       },
       1},
      {"half sign in the connected pattern",
       [](TimetableModel& m) {
         m.AssignmentCount = 1;
         SetFieldText(m.Assignments[0].ConnectedPattern, "(\xBD)");
       },
       1},
      {"half sign beyond the used lines",
       [](TimetableModel& m) {
         m.AssignmentCount = 2;
         SetFieldText(m.Assignments[2].Hours, "\xBD");
       },
       0},
      {"session on a second half",
       [](TimetableModel& m) {
         m.Flags.SolutionPresent = 1;
         m.LastSession = 1;
         m.Sessions[0].StartCell = kFreeCell;
         m.Sessions[1].StartCell = 3;
       },
       2},
      {"session on a second half, no solution",
       [](TimetableModel& m) { m.Sessions[0].StartCell = 3; }, 0},
      {"session beyond the last one",
       [](TimetableModel& m) {
         m.Flags.SolutionPresent = 1;
         m.Sessions[1].StartCell = 3;
       },
       0},
      {"cell text on a second half",
       [](TimetableModel& m) {
         m.Flags.SolutionPresent = 1;
         m.CellTexts[2999].CellPosition = 15;
       },
       3},
      {"cell text on a second half over its teacher's session",
       [](TimetableModel& m) {
         m.Flags.SolutionPresent = 1;
         m.CellTexts[0].CellPosition = 15;
         m.CellTexts[0].OwnerTeacher = 4;
         // Teacher 4's grid holds session 0 at cell 15, so the text lies over its teacher's
         // session and is not counted.
         m.Teachers.Grids[4][15] = 0;
       },
       0},
  };
  for (const HalfHourCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from cleared data and solution with no solution present, so only its own
    // setup decides the result.
    ClearModel(model);
    ClearSolution(model, 1);
    model.Flags.SolutionPresent = 0;
    c.setup(model);
    EXPECT_EQ(NeedsHalfHours(model), c.expected);
  }
}

}  // namespace
}  // namespace zuriplan
