// A lesson of several hours on screen: the timetable grid rendered offscreen, as the solution
// frame paints it, and the pixels read on the lines between its hours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <array>
#include <string>

#include "platform/ui/draw_grid.h"
#include "solution/paint_plan_painter.h"
#include "tests/solution/timetable_fixture.h"

namespace zuriplan::testing {
namespace {

const QColor kJoined(224, 224, 224);
const QColor kGridLine(128, 128, 128);

class TimetableGridPixelsTest : public TimetableFixture {
 protected:
  // The grid of a view of group 1 laid out and painted as the frame does, then grabbed.
  QImage Render(SolutionView view, int repeatInEveryCell) {
    DefaultViewCellLayout(layout,
                          ShowsAll(view) ? CellLayoutView::AllGroups : CellLayoutView::OneGroup,
                          model.Parameters.HoursPerDay);
    layout.RepeatInEveryCell = repeatInEveryCell;
    layout.CurrentDay = -1;  // no focus rectangle
    for (int i = 0; i < kUsedResources; ++i) entities.Entries[i] = i;
    entities.Count = kUsedResources;
    const TimetableView shown{model, options, layout, view, 1, entities};
    const GridGeometry geometry = LayoutGrid(
        shown, 14, [](std::string_view text) { return static_cast<int>(text.size()) * 7; });
    ShapeTimetableGrid(grid, geometry);
    grid.resize(geometry.FirstColumnWidth + 12 * geometry.ColumnWidth,
                geometry.TextRowHeight + 8 * geometry.RowHeight);
    grid.OnPaintBegin = [this] { letters.Reset(); };
    grid.OnDrawCell = [this, shown](QPainter& painter, GridCell cell, const QRect& rect) {
      DrawTimetableCell(painter, shown, cell.Column, cell.Row, rect, letters, plan, fonts);
    };
    grid.show();
    QApplication::processEvents();
    return grid.viewport()->grab().toImage();
  }

  // An empty timetable in whole or half hours.
  void StartWeek(bool halfHours) {
    ClearSolution(model, 1);
    model.LastSession = -1;
    model.Parameters.HalfHourMode = halfHours ? 1 : 0;
  }

  // The pixel in the middle of the line under the cell of a single view (day column, hour row).
  QColor LineUnder(const QImage& image, int column, int row) {
    const QRect cell = grid.CellRect({column, row});
    return image.pixelColor(cell.center().x(), cell.bottom());
  }

  CellLayout layout;
  ViewEntityList entities;
  DrawGrid grid;
  RowLetters letters;
  PaintPlan plan;
  std::array<QFont, kCellItemSlots + 1> fonts;
};

struct BlockCase {
  const char* Name;
  bool HalfHours;
  int Hours;  // of the lesson, from hour 2 of the first day
  bool RepeatInEveryCell;
};

TEST_F(TimetableGridPixelsTest, ALessonOfSeveralHoursReadsAsOneBlock) {
  const BlockCase cases[] = {
      {"two hours", false, 2, false},
      {"three hours", false, 3, false},
      {"two hours in half hours", true, 2, false},
      {"three hours in half hours", true, 3, false},
      {"two hours, repeated in every cell", false, 2, true},
      {"three hours in half hours, repeated in every cell", true, 3, true},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.Name);
    StartWeek(c.HalfHours);
    const int unitsPerHour = c.HalfHours ? 2 : 1;
    Placed(1, Cell(0, 2), c.Hours * unitsPerHour);
    // The next hour holds another lesson of the same group.
    const int other = AddBlock(2, 1, 2, 2, unitsPerHour);
    ASSERT_EQ(PlaceRing(model, other, Cell(0, 2 + c.Hours)), 0);
    const QImage image = Render(SolutionView::Group, c.RepeatInEveryCell ? 1 : 0);
    for (int hour = 2; hour < 1 + c.Hours; ++hour)
      EXPECT_EQ(LineUnder(image, 1, hour), c.RepeatInEveryCell ? kGridLine : kJoined)
          << "between hours " << hour << " and " << hour + 1;
    EXPECT_EQ(LineUnder(image, 1, 1 + c.Hours), kGridLine) << "between two lessons";
    EXPECT_EQ(LineUnder(image, 2, 2), kGridLine) << "under a free hour";
  }

  // In the all-groups view the hours are columns, which no lesson joins; in half hours the two
  // halves of each hour join inside the cell.
  StartWeek(true);
  Placed(1, Cell(0, 2), 4);
  const QImage image = Render(SolutionView::AllGroups, 0);
  const QRect second = grid.CellRect({2, 2});  // group 1, the first day's hour 2
  const int middle = second.top() + layout.LineHeight * layout.LineCount;
  EXPECT_EQ(image.pixelColor(second.center().x(), middle - 1), kJoined);
  EXPECT_EQ(image.pixelColor(second.right(), second.center().y()), kGridLine);
}

}  // namespace
}  // namespace zuriplan::testing
