#include "model/weekly_load.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "platform/text/fixed_field.h"
#include "tests/model/allocated_model_fixture.h"
#include "tests/model/model_builders.h"

namespace zuriplan {
namespace {

// A cell of a connection grid filled by hand: the line of the row and the cell's length.
struct GridCell {
  int row, column;
  int32_t line;
  uint8_t length;
};

class WeeklyLoadTest : public AllocatedModel {
 protected:
  void SetUp() override {
    AllocatedModel::SetUp();
    for (const auto& [slot, abbrev] : {std::pair{0, "1A"}, {1, "1B"}, {2, "2A"}})
      testing::PutResource(model.Groups, slot, abbrev);
    testing::PutResource(model.Teachers, 0, "ANA");
    testing::PutResource(model.Teachers, 1, "BEA");
    testing::PutResource(model.Teachers, 2, "");
    testing::PutResource(model.Rooms, 0, "LAB");
    testing::PutResource(model.Rooms, 1, "AULA");
  }

  Assignment& PutLine(int slot, int32_t group, int32_t teacher, int32_t room,
                      std::string_view hours) {
    testing::PutAssignment(model, slot, kNone, group, teacher);
    Assignment& line = model.Assignments[slot];
    line.Room = room;
    SetFieldText(line.Hours, hours);
    return line;
  }

  Assignment& PutConnectedLine(int slot, int32_t group, int32_t teacher, int32_t room,
                               int16_t number, std::string_view sessions,
                               std::string_view connected) {
    Assignment& line = PutLine(slot, group, teacher, room, "9");  // hours unused when connected
    line.ConnectionNumber = number;
    SetFieldText(line.SessionPattern, sessions);
    SetFieldText(line.ConnectedPattern, connected);
    return line;
  }

  // A grid as the connection builder leaves it: every cell empty, marks in the last row.
  void PutGrid(int number, int rows, int columns, std::initializer_list<GridCell> cells) {
    Connection& connection = model.Connections[number];
    connection.Rows = rows;
    connection.Columns = columns;
    connection.Grid.assign((rows + 1) * columns,
                           ConnectionGridCell{kNone, 255, -1, -1, 0, kNone, -1, -1});
    for (int column = 0; column < columns; ++column) {
      connection.Grid[rows * columns + column].Length = 9;  // a mark, never a load
    }
    for (const GridCell& cell : cells) {
      ConnectionGridCell& target = connection.Grid[cell.row * columns + cell.column];
      target.Assignment = cell.line;
      target.Length = cell.length;
    }
  }
};

// Groups 1A, 1B, 2A; teachers ANA, BEA and one without abbreviation; rooms LAB and AULA.
TEST_F(WeeklyLoadTest, AddsHoursConnectionsOnceAndTeacherAssignmentShares) {
  PutLine(0, 0, 0, 0, "3");  // 6
  // Connection 5: the sessions outside it count per line (5 - 4 and none), its grid once.
  PutConnectedLine(1, 0, 1, 1, 5, "221", "22");
  PutConnectedLine(2, 0, 0, 0, 5, "22", "22");
  PutGrid(5, 2, 3, {{0, 0, 1, 2}, {0, 1, 1, 2}, {1, 0, 2, 2}, {1, 2, 2, 1}});
  // The flexible number wins over the ordinary one.
  Assignment& flexible = PutConnectedLine(3, 1, 0, 1, 5, "1", "1");
  flexible.FlexConnectionNumber = 7;
  PutGrid(7, 1, 1, {{0, 0, 3, 2}});
  PutLine(4, 1, 1, kNone, "1\xBD");  // 3
  // An undetermined teacher's line of 1A, shared out by the teacher assignment below.
  Assignment& shared = PutLine(5, 0, kOpen, kNone, "2");  // 4
  SetFieldText(shared.SubjectAbbrev, "MAT");
  SetFieldText(shared.GroupAbbrev, "1A");
  SetFieldText(shared.TeacherAbbrev, "*");
  SetFieldText(model.Groups[0].Level(), Resource::kLevelSize, "ESO");
  SetFieldText(model.Groups[0].Course(), Resource::kCourseSize, "1");
  TeacherAssignment& row = model.TeacherAssignments[0];
  row.Id = 0;
  SetFieldText(row.SubjectAbbrev, "MAT");
  SetFieldText(row.Level, "ESO");
  SetFieldText(row.Course, "1");
  SetFieldText(row.TeacherAbbrevs[0], "ANA");
  row.GroupCounts[0] = 2;
  SetFieldText(row.TeacherAbbrevs[1], "BEA");
  row.GroupCounts[1] = 1;
  row.GroupCounts[2] = 3;  // an empty abbreviation names no teacher
  model.TeacherAssignmentCount = 1;

  const struct {
    LoadKind kind;
    int index;
    int32_t load;
    const char* why;
  } cases[] = {
      {LoadKind::Group, 0, 6 + 2 + (2 + 2 + 1) + 4, "hours, outside sessions, columns 2+2+1"},
      {LoadKind::Group, 1, 2 + 3, "flexible connection 7, not 5"},
      {LoadKind::Group, 2, 0, "no lines"},
      {LoadKind::Teacher, 0, 6 + 2 + 1 + 2 + 2 * 4, "line 2's cells in connection 5, share x2"},
      {LoadKind::Teacher, 1, 2 + 2 + 2 + 3 + 4, "line 1's cells in connection 5, share x1"},
      {LoadKind::Teacher, 2, 0, "an empty abbreviation takes no share"},
      {LoadKind::Room, 0, 6 + 2 + 1, "lines 0 and 2"},
      {LoadKind::Room, 1, 2 + 2 + 2 + 2, "lines 1 and 3"},
      {LoadKind::Room, kNone, 0, "no room is not a room"},
      {LoadKind::Group, -1, 0, "outside the table"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(WeeklyLoad(model, c.kind, c.index), c.load);
    switch (c.kind) {
      case LoadKind::Group:
        EXPECT_EQ(GroupWeeklyLoad(model, c.index), c.load);
        break;
      case LoadKind::Teacher:
        EXPECT_EQ(TeacherWeeklyLoad(model, c.index), c.load);
        break;
      case LoadKind::Room:
        EXPECT_EQ(RoomWeeklyLoad(model, c.index), c.load);
        break;
    }
  }
  EXPECT_EQ(WeeklyLoad(model, static_cast<LoadKind>(4), 0), 0);
}

TEST_F(WeeklyLoadTest, AConnectionCountsOnceHoweverManyOfItsLinesTheGroupHas) {
  PutConnectedLine(0, 0, 0, 0, 3, "1", "1");
  PutConnectedLine(1, 0, 1, 1, 3, "1", "1");
  PutConnectedLine(2, 0, 0, 1, 3, "1", "1");
  // Three lines side by side in two columns: lengths 2 and 1 for the group.
  PutGrid(3, 3, 2, {{0, 0, 0, 2}, {1, 0, 1, 1}, {2, 1, 2, 1}});
  EXPECT_EQ(GroupWeeklyLoad(model, 0), 3);
}

TEST_F(WeeklyLoadTest, ConnectedLinesWithoutGridOrWithANumberOutsideTheTable) {
  PutConnectedLine(0, 0, 0, 0, 4, "3", "2");  // no grid built: only 6 - 4 outside
  PutConnectedLine(1, 1, 0, 0, 1500, "3", "2");
  SetFieldText(model.Assignments[1].Hours, "2");  // no connection after all: its hours
  PutConnectedLine(2, 2, 0, 0, 0, "3", "2");
  model.Assignments[2].FlexConnectionNumber = 0;
  SetFieldText(model.Assignments[2].Hours, "1");
  EXPECT_EQ(GroupWeeklyLoad(model, 0), 2);
  EXPECT_EQ(GroupWeeklyLoad(model, 1), 4);
  EXPECT_EQ(GroupWeeklyLoad(model, 2), 2);
}

}  // namespace
}  // namespace zuriplan
