/*
 * Tests a scrolling grid widget with one fixed heading row and column: cell geometry and
 * hit-testing while scrolled, moves of the current cell by keys and clicks with a veto callback,
 * resizing by dragging heading lines, painting through a per-cell callback, and wheel scrolling.
 * Before each test the fixture builds an 8 by 10 grid in a 300 by 200 widget, shows it and flushes
 * events. Its helpers send synthetic mouse events to the viewport, so their points are viewport
 * coordinates, and key events to the grid itself.
 */
#include "platform/ui/draw_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace zuriplan {
namespace {

class DrawGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grid.resize(300, 200);
    grid.SetColumnCount(8);
    grid.SetRowCount(10);
    // Column 0 is 50 wide and the rest 100, and row 0 is 20 high and the rest 40, so data column c
    // starts at 50 + 100·(c−1) and data row r at 20 + 40·(r−1); the tests' pixel numbers come from
    // this.
    grid.SetColumnWidth(0, 50);
    grid.SetDataColumnWidths(100);
    grid.SetRowHeight(0, 20);
    grid.SetDataRowHeights(40);
    grid.show();
    QApplication::processEvents();
  }

  // Centre goes through CellRect, so it follows the current scroll and gives a point to click a
  // cell by.
  QPoint Centre(GridCell cell) { return grid.CellRect(cell).center(); }
  void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    // The pressed button is passed both as the one that changed and as the one held.
    QMouseEvent press(QEvent::MouseButtonPress, at, grid.viewport()->mapToGlobal(at), button,
                      button, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &press);
  }
  void Move(QPoint at) {
    // A drag step: the left button is reported as held, and no button changes.
    QMouseEvent move(QEvent::MouseMove, at, grid.viewport()->mapToGlobal(at), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);
  }
  void Release(QPoint at) {
    QMouseEvent release(QEvent::MouseButtonRelease, at, grid.viewport()->mapToGlobal(at),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &release);
  }
  void Key(int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&grid, &press);
  }

  DrawGrid grid;
};

TEST_F(DrawGridTest, CellsAndTheirPlaceWhileScrolled) {
  EXPECT_EQ(grid.CellRect({0, 0}), QRect(0, 0, 50, 20));
  // Column 2 starts at 50 + 100 = 150 and row 1 at 20, giving (150, 20, 100, 40).
  EXPECT_EQ(grid.CellRect({2, 1}), QRect(150, 20, 100, 40));
  EXPECT_EQ(grid.CellAt({160, 30}), (GridCell{2, 1}));
  EXPECT_EQ(grid.CellAt({10, 30}), (GridCell{0, 1}));
  EXPECT_FALSE(grid.CellAt({-1, 30}));
  EXPECT_FALSE(grid.IsCut({1, 1}));
  // Column 3 spans x 250 to 350, and the viewport ends before 350.
  EXPECT_TRUE(grid.IsCut({3, 1})) << "the right edge cuts it";

  grid.verticalScrollBar()->setValue(60);
  grid.horizontalScrollBar()->setValue(100);
  EXPECT_EQ(grid.CellRect({0, 0}), QRect(0, 0, 50, 20)) << "the fixed row and column stay";
  // Row 3 lies at 20 + 2·40 = 100 in the content; scrolled by 60 it shows at 40.
  EXPECT_EQ(grid.CellRect({0, 3}).top(), 20 + 80 - 60);
  EXPECT_EQ(grid.CellRect({2, 0}).left(), 50);
  // x 60 falls in column 2, now at 50 to 150, and y 30 in row 2, now at 0 to 40 but visible only
  // below the fixed row.
  EXPECT_EQ(grid.CellAt({60, 30}), (GridCell{2, 2}));
  EXPECT_TRUE(grid.IsCut({1, 1})) << "hidden under the fixed column and row";

  // Past the last cell there is no cell.
  grid.SetColumnCount(2);
  grid.SetRowCount(2);
  // The scroll values and the point would still reach column 3 and row 3, which no longer exist.
  EXPECT_FALSE(grid.CellAt({250, 150}));
}

TEST_F(DrawGridTest, KeysAndClicksMoveTheCurrentCellUnlessRefused) {
  // The current cell starts on the first cell that is not a heading.
  EXPECT_EQ(grid.Current(), (GridCell{1, 1}));
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  EXPECT_EQ(grid.Current(), (GridCell{2, 2}));
  Key(Qt::Key_Home);
  Key(Qt::Key_Left);
  Key(Qt::Key_Up);
  Key(Qt::Key_Up);
  EXPECT_EQ(grid.Current(), (GridCell{1, 1})) << "never onto the headings";

  std::vector<GridCell> asked;
  // Each move is first offered to OnSelectCell, and false refuses it: the second Down asks for (1,
  // 3), is refused and leaves (1, 2).
  grid.OnSelectCell = [&](GridCell to) {
    asked.push_back(to);
    return to.Row < 3;
  };
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  EXPECT_EQ(asked, (std::vector<GridCell>{{1, 2}, {1, 3}}));
  EXPECT_EQ(grid.Current(), (GridCell{1, 2}));

  Key(Qt::Key_End);
  EXPECT_EQ(grid.Current(), (GridCell{7, 2}));
  EXPECT_FALSE(grid.IsCut(grid.Current())) << "scrolled into view";

  // Scrolling back brings column 1 out from under the fixed column before it is clicked.
  grid.horizontalScrollBar()->setValue(0);
  std::vector<QPoint> clicks;
  // OnMouseDown is called for every press, a heading's included, so the two presses below give two
  // calls.
  grid.OnMouseDown = [&](Qt::MouseButton, QPoint at) { clicks.push_back(at); };
  Press(Centre({1, 3}));
  Release(Centre({1, 3}));
  EXPECT_EQ(grid.Current(), (GridCell{1, 3}));
  Press(Centre({0, 4}));
  EXPECT_EQ(grid.Current(), (GridCell{1, 3})) << "a heading is no current cell";
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(DrawGridTest, DraggingTheLinesOfTheFixedRowAndColumnResizes) {
  // x 150 is the border of column 1 (50 to 150) in the heading row; 30 to the right widens it from
  // 100 to 130.
  Press({150, 10});  // the line after column 1
  Move({180, 10});
  Release({180, 10});
  EXPECT_EQ(grid.ColumnWidth(1), 130);
  // y 60 is the bottom of row 1 (20 to 60) in the fixed column; 15 lower makes it 55.
  Press({20, 60});  // the line after row 1
  Move({20, 75});
  Release({20, 75});
  EXPECT_EQ(grid.RowHeight(1), 55);
  EXPECT_EQ(grid.Current(), (GridCell{1, 1})) << "resizing picks no cell";
}

TEST_F(DrawGridTest, PaintsEachVisibleCellOverTheBackground) {
  grid.SetBackground(QColor(171, 210, 250));
  // With two rows the cells end at y 60, leaving the background below.
  grid.SetRowCount(2);
  std::vector<GridCell> painted;
  int repaints = 0;
  grid.OnPaintBegin = [&] { ++repaints; };
  grid.OnDrawCell = [&](QPainter& painter, GridCell cell, const QRect& rect) {
    painted.push_back(cell);
    if (cell == GridCell{1, 1}) painter.fillRect(rect, Qt::red);
  };
  const QImage image = grid.viewport()->grab().toImage();
  EXPECT_EQ(repaints, 1);
  // (60, 30) lies inside cell (1, 1), which spans x 50 to 150 and y 20 to 60.
  EXPECT_EQ(image.pixelColor(60, 30), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(60, 150), QColor(171, 210, 250)) << "below the last row";
  // x 149 is the last pixel of column 1, where its grey grid line is drawn.
  EXPECT_EQ(image.pixelColor(149, 30), QColor(128, 128, 128)) << "a grid line";
  EXPECT_NE(std::find(painted.begin(), painted.end(), GridCell{0, 0}), painted.end());
  // Column 4 would start at x 350, outside the viewport.
  EXPECT_EQ(std::find(painted.begin(), painted.end(), GridCell{4, 1}), painted.end())
      << "a column out of view is not painted";
}

TEST_F(DrawGridTest, ACellPaintsOverTheGridLinesAroundItAndNoFurther) {
  // Cell (2, 2) lies at (150, 60) and is 100 by 40, its own lines along its right and bottom.
  grid.OnDrawCell = [&](QPainter& painter, GridCell cell, const QRect& rect) {
    // Every cell is filled white first, so any pixel the enlarged red fill does not reach reads
    // white.
    painter.fillRect(rect, Qt::white);
    if (cell == GridCell{2, 2}) painter.fillRect(rect.adjusted(-5, -5, 5, 5), Qt::red);
  };
  const QImage image = grid.viewport()->grab().toImage();
  // The four lines that border the cell, the neighbours' at x 149 and y 59 and its own at x 249
  // and y 99, take the red.
  for (const QPoint line : {QPoint(149, 80), QPoint(200, 59), QPoint(249, 80), QPoint(200, 99)})
    EXPECT_EQ(image.pixelColor(line), QColor(Qt::red)) << line.x() << "," << line.y();
  // One pixel further out the neighbours' white stays, so the red, grown by 5 on each side, is
  // clipped to the cell and the lines around it.
  for (const QPoint beyond : {QPoint(148, 80), QPoint(200, 58), QPoint(250, 80), QPoint(200, 100)})
    EXPECT_EQ(image.pixelColor(beyond), QColor(Qt::white)) << beyond.x() << "," << beyond.y();
  EXPECT_EQ(image.pixelColor(149, 30), QColor(128, 128, 128)) << "another cell's line";
}

TEST_F(DrawGridTest, TheWheelScrolls) {
  // An angle delta of (0, −120) is one notch downward, which should move the vertical scroll bar
  // off 0.
  QWheelEvent wheel({100, 100}, grid.viewport()->mapToGlobal(QPoint(100, 100)), {}, {0, -120},
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(grid.viewport(), &wheel);
  EXPECT_GT(grid.verticalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace zuriplan
