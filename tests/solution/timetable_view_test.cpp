/*
 * Checks how a timetable view maps between the grid and the model: the grid's size in columns,
 * rows and pixels for each view kind, the day, slot and entity of a grid cell, the pick of a cell
 * by mouse into the layout's current fields, and the entity list rebuilt from a table cursor.
 * Single views show 5 days by the layout's hours; all-entity views show every hour of the week as
 * a column and one row per entry of the entity list, whose -1 entry stands for an empty row.
 */
#include "solution/timetable_view.h"

#include <gtest/gtest.h>

#include "solution/view_entity_list.h"
#include "tests/dbf/dbf_test_support.h"
#include "tests/solution/timetable_fixture.h"

namespace zuriplan::testing {
namespace {

class TimetableViewTest : public TimetableFixture {
 protected:
  void SetUp() override {
    TimetableFixture::SetUp();
    DefaultViewCellLayout(layout, CellLayoutView::OneTeacher, 6);
    entities.Count = 3;
    entities.Entries[0] = 5;
    entities.Entries[1] = 2;
    // Row 1 of an all-entity view is entity 5 and row 2 is entity 2.
    entities.Entries[2] = -1;  // an entry the view must treat as an empty row
  }

  TimetableView View(SolutionView which, int shown = 1) {
    return {model, options, layout, which, shown, entities};
  }

  CellLayout layout;
  ViewEntityList entities;
};

int SevenPixelsAChar(std::string_view text) { return 7 * static_cast<int>(text.size()); }

TEST_F(TimetableViewTest, GridGeometryOfEachViewKind) {
  EXPECT_EQ(TextRowHeight(11, 96), 14) << "8 points at 96 dots per inch";
  SetFieldText(options.HourTable[4].Text, "3rd hour");                      // the widest hour text
  // Hour table entries go two per hour, so entry 4 is the first of hour 3 and entry 5 its second
  // half, whose text does not widen the first column.
  SetFieldText(options.HourTable[5].Text, "a much longer half-hour text");  // not an hour's first

  const struct {
    const char* why;
    SolutionView view;
    int halfHours, lineWidth, firstHour, lastHour;
    GridGeometry expected;
  } cases[] = {
      {"one teacher", SolutionView::Teacher, 0, 92, 1, 6, {6, 7, 66, 112, 14, 48}},
      {"half hours double the rows", SolutionView::Teacher, 1, 92, 1, 6, {6, 7, 66, 112, 14, 96}},
      {"hours 2 to 4", SolutionView::Group, 0, 92, 2, 4, {6, 4, 66, 112, 14, 48}},
      {"a zero width gives 100", SolutionView::Room, 0, -20, 1, 6, {6, 7, 66, 100, 14, 48}},
      {"all teachers", SolutionView::AllTeachers, 0, 92, 1, 6, {31, 4, 140, 112, 14, 48}},
      {"all rooms of hours 1 to 2", SolutionView::AllRooms, 0, 92, 1, 2, {11, 4, 56, 112, 14, 48}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    model.Parameters.HalfHourMode = c.halfHours;
    layout.LineWidth = c.lineWidth;
    layout.FirstHour = c.firstHour;
    layout.LastHour = c.lastHour;
    const GridGeometry grid = LayoutGrid(View(c.view), 14, SevenPixelsAChar);
    EXPECT_EQ(grid.Columns, c.expected.Columns);
    EXPECT_EQ(grid.Rows, c.expected.Rows);
    EXPECT_EQ(grid.FirstColumnWidth, c.expected.FirstColumnWidth);
    EXPECT_EQ(grid.ColumnWidth, c.expected.ColumnWidth);
    EXPECT_EQ(grid.TextRowHeight, c.expected.TextRowHeight);
    EXPECT_EQ(grid.RowHeight, c.expected.RowHeight);
  }
}

TEST_F(TimetableViewTest, CurrentCellOfTheGrid) {
  // Teacher 4 is a free slot of the table, which CurrentCell must refuse.
  model.Teachers[4].Id = kNone;
  const struct {
    const char* why;
    SolutionView view;
    int shown, column, row, halfHours, lowerHalf;
    std::optional<TimetableCell> expected;
  } cases[] = {
      {"first cell", SolutionView::Teacher, 1, 1, 1, 0, 0, TimetableCell{0, 0, 1}},
      {"day 3, hour 4", SolutionView::Teacher, 1, 3, 4, 0, 0, TimetableCell{2, 6, 1}},
      {"the lower half with half hours", SolutionView::Teacher, 1, 3, 4, 1, 1,
       TimetableCell{2, 7, 1}},
      {"the lower half without them", SolutionView::Teacher, 1, 3, 4, 0, 1, TimetableCell{2, 6, 1}},
      {"an hour past the range", SolutionView::Teacher, 1, 1, 7, 0, 0, std::nullopt},
      {"a day past the week", SolutionView::Teacher, 1, 6, 1, 0, 0, std::nullopt},
      {"an entity at the count", SolutionView::Teacher, 8, 1, 1, 0, 0, std::nullopt},
      {"a free slot", SolutionView::Teacher, 4, 1, 1, 0, 0, std::nullopt},
      {"all teachers: row 2, day 2 hour 3", SolutionView::AllTeachers, 1, 9, 2, 0, 0,
       TimetableCell{1, 4, 2}},
      {"all teachers: an empty row", SolutionView::AllTeachers, 1, 1, 3, 0, 0, std::nullopt},
      {"all teachers: past the list", SolutionView::AllTeachers, 1, 1, 9, 0, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    model.Parameters.HalfHourMode = c.halfHours;
    layout.CurrentLowerHalf = c.lowerHalf;
    EXPECT_EQ(CurrentCell(View(c.view, c.shown), c.column, c.row), c.expected);
  }
}

TEST_F(TimetableViewTest, CellFromMouse) {
  const int s = Placed(2, Cell(1, 3));
  // Row r spans y 100 * r to 100 * r + 100; row 6 is marked as cut by the grid's edge.
  const auto box = [](int, int row) { return CellBox{100 * row, 100, row == 6}; };
  const struct {
    const char* why;
    SolutionView view;
    int column, row, y;
    bool picked;
    int day, slot, lower, entity, session, shown;
  } cases[] = {
      {"a heading counts as the first cell", SolutionView::Teacher, 0, 0, 110, true, 0, 0, 0, 1, -1,
       1},
      {"the upper half", SolutionView::Teacher, 2, 3, 340, true, 1, 4, 0, 2, s, 1},
      {"the lower half", SolutionView::AllTeachers, 9, 2, 290, true, 1, 4, 1, 2, s, 2},
      {"outside the cells", SolutionView::Teacher, -1, 3, 340, false, 9, 9, 0, 9, 9, 1},
      {"cut by the edge", SolutionView::Teacher, 2, 6, 640, false, 9, 9, 0, 9, 9, 1},
      {"an empty row", SolutionView::AllTeachers, 2, 3, 340, false, 9, 9, 0, 9, 9, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Every current field starts at 9, so a failed pick shows as fields left at 9.
    layout.CurrentDay = layout.CurrentSlot = layout.CurrentEntity = layout.CurrentSession = 9;
    layout.CurrentLowerHalf = 0;
    int shown = 1;
    // The teacher view is shown with entity 2, and `shown` is only changed by a pick in an
    // all-entity view.
    EXPECT_EQ(CellFromMouse(View(c.view, c.view == SolutionView::Teacher ? 2 : 1), layout, shown,
                            c.column, c.row, c.y, box),
              c.picked);
    EXPECT_EQ(layout.CurrentDay, c.day);
    EXPECT_EQ(layout.CurrentSlot, c.slot);
    EXPECT_EQ(layout.CurrentLowerHalf, c.lower);
    EXPECT_EQ(layout.CurrentEntity, c.picked && c.view == SolutionView::Teacher ? 2 : c.entity);
    EXPECT_EQ(layout.CurrentSession, c.session);
    EXPECT_EQ(shown, c.shown);
  }
}

class EntityListTest : public dbf::testing::DbfTest {};

TEST_F(EntityListTest, FollowsTheCursorsIndexAndLeavesOutIdsPastTheTable) {
  // Ids 3, 400, 1 and 0 whose abbreviations sort as AA, BB, MM, ZZ, which puts 400 first in the
  // index.
  MakeTable("prof", {dbf::FieldDef::SmallInt("ID"), dbf::FieldDef::Character("ABREV", 4)},
            {{3.0, std::string("ZZ")},
             {400.0, std::string("AA")},
             {1.0, std::string("MM")},
             {0.0, std::string("BB")}});
  auto cursor = NewTable("prof.dbf");
  cursor->SetIndexDefs({dbf::IndexDef::OnField("ABREV")});
  cursor->Open();
  cursor->SetIndexName("ABREV");
  cursor->Last();
  int changes = 0;
  cursor->AddDataChangeHandler([&](dbf::Table&, const dbf::FieldDef*) { ++changes; });

  ViewEntityList list;
  RebuildEntityList(*cursor, list);

  EXPECT_EQ(list.Count, 3);
  // In index order the ids are 0, 1 and 3; id 400 lies past the table and is left out, and the
  // entry after the last is -1.
  EXPECT_EQ((std::vector<int32_t>(list.Entries.begin(), list.Entries.begin() + 4)),
            (std::vector<int32_t>{0, 1, 3, -1}));
  EXPECT_EQ(cursor->FieldByName("ABREV").AsString(), "ZZ") << "back on its row";

  cursor->Close();
  RebuildEntityList(*cursor, list);
  // A closed cursor lists no entities.
  EXPECT_EQ(list.Count, 0);
}

}  // namespace
}  // namespace zuriplan::testing
