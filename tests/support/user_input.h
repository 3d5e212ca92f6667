// The clicks a user sends, aimed where the user points: a cell of a view (in its viewport), a
// section of a header, a cell of a table grid counted with its headings. Positions come from the
// widgets, so that the views' mapping of coordinates, their event filters, editors and focus run
// as they do for a user. The window must be shown and active for the focus to follow.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "platform/ui/table_grid.h"

namespace zuriplan::testing {

// A point in a widget the user can press.
struct Spot {
  QWidget* Widget;
  QPoint At;
};

// A cell of a view (a row of a list), scrolled into sight first as the user does.
inline Spot CellSpot(QAbstractItemView& view, int row, int column) {
  const QModelIndex cell = view.model()->index(row, column);
  view.scrollTo(cell);
  return {view.viewport(), view.visualRect(cell).center()};
}

inline Spot SectionSpot(const QHeaderView& header, int section) {
  const int middle = header.sectionViewportPosition(section) + header.sectionSize(section) / 2;
  return {header.viewport(), header.orientation() == Qt::Horizontal
                                 ? QPoint(middle, header.viewport()->height() / 2)
                                 : QPoint(header.viewport()->width() / 2, middle)};
}

inline Spot TabSpot(const QTabWidget& tabs, int index) {
  return {tabs.tabBar(), tabs.tabBar()->tabRect(index).center()};
}

// The arrow of a box, which opens its list.
inline Spot ComboArrowSpot(QComboBox& box) {
  QStyleOptionComboBox option;
  option.initFrom(&box);
  option.editable = box.isEditable();
  option.subControls = QStyle::SC_All;
  return {&box, box.style()
                    ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &box)
                    .center()};
}

// A table grid's cell, headings counted: a locked heading row or column is a header of the view.
inline Spot TableGridSpot(TableGrid& grid, TableCell cell) {
  const int headingRow = grid.horizontalHeader()->isHidden() ? 0 : 1;
  const int headingColumn = grid.verticalHeader()->isHidden() ? 0 : 1;
  if (cell.Row < headingRow)
    return SectionSpot(*grid.horizontalHeader(), cell.Column - headingColumn);
  if (cell.Column < headingColumn)
    return SectionSpot(*grid.verticalHeader(), cell.Row - headingRow);
  return CellSpot(grid, cell.Row - headingRow, cell.Column - headingColumn);
}

inline void ClickAt(const Spot& spot, Qt::KeyboardModifiers modifiers = {},
                    Qt::MouseButton button = Qt::LeftButton) {
  QTest::mouseClick(spot.Widget, button, modifiers, spot.At);
}

// Press, release, then the second press a double click is, and its release.
inline void DoubleClickAt(const Spot& spot) {
  QTest::mouseClick(spot.Widget, Qt::LeftButton, {}, spot.At);
  QTest::mouseDClick(spot.Widget, Qt::LeftButton, {}, spot.At);
  QTest::mouseRelease(spot.Widget, Qt::LeftButton, {}, spot.At);
}

// A list opened by a click on its arrow and closed with Enter at once, over whatever row its
// popup then makes current: true when the click opened it and Enter closed it.
inline bool ListClickedOpenThenEnter(QComboBox& list) {
  ClickAt(ComboArrowSpot(list));
  if (!list.view()->isVisible()) return false;
  QTest::keyClick(list.view(), Qt::Key_Return);
  QApplication::processEvents();
  return !list.view()->isVisible();
}

// A row of an open list clicked: the pointer travels onto the row, which highlights it, then
// presses and lets go there.
inline void ListRowClicked(QComboBox& list, int row) {
  const Spot spot = CellSpot(*list.view(), row, 0);
  // Two steps, so that the pointer moves even when it already rests on the spot.
  QTest::mouseMove(spot.Widget, spot.At + QPoint(1, 0));
  QTest::mouseMove(spot.Widget, spot.At);
  ClickAt(spot);
  QApplication::processEvents();
}

// Types text into a widget key by key, letters beyond ASCII too (which QTest::keyClicks refuses).
inline void TypeInto(QWidget* widget, const QString& text) {
  for (QChar letter : text) {
    if (letter.unicode() < 0x80)
      QTest::keyClicks(widget, QString(letter));
    else
      QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(letter.toUpper().unicode()),
                          QString(letter), Qt::NoModifier);
  }
}

// Types text key by key into whichever widget has the focus at each key: a grid's first key
// opens its cell editor, which takes the rest.
inline void TypeAtFocus(const QString& text) {
  for (QChar letter : text) TypeInto(QApplication::focusWidget(), QString(letter));
}

}  // namespace zuriplan::testing
